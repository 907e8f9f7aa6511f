#!/usr/bin/python3
"""The program started in the environments a desktop, a launcher or a user may give it: every
start ends in its window or, where it can have none, in one line on stderr that says why and the
failure status 255, never in a hang, an abort, a crash or a core file, a display that dies
part way through the start included. One table of starts, each with what
it must show; the figures (status, time to the window or the end, stderr) are printed."""
import os
import re
import tempfile
import time
import unittest
from dataclasses import dataclass, field
from typing import Callable, Optional

from harness.cutting_display import CuttingDisplay, free_display_number
from harness.input import press
from harness.locales import private_locale
from harness.program import Program
from harness.session import EXIT_TIMEOUT, TITLE, WINDOW_TIMEOUT, DisplayTestCase, program_path
from harness.waiting import wait_for
from harness.windows import legacy_title

DIALOG = "_NET_WM_WINDOW_TYPE_DIALOG"
FAILURE = 255
# Ends where no window can open come at once; this is time enough on a loaded machine.
END_TIMEOUT = 10
NO_CJK_FONTS = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>{cache}</cachedir></fontconfig>
"""


def unused_display():
    """A display name no X server listens on."""
    return f":{free_display_number(90, 200)}"


@dataclass(frozen=True)
class Start:
    name: str
    environment: dict = field(default_factory=dict)  # changes; None removes the variable
    display: str = "live"  # "live": a private X server; "none"; "dead": one nobody serves;
    # "cut": the private server through a connection closed after `cut` bytes from the server
    cut: int = 0
    closed: tuple = ()  # standard descriptors closed at the start
    ends: bool = False  # no window can open: the program ends at once with the failure status
    stderr: Optional[str] = None  # a pattern the whole of stderr matches; None: not read
    check: Optional[Callable] = None  # (test, program, window) for what else the window shows


def check_font_notice(test, program, window):
    """A message box over the window says what to install; dismissed, the window goes on."""
    def box():
        others = [w for w in test.screen.mapped_windows(program.pid) if w != window]
        return others if others and DIALOG in test.screen.window_types(others[0]) else None
    notice = wait_for(box, WINDOW_TIMEOUT, "the message box about fonts")[0]
    press(test.display, notice, "Return")
    wait_for(lambda: test.screen.mapped_windows(program.pid) == [window], WINDOW_TIMEOUT,
             "the message box gone and the window left")


def check_legacy_title(test, program, window):
    """WM_NAME reads as the title in the program's own locale and in UTF-8."""
    locales = test.locales
    test.assertEqual(legacy_title(test.display, window, "zh_CN.GB18030", "gb18030",
                                  LOCPATH=locales), TITLE)
    test.assertEqual(legacy_title(test.display, window), TITLE)


STARTS = [
    Start("stderr closed, a warning at start", {"XDG_RUNTIME_DIR": None}, closed=(2,)),
    Start("stdin, stdout and stderr closed", {"XDG_RUNTIME_DIR": None}, closed=(0, 1, 2)),
    Start("no display", {"DISPLAY": None, "WAYLAND_DISPLAY": None, "XDG_SESSION_TYPE": None},
          display="none", ends=True,
          stderr=r"code-extractor: No display could be opened: neither DISPLAY nor "
                 r"WAYLAND_DISPLAY is set\.\n"),
    Start("a display nobody serves", display="dead", ends=True,
          stderr=r'code-extractor: No display could be opened: tried the X display ":\d+"\.\n'),
    Start("X and Wayland displays nobody serves, no runtime folder",
          {"WAYLAND_DISPLAY": "wayland-none", "XDG_RUNTIME_DIR": None}, display="dead", ends=True,
          stderr=r'code-extractor: No display could be opened: tried the X display ":\d+" and '
                 r'the Wayland display "wayland-none"\.\n'),
    *[Start(f"a display that closes the connection {cut} bytes into the start", display="cut",
            cut=cut, ends=True,
            stderr=r'code-extractor: No display could be opened: (tried the X display ":\d+"|'
                   r'the X display ":\d+" closed the connection during start)\.\n')
      for cut in (100, 6000, 10000, 12000, 14000, 15000, 30000, 36000)],
    Start("a platform that is not installed", {"QT_QPA_PLATFORM": "nonesuch"}, ends=True,
          stderr=r'code-extractor: No display could be opened: tried the platform "nonesuch", '
                 r'which is not installed\.\n'),
    Start("no font for Chinese", {"FONTCONFIG_FILE": "{fonts}"},
          stderr=r"code-extractor: No font on this system shows Chinese characters.*"
                 r"fonts-wqy-microhei or fonts-noto-cjk.*\n",
          check=check_font_notice),
    Start("a GB18030 locale", {"LANG": "zh_CN.GB18030", "LC_ALL": None, "LOCPATH": "{locales}"},
          stderr="", check=check_legacy_title),
]


class StartEnvironmentTest(DisplayTestCase):
    figures = []

    @classmethod
    def tearDownClass(cls):
        print("\nstart | status | seconds | stderr")
        for row in cls.figures:
            print(" | ".join(row))

    def setUp(self):
        super().setUp()
        folder = self.enterContext(tempfile.TemporaryDirectory())
        fonts = os.path.join(folder, "fonts.conf")
        with open(fonts, "w") as f:
            f.write(NO_CJK_FONTS.format(cache=os.path.join(folder, "font-cache")))
        self.locales = private_locale("zh_CN.GB18030", "zh_CN", "GB18030")
        self.places = {"fonts": fonts, "locales": self.locales}

    def environment(self, start):
        env = self.desktop.environment()
        if start.display == "none":
            env.pop("DISPLAY", None)
        elif start.display == "dead":
            env["DISPLAY"] = unused_display()
        elif start.display == "cut":
            env["DISPLAY"] = self.enterContext(CuttingDisplay(self.display.name, start.cut)).name
        for name, value in start.environment.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value.format(**self.places)
        return env

    def test_each_start_ends_in_a_window_or_in_one_line_that_says_why(self):
        for start in STARTS:
            with self.subTest(start.name), tempfile.TemporaryDirectory() as folder:
                began = time.monotonic()
                program = Program([program_path()], self.environment(start), cwd=folder,
                                  closed=start.closed, core_files=True)
                with program:
                    if not start.ends:
                        windows = wait_for(lambda: self.screen.mapped_windows(program.pid)
                                           or not program.running() or None,
                                           WINDOW_TIMEOUT, "the window")
                        self.assertTrue(program.running(),
                                        f"ended with {program.process.returncode}: "
                                        f"{program.stderr()}")
                        seconds = time.monotonic() - began
                        window = windows[0]
                        if start.check:
                            start.check(self, program, window)
                        press(self.display, window, "Escape")
                        status = program.wait_exit(EXIT_TIMEOUT)
                        self.assertEqual(status, 0)
                    else:
                        status = program.wait_exit(END_TIMEOUT)
                        seconds = time.monotonic() - began
                        self.assertEqual(status, FAILURE, program.stderr())
                        self.assertEqual([f for f in os.listdir(folder) if f.startswith("core")],
                                         [])
                    stderr = None if 2 in start.closed else program.stderr()
                    if start.stderr is not None:
                        self.assertRegex(stderr, re.compile(f"^{start.stderr}$", re.DOTALL))
                self.figures.append((start.name, str(status), f"{seconds:.2f}",
                                     "(closed)" if stderr is None else repr(stderr[:90])))


if __name__ == "__main__":
    unittest.main()
