#!/usr/bin/python3
"""Two monitors: the window opens centred on the primary one, its origin included, whether the
primary monitor stands right or left of the other. On Xorg's dummy driver with two RandR outputs
placed by xrandr, on the bare server and under a window manager."""
import unittest

from harness.desktop import Desktop
from harness.dummy_display import DummyDisplay
from harness.program import Program
from harness.session import (WINDOW_TIMEOUT, DisplayTestCase, centred_place, on_each_desktop,
                             program_path, shown_windows)
from harness.waiting import wait_for
from harness.windows import Geometry, Screen

# Each layout: the outputs as (width, height, x, y), the primary first.
LAYOUTS = {
    "primary on the right": [(1920, 1080, 1280, 0), (1280, 1024, 0, 0)],
    "primary on the left, the other lower": [(1280, 1024, 0, 0), (1920, 1080, 1280, 300)],
}


@on_each_desktop
class TwoMonitorsTest(DisplayTestCase):
    def setUp(self):
        pass  # each layout brings its own display

    def test_window_is_centred_on_the_primary_monitor(self):
        for layout, monitors in LAYOUTS.items():
            with self.subTest(layout=layout):
                with Desktop(self.WINDOW_MANAGER, DummyDisplay(monitors)) as desktop:
                    screen = Screen(desktop.display.name)
                    try:
                        self.check_centred(desktop, screen, Geometry(*monitors[0][2:],
                                                                     *monitors[0][:2]))
                    finally:
                        screen.close()

    def check_centred(self, desktop, screen, primary):
        with Program([program_path()], desktop.environment()) as program:
            windows = wait_for(lambda: shown_windows(screen, program), WINDOW_TIMEOUT,
                               f"a window of pid {program.pid}")
            window = windows[0]

            def placed():
                frame, client = centred_place(screen.frame_extents(window), primary)
                return (screen.frame_geometry(window) == frame and
                        screen.outer_geometry(window) == client)
            wait_for(placed, WINDOW_TIMEOUT,
                     f"the frame centred on {primary} (frame "
                     f"{screen.frame_geometry(window)}, extents {screen.frame_extents(window)})")
            program.kill()


if __name__ == "__main__":
    unittest.main()
