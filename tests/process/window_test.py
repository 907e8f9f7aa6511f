#!/usr/bin/python3
"""The main window as the X server holds it: title, place, fixed size and icon, on the bare server
and under a window manager. The client area is the Windows program's, the desktop's frame goes
around it and the whole is centred. The command line changes none of it, not even options the
toolkit would otherwise act on; nor do requests to resize, maximise or full-screen it, whether a
window manager or another program makes them."""
import unittest

from harness.input import xdotool
from harness.session import CLIENT_SIZE, TITLE, DisplayTestCase, centred_place, on_each_desktop
from harness.waiting import stays, wait_for
from harness.windows import legacy_title

LAUNCHES = {
    "no arguments": [],
    "toolkit options": ["-reverse", "-style", "fusion", "-qwindowgeometry", "10x10+0+0",
                        "-platform", "offscreen"],
}
ICON_SIZES = {(16, 16), (32, 32), (48, 48)}
P_MIN_SIZE, P_MAX_SIZE = 1 << 4, 1 << 5
PLACE_TIMEOUT = 5
SETTLE = 0.5  # how long the window must keep its place
# _NET_WM_STATE actions and _NET_MOVERESIZE_WINDOW flags (EWMH).
ADD = 1
SOURCE_PAGER = 2
MOVERESIZE_WIDTH_HEIGHT = (1 << 10) | (1 << 11) | (SOURCE_PAGER << 12)
# Attempts after which a window manager keeps the window where it put it meanwhile, at the
# size the window keeps: IceWM leaves a window whose full-screen state was refused at the
# screen's corner.
PLACE_LEFT_TO_THE_WINDOW_MANAGER = {"icewm": {"full screen (_NET_WM_STATE)"}}


@on_each_desktop
class MainWindowTest(DisplayTestCase):
    def placed(self, window):
        """True when the client area has the Windows program's size and the desktop's frame
        around it is centred on the screen."""
        frame, client = centred_place(self.screen.frame_extents(window))
        return (self.screen.frame_geometry(window) == frame and
                self.screen.outer_geometry(window) == client)

    def assert_placed(self, window, what):
        """The frame centred and the client inside it, for a while on end, once the window
        manager and the program have taken in any request made: a window manager may first
        carry out a request that the window then undoes."""
        self.settle(window)
        wait_for(lambda: stays(lambda: self.placed(window), SETTLE), PLACE_TIMEOUT,
                 f"{what}: frame at {centred_place(self.screen.frame_extents(window))[0]} (now "
                 f"frame {self.screen.frame_geometry(window)}, client "
                 f"{self.screen.outer_geometry(window)})")

    def test_window_as_the_x_server_holds_it(self):
        self.assertEqual(self.screen.size(), (1920, 1080))
        for launch, args in LAUNCHES.items():
            with self.subTest(launch=launch):
                program = self.start_program(*args)
                window = self.window_of(program)
                self.assertEqual(self.screen.title(window), TITLE)
                self.assertEqual(legacy_title(self.display, window), TITLE)
                self.assert_placed(window, launch)
                if self.WINDOW_MANAGER is None:
                    self.assertEqual(self.screen.frame_extents(window), (0, 0, 0, 0))
                else:
                    self.assertNotEqual(self.screen.frame_extents(window), (0, 0, 0, 0))

                hints = self.screen.size_hints(window)
                self.assertEqual(hints.flags & (P_MIN_SIZE | P_MAX_SIZE), P_MIN_SIZE | P_MAX_SIZE)
                self.assertEqual((hints.min_width, hints.min_height), CLIENT_SIZE)
                self.assertEqual((hints.max_width, hints.max_height), CLIENT_SIZE)

                self.assertLessEqual(ICON_SIZES, set(self.screen.icon_sizes(window)))
                program.kill()

    def test_size_stays_fixed_against_resize_and_maximise_attempts(self):
        atom = self.screen.atom
        attempts = {
            "maximise (_NET_WM_STATE)": lambda window: self.screen.send_client_message(
                window, "_NET_WM_STATE", [ADD, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                          atom("_NET_WM_STATE_MAXIMIZED_HORZ"), SOURCE_PAGER]),
            "full screen (_NET_WM_STATE)": lambda window: self.screen.send_client_message(
                window, "_NET_WM_STATE", [ADD, atom("_NET_WM_STATE_FULLSCREEN"), 0,
                                          SOURCE_PAGER]),
            "resize (_NET_MOVERESIZE_WINDOW)": lambda window: self.screen.send_client_message(
                window, "_NET_MOVERESIZE_WINDOW", [MOVERESIZE_WIDTH_HEIGHT, 0, 0, 900, 500]),
            # Another program configures the window itself: a bare X server, and a window
            # manager that lets it, carries that out.
            "another program's resize (xdotool windowsize)": lambda window: xdotool(
                self.display, "windowsize", str(window), "900", "400"),
        }
        if self.WINDOW_MANAGER is not None:
            # What a person does: a window manager maximises a window on a double-click on its
            # title.
            def double_click_title(window):
                frame = self.screen.frame_geometry(window)
                xdotool(self.display, "mousemove", "--sync", frame.x + frame.width // 2,
                        frame.y + self.screen.frame_extents(window)[2] // 2)
                xdotool(self.display, "click", "--repeat", "2", "1")
            attempts["title double-click"] = double_click_title
        for attempt, make in attempts.items():
            with self.subTest(attempt=attempt):
                program = self.start_program()
                window = self.window_of(program)
                self.assert_placed(window, "at start")
                make(window)
                if attempt in PLACE_LEFT_TO_THE_WINDOW_MANAGER.get(self.WINDOW_MANAGER, ()):
                    self.settle(window)
                    wait_for(lambda: stays(lambda: self.client_size(window) == CLIENT_SIZE,
                                           SETTLE), PLACE_TIMEOUT,
                             f"{attempt}: the client size {CLIENT_SIZE} (now "
                             f"{self.client_size(window)})")
                else:
                    self.assert_placed(window, attempt)
                states = self.screen.states(window)
                self.assertFalse({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                                  "_NET_WM_STATE_FULLSCREEN"} & set(states), states)
                self.assertTrue(program.running())
                program.kill()

    def client_size(self, window):
        client = self.screen.outer_geometry(window)
        return client.width, client.height


if __name__ == "__main__":
    unittest.main()
