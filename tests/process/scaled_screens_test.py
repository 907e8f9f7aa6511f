#!/usr/bin/python3
"""Scaled screens: with the toolkit's scale factor, or Xft.dpi at 192, the window is the Windows
program's client area at twice the pixels, its frame centred, and its edit menu twice as tall
as at 96 dpi; with scaling switched off at 192 dpi the window keeps its pixels and the menu keeps
the window's text size."""
import os
import subprocess
import unittest

from harness.session import CLIENT_SIZE, DisplayTestCase, centred_place, on_each_desktop
from harness.waiting import wait_for
from harness.xtest import Input

TIMEOUT = 15
# A point of 编辑框2's text line, in the window's own (unscaled) pixels.
FREE_BOX_LINE = (500, 112)

# Each case: the Xft.dpi resource, the environment, and how many screen pixels a window pixel is.
CASES = {
    "96 dpi": (96, {}, 1),
    "QT_SCALE_FACTOR=2": (96, {"QT_SCALE_FACTOR": "2"}, 2),
    "Xft.dpi 192": (192, {}, 2),
    "Xft.dpi 192, scaling off": (192, {"QT_ENABLE_HIGHDPI_SCALING": "0"}, 1),
}


@on_each_desktop
class ScaledScreensTest(DisplayTestCase):
    def set_dpi(self, dpi):
        subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n".encode(),
                       env=dict(os.environ, DISPLAY=self.display.name), check=True, timeout=10)

    def near(self, got, expected, tolerance):
        """Geometries equal but for the toolkit's rounding of scaled positions."""
        return (abs(got.x - expected.x) <= tolerance and abs(got.y - expected.y) <= tolerance and
                (got.width, got.height) == (expected.width, expected.height))

    def menu_height(self, program, window, scale):
        """Opens 编辑框2's menu with a right-click and gives the menu's height on the screen."""
        client = self.screen.outer_geometry(window)
        pointer = Input(self.display.name)
        try:
            pointer.click(client.x + scale * FREE_BOX_LINE[0], client.y + scale * FREE_BOX_LINE[1],
                          3)
            places = wait_for(lambda: pointer.popup_places(program.pid), TIMEOUT,
                              "the edit menu")
        finally:
            pointer.close()
        return places[0][3]

    def test_window_and_menu_scale_together(self):
        menu_at_96 = None
        for case, (dpi, env, scale) in CASES.items():
            with self.subTest(case=case):
                self.set_dpi(dpi)
                program = self.start_program(**env)
                window = self.window_of(program)
                client_size = (scale * CLIENT_SIZE[0], scale * CLIENT_SIZE[1])
                # Scaled positions are rounded to whole window pixels: a screen pixel off.
                tolerance = scale - 1

                def placed():
                    frame, client = centred_place(self.screen.frame_extents(window),
                                                  client_size=client_size)
                    return (self.near(self.screen.frame_geometry(window), frame, tolerance) and
                            self.near(self.screen.outer_geometry(window), client, tolerance))
                wait_for(placed, TIMEOUT,
                         f"a {client_size} client area in a centred frame (frame "
                         f"{self.screen.frame_geometry(window)}, client "
                         f"{self.screen.outer_geometry(window)})")
                height = self.menu_height(program, window, scale)
                if menu_at_96 is None:
                    menu_at_96 = height
                self.assertEqual(height, scale * menu_at_96, "the menu's height")
                program.kill()


if __name__ == "__main__":
    unittest.main()
