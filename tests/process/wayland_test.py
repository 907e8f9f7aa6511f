#!/usr/bin/python3
"""The program on a Wayland desktop (Weston). Where XWayland is there the program runs through it,
so that its window opens centred; where it is not, where X does not answer, or where the user
chose the Wayland platform, it runs as a Wayland client.

As a Wayland client the window carries the caption that the toolkit draws itself, with a maximise
button the window never asked for. A click on it, a double-click or a right-click on the title
must not end the program (a fixed-size window that took the maximised state would be ended by the
compositor with a protocol error), the window keeps its size, and Escape still ends the program
with status 0. These clicks are real: Weston runs on its X11 backend as a window of the test's
Xvfb, and xdotool clicks into it; the headless backend, which has no input devices, serves the
platform choice and XWayland."""
import re
import unittest
from types import SimpleNamespace

from harness.input import xdotool
from harness.program import Program
from harness.session import CLIENT_SIZE, TITLE, DisplayTestCase, centred_place, program_path
from harness.waiting import stays, wait_for
from harness.weston import Weston
from harness.xprobe import probe

SETTLE = 0.5
LOG_TIMEOUT = 15
# Weston publishes no frame extents for XWayland's windows: the window centres its client area on
# the 1920x1080 output, and Weston's frame goes round it from there.
_, CENTRED_CLIENT = centred_place((0, 0, 0, 0))
CENTRED = (CENTRED_CLIENT.x, CENTRED_CLIENT.y)

# WAYLAND_DEBUG lines of the client: what it is told and what it asks.
TOPLEVEL = re.compile(r"-> xdg_toplevel@\d+\.set_title\(")
CONFIGURE = re.compile(r"xdg_toplevel@\d+\.configure\((-?\d+), (-?\d+), ")
GEOMETRY = re.compile(r"-> xdg_surface@\d+\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)")
POINTER = re.compile(
    r"wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+, |motion\(\d+, )([\d.]+), ([\d.]+)\)")
PROTOCOL_ERROR = re.compile(r"wl_display@\d+\.error\(.*")


def alive(program):
    """True while the program runs; fails with its protocol error, if any, once it has ended."""
    if not program.running():
        raise AssertionError(f"ended with status {program.process.returncode}:\n"
                             + "\n".join(PROTOCOL_ERROR.findall(program.stderr())))
    return True


def xwayland_windows(weston, program):
    return probe(weston.xwayland_display, program.pid)["windows"]


class PlatformChoiceTest(DisplayTestCase):
    """Weston headless on a 1920x1080 output, with XWayland."""

    def setUp(self):
        super().setUp()
        self.weston = self.enterContext(Weston(self.desktop.runtime_dir, xwayland=True))

    def start(self, with_x, **extra):
        env = self.weston.environment(self.desktop.environment(), with_x, WAYLAND_DEBUG="1",
                                      **extra)
        return self.enterContext(Program([program_path()], env))

    def test_through_xwayland_when_x_answers(self):
        program = self.start(with_x=True)
        def placed():
            """The program's window once Weston's frame stands at its final place."""
            for window in alive(program) and xwayland_windows(self.weston, program):
                x, y, width, height = window["client"]
                frame = window["frame"]
                if 0 <= x - CENTRED[0] < frame[2] - width and 0 <= y - CENTRED[1] < frame[3] - height:
                    return window
            return None

        # The window asks for the centred place and its fixed size; Weston's window manager
        # puts its frame there, which it draws (without announcing it) around the client.
        window = wait_for(placed, LOG_TIMEOUT, "the program's window, centred, on XWayland")
        self.assertNotIn("xdg_toplevel", program.stderr(), "ran as a Wayland client")
        self.assertEqual(window["screen"], [1920, 1080])
        self.assertEqual(window["title"], TITLE)
        self.assertEqual(window["hints"], [*CENTRED, *CLIENT_SIZE, *CLIENT_SIZE])
        self.assertEqual(window["client"][2:], list(CLIENT_SIZE))

        # Weston's window manager gives the new window the focus itself.
        xdotool(SimpleNamespace(name=self.weston.xwayland_display), "key", "Escape")
        self.assert_exits(program, 0)

    def test_as_a_wayland_client(self):
        cases = {
            "no X display": dict(with_x=False),
            "the user chose Wayland": dict(with_x=True, QT_QPA_PLATFORM="wayland"),
            "an X display that does not answer": dict(with_x=False, DISPLAY=":4999"),
        }
        for case, env in cases.items():
            with self.subTest(case=case):
                program = self.start(**env)
                wait_for(lambda: alive(program) and GEOMETRY.search(program.stderr()),
                         LOG_TIMEOUT, "the window's geometry as a Wayland client")
                self.assertTrue(stays(lambda: alive(program), SETTLE))
                self.assertEqual(xwayland_windows(self.weston, program), [])
                program.kill()


class CaptionClickTest(DisplayTestCase):
    """Weston on its X11 backend, with an output just wide enough for the window, no XWayland."""

    OUTPUT = (900, 400)
    # Points of the caption, from the window's top-left corner: the toolkit draws its maximise
    # button 40 pixels left of the right edge, the title in the middle.
    MAXIMISE_BUTTON = (635, 14)
    TITLE_BAR = (300, 14)

    def setUp(self):
        super().setUp()
        self.weston = self.enterContext(
            Weston(self.desktop.runtime_dir, size=self.OUTPUT, x_display=self.display))
        env = self.weston.environment(self.desktop.environment(), False, WAYLAND_DEBUG="1")
        self.program = self.enterContext(Program([program_path()], env))
        # The window's geometry: its client area inside the caption and edges that the toolkit
        # draws.
        self.size = wait_for(lambda: self.alive() and self.geometries()[-1:], LOG_TIMEOUT,
                             "the window's first geometry")[0]
        self.assertGreaterEqual(self.size[0], CLIENT_SIZE[0])
        self.assertGreater(self.size[1], CLIENT_SIZE[1])
        self.origin = self.window_origin()

    def alive(self):
        return alive(self.program)

    def geometries(self, since=0):
        return [tuple(map(int, g[2:])) for g in GEOMETRY.findall(self.program.stderr()[since:])]

    def window_origin(self):
        """Where Weston put the window on its output: the pointer moved onto a point that every
        placement covers, less the surface-local point the client is told of."""
        point = (self.OUTPUT[0] // 2, self.OUTPUT[1] // 2)
        xdotool(self.display, "mousemove", "--sync", *point)
        local = wait_for(lambda: self.alive() and POINTER.findall(self.program.stderr()),
                         LOG_TIMEOUT, "the pointer entering the window")[-1]
        return (point[0] - round(float(local[0])), point[1] - round(float(local[1])))

    def at(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def test_caption_clicks_neither_end_nor_resize_the_window(self):
        actions = {
            "maximise button": (self.MAXIMISE_BUTTON, ["click", "1"]),
            "title double-click": (self.TITLE_BAR, ["click", "--repeat", "2", "1"]),
            "title right-click": (self.TITLE_BAR, ["click", "3"]),
            "maximise button again": (self.MAXIMISE_BUTTON, ["click", "1"]),
        }
        for action, (point, click) in actions.items():
            with self.subTest(action=action):
                mark = len(self.program.stderr())
                xdotool(self.display, "mousemove", *self.at(point))
                xdotool(self.display, *click)
                self.assertTrue(stays(self.alive, SETTLE))
                log = self.program.stderr()[mark:]
                # Weston tells a normal window no size of its own (0, 0), a maximised one the
                # output's size. On a busy machine the maximised configure may go out before the
                # window's refusal reaches Weston; the window must be normal again at the end and
                # never take another size.
                configures = [tuple(map(int, c)) for c in CONFIGURE.findall(log)]
                if configures:
                    self.assertEqual(configures[-1], (0, 0), configures)
                self.assertLessEqual(set(self.geometries(mark)), {self.size})

        xdotool(self.display, "mousemove", "--sync", *self.at((100, 120)))
        xdotool(self.display, "key", "Escape")
        self.assert_exits(self.program, 0)


if __name__ == "__main__":
    unittest.main()
