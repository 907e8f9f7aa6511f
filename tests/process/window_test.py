#!/usr/bin/python3
"""The main window as the X server holds it: title, place, fixed size and icon. The command line
changes none of it, not even options the toolkit would otherwise act on."""
import unittest

from harness.session import TITLE, DisplayTestCase
from harness.windows import Geometry, legacy_title

LAUNCHES = {
    "no arguments": [],
    "toolkit options": ["-reverse", "-style", "fusion", "-qwindowgeometry", "10x10+0+0",
                        "-platform", "offscreen"],
}
# Centred on the 1920x1080 screen; with no window manager the X window is the outer rectangle.
PLACE = Geometry(622, 424, 675, 231)
ICON_SIZES = {(16, 16), (32, 32), (48, 48)}
P_MIN_SIZE, P_MAX_SIZE = 1 << 4, 1 << 5


class MainWindowTest(DisplayTestCase):
    def test_window_as_the_x_server_holds_it(self):
        self.assertEqual(self.screen.size(), (1920, 1080))
        for launch, args in LAUNCHES.items():
            with self.subTest(launch=launch):
                program = self.start_program(*args)
                window = self.window_of(program)
                self.assertEqual(self.screen.title(window), TITLE)
                self.assertEqual(legacy_title(self.display, window), TITLE)
                self.assertEqual(self.screen.outer_geometry(window), PLACE)

                hints = self.screen.size_hints(window)
                self.assertEqual(hints.flags & (P_MIN_SIZE | P_MAX_SIZE), P_MIN_SIZE | P_MAX_SIZE)
                self.assertEqual((hints.min_width, hints.min_height), (675, 231))
                self.assertEqual((hints.max_width, hints.max_height), (675, 231))

                self.assertLessEqual(ICON_SIZES, set(self.screen.icon_sizes(window)))
                program.kill()


if __name__ == "__main__":
    unittest.main()
