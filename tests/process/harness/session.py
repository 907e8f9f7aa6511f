"""The common frame of a test: a private display, the program under test and its window."""
import os
import unittest

from harness.desktop import Desktop
from harness.ping import Pinger
from harness.program import Program
from harness.waiting import WaitTimeout, wait_for
from harness.windows import Geometry, Screen

TITLE = "Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）"
# The Windows program's client area (its outer 675x231 less the Windows frame); the desktop's own
# frame goes around it.
CLIENT_SIZE = (669, 206)
# The test display's one monitor.
MONITOR = Geometry(0, 0, 1920, 1080)
WINDOW_TIMEOUT = 15
EXIT_TIMEOUT = 10
SETTLE_TIMEOUT = 10


def centred_place(extents, monitor=MONITOR, client_size=CLIENT_SIZE):
    """(frame, client) where the window must stand: the frame, the desktop's extents (left,
    right, top, bottom) around the client area, centred on the monitor."""
    left, right, top, bottom = extents
    width, height = client_size[0] + left + right, client_size[1] + top + bottom
    x = monitor.x + (monitor.width - width) // 2
    y = monitor.y + (monitor.height - height) // 2
    return Geometry(x, y, width, height), Geometry(x + left, y + top, *client_size)


def program_path():
    """The built program, as the build tells the test."""
    return os.environ["CODE_EXTRACTOR"]


def artifact_dir():
    """Where a test leaves files for people to look at."""
    return os.environ.get("PROCESS_TEST_ARTIFACTS", os.getcwd())


def shown_windows(screen, program):
    """The program's mapped top-level windows; fails at once if the program has ended."""
    if not program.running():
        raise AssertionError(f"pid {program.pid} ended with status {program.process.returncode}"
                             f" before showing a window; stderr:\n{program.stderr()}")
    return screen.mapped_windows(program.pid)


class DisplayTestCase(unittest.TestCase):
    """Each test gets its own desktop; every program it starts is killed at its end. The desktop
    has the window manager the class names, none by default."""

    WINDOW_MANAGER = None

    def setUp(self):
        self.desktop = self.enterContext(Desktop(self.WINDOW_MANAGER))
        self.display = self.desktop.display
        self.screen = Screen(self.display.name)
        self.addCleanup(self.screen.close)

    def settle(self, window, timeout=SETTLE_TIMEOUT):
        """Returns once everything given to the display so far has been handled: first by the
        window manager, which sees input and requests before the program and passes some on,
        then by the program, which answers a ping once it has taken in what reached it before;
        whatever is asked of it afterwards, over X or the accessibility bus, it answers after
        handling that."""
        self.screen.window_manager_round_trip(timeout)
        if not hasattr(self, "_pinger"):
            self._pinger = Pinger(self.display.name)
            self.addCleanup(self._pinger.close)
        if self._pinger.answer_time(window, timeout) is None:
            raise AssertionError(f"the program does not answer a ping within {timeout} s")

    def start_program(self, *args, cwd=None, **env):
        return self.enterContext(
            Program([program_path(), *args], self.desktop.environment(**env), cwd=cwd))

    def window_of(self, program, timeout=WINDOW_TIMEOUT):
        """The one top-level window the program shows; fails if it shows none or several."""
        try:
            windows = wait_for(lambda: shown_windows(self.screen, program), timeout,
                               f"a window of pid {program.pid}")
        except WaitTimeout as timeout_error:
            raise AssertionError(f"{timeout_error}\n{self.screen.describe_windows(program.pid)}"
                                 f"\n{program.diagnosis()}") from None
        self.assertEqual(len(windows), 1, f"pid {program.pid} shows several windows")
        return windows[0]

    def client_area(self, window, timeout=WINDOW_TIMEOUT, monitor=MONITOR):
        """The client area on the screen once the window has settled: the Windows program's
        client size, in the desktop's frame (none on a bare display), the frame centred."""
        def settled():
            frame, client = centred_place(self.screen.frame_extents(window), monitor)
            return (self.screen.frame_geometry(window) == frame and
                    self.screen.outer_geometry(window) == client and client)
        return wait_for(settled, timeout, f"window {window} settled in its frame")

    def assert_exits(self, program, status, timeout=EXIT_TIMEOUT):
        self.assertEqual(program.wait_exit(timeout), status,
                         f"exit status of pid {program.pid}; stderr:\n{program.stderr()}")


def on_each_desktop(test_class):
    """Class decorator: the tests run on every desktop, each in a process of its own (the
    accessibility library settles on one session bus per process). PROCESS_TEST_DESKTOP names
    the desktop: "bare" (the default) or a window manager ("openbox", "icewm"); ctest runs such a
    file as process_<name> and process_<name>_<window manager>."""
    desktop = os.environ.get("PROCESS_TEST_DESKTOP", "bare")
    if desktop != "bare":
        test_class.WINDOW_MANAGER = desktop
    return test_class
