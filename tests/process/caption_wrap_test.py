#!/usr/bin/python3
"""Captions wider than their button wrap onto further lines inside it, as the screen shows them.
The screenshot is left in the build folder for people to look at."""
import os
import unittest

from harness.layout import BUTTONS
from harness.screenshot import capture
from harness.session import DisplayTestCase, artifact_dir
from harness.waiting import wait_for

NARROW = [b for b in BUTTONS if b.width == 64]
# Too wide for one line of a 64-pixel button; 常用暴击直 just fits on one.
WRAPPED = {"让小怪掉4级强化石", "悟空技能翻倍代码", "让小怪...化石补充", "虎丸进化代码", "无限使用法宝代码"}
DARK = 128  # text is black; button faces, bevels and borders are lighter
EDGE = 2  # the button's border and bevel, where no caption pixel may fall
PAINT_TIMEOUT = 10


def text_bands(picture, button):
    """Runs of rows holding caption pixels, as (first, last), and the leftmost and rightmost
    columns holding any, all in window coordinates."""
    bands, columns = [], []
    for y in range(button.top + EDGE, button.top + button.height - EDGE):
        dark = [x for x in range(button.left, button.left + button.width)
                if picture.luminance(x, y) < DARK]
        if not dark:
            continue
        columns += [dark[0], dark[-1]]
        if bands and bands[-1][1] == y - 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return bands, (min(columns), max(columns)) if columns else None


class CaptionWrapTest(DisplayTestCase):
    def test_long_captions_wrap_inside_their_buttons(self):
        window = self.window_of(self.start_program())
        place = self.screen.outer_geometry(window)
        path = os.path.join(artifact_dir(), "main_window.png")

        def painted():
            # The display's root is black: the window is painted once its face is light.
            picture = capture(self.display, path, place)
            face = [(place.width - 4, place.height - 4)] + [(b.left + b.width // 2, b.top + 4)
                                                            for b in NARROW]
            return picture if all(picture.luminance(x, y) > DARK for x, y in face) else None

        picture = wait_for(painted, PAINT_TIMEOUT, "the window to be painted", interval=0.1)
        for button in NARROW:
            with self.subTest(button=button.caption):
                bands, columns = text_bands(picture, button)
                self.assertGreaterEqual(len(bands), 2 if button.caption in WRAPPED else 1, bands)
                self.assertGreaterEqual(columns[0], button.left + EDGE)
                self.assertLess(columns[1], button.left + button.width - EDGE)


if __name__ == "__main__":
    unittest.main()
