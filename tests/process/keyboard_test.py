#!/usr/bin/python3
"""The keyboard on the real program: Tab to a button shows a focus mark on it (read as pixels of
the screen), Tab into an edit box selects its whole text so that typing replaces it, and Shift+F10
opens the box's context menu. On the bare X server and under a window manager."""
import os
import unittest

from harness import accessibility
from harness.input import press, xdotool
from harness.layout import BUTTONS
from harness.screenshot import capture
from harness.session import DisplayTestCase, artifact_dir, on_each_desktop
from harness.waiting import wait_for
from harness.windows import Geometry
from harness.xtest import Input

TIMEOUT = 15
FREE_BOX = (384, 72, 288, 80)  # 编辑框2 in client coordinates
# The first button of the Tab walk, after the display box.
FIRST_BUTTON = next(b for b in BUTTONS if b.name == "Button2")


@on_each_desktop
class KeyboardTest(DisplayTestCase):
    def setUp(self):
        super().setUp()
        self.pyatspi = accessibility.connect(self.display, self.desktop.bus)
        self.program = self.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.window = self.window_of(self.program)
        self.client = self.client_area(self.window)

    def keys(self, *keys):
        press(self.display, self.window, *keys)

    def button_pixels(self, name):
        b = FIRST_BUTTON
        place = Geometry(self.client.x + b.left, self.client.y + b.top, b.width, b.height)
        return capture(self.display, os.path.join(artifact_dir(), f"keyboard-{name}.png"), place)

    def free_box(self):
        app = accessibility.application(self.pyatspi, self.program.pid)
        place = (self.client.x + FREE_BOX[0], self.client.y + FREE_BOX[1], *FREE_BOX[2:])

        def find():
            for node in accessibility.descendants(app):
                if (node.getRole() in (self.pyatspi.ROLE_TEXT, self.pyatspi.ROLE_ENTRY) and
                        accessibility.extents(self.pyatspi, node) == place):
                    return node
            return None
        return wait_for(find, TIMEOUT, f"the free edit box at {place}", interval=0.1)

    def test_tab_to_a_button_shows_its_focus_mark(self):
        before = self.button_pixels("button-unfocused")
        self.keys("Tab")
        after = wait_for(lambda: (lambda p: p.rgb != before.rgb and p)(
            self.button_pixels("button-focused")), TIMEOUT, "the button's pixels to change")
        changed = sum(1 for i in range(0, len(after.rgb), 3)
                      if after.rgb[i:i + 3] != before.rgb[i:i + 3])
        # A frame round the button: at least its four sides' worth of pixels.
        self.assertGreaterEqual(changed, before.width + before.height)

    def test_tab_into_a_box_selects_its_text_and_shift_f10_opens_its_menu(self):
        box = self.free_box()
        text = box.queryText()
        self.keys("Tab", "shift+Tab", "shift+Tab")
        wait_for(lambda: box.getState().contains(self.pyatspi.STATE_FOCUSED), TIMEOUT,
                 "the focus in the free box")
        xdotool(self.display, "type", "hello")
        wait_for(lambda: text.getText(0, -1) == "hello", TIMEOUT, "hello typed")
        # Round the whole walk and back into the box.
        self.keys(*["Tab"] * 11)
        wait_for(lambda: text.getNSelections() == 1 and text.getSelection(0) == (0, 5), TIMEOUT,
                 "the box's whole text selected")

        pointer = Input(self.display.name)
        self.addCleanup(pointer.close)
        self.keys("shift+F10")
        wait_for(lambda: pointer.popups(self.program.pid), TIMEOUT, "the box's context menu")
        xdotool(self.display, "key", "Escape")  # to the menu, which has the keyboard
        wait_for(lambda: not pointer.popups(self.program.pid), TIMEOUT, "the menu closed")
        self.keys("Q")
        wait_for(lambda: text.getText(0, -1) == "Q", TIMEOUT,
                 f"Q replacing the selected text (the box reads {text.getText(0, -1)!r})")
        self.assertTrue(self.program.running())


if __name__ == "__main__":
    unittest.main()
