#!/usr/bin/python3
"""The window as a screen reader sees it over AT-SPI: nine push buttons named by their captions,
where the description places them, and a display box that shows each button's hint text after a
real mouse click on the button, with the caret before the first character; on the bare X server
and under a window manager, whose frame moves the client area."""
import unittest

from harness import accessibility
from harness.hint_texts import expected_texts
from harness.input import click
from harness.layout import BUTTONS, DISPLAY_BOX
from harness.session import DisplayTestCase, on_each_desktop
from harness.waiting import wait_for

TREE_TIMEOUT = 15
TEXT_TIMEOUT = 5


@on_each_desktop
class AccessibilityTest(DisplayTestCase):
    def setUp(self):
        super().setUp()
        self.pyatspi = accessibility.connect(self.display, self.desktop.bus)
        self.program = self.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        window = self.window_of(self.program)
        client = self.client_area(window)
        self.origin = (client.x, client.y)

    def on_screen(self, left, top, width, height):
        return (self.origin[0] + left, self.origin[1] + top, width, height)

    def controls(self):
        """The push buttons by accessible name, and the display box; waits for the whole tree."""
        pyatspi = self.pyatspi
        app = accessibility.application(pyatspi, self.program.pid)
        display_box_place = self.on_screen(*DISPLAY_BOX)

        def read_tree():
            buttons, box = {}, None
            for node in accessibility.descendants(app):
                role = node.getRole()
                if role == pyatspi.ROLE_PUSH_BUTTON:
                    buttons[node.name] = node
                elif (role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and
                      accessibility.extents(pyatspi, node) == display_box_place):
                    box = node
            return (buttons, box) if len(buttons) == len(BUTTONS) and box else None

        return wait_for(read_tree, TREE_TIMEOUT, "nine push buttons and the display box",
                        interval=0.1)

    def test_each_button_click_shows_its_hint_text(self):
        buttons, box = self.controls()
        self.assertEqual(set(buttons), {b.caption for b in BUTTONS})
        text = box.queryText()
        self.assertEqual(text.getText(0, -1), "")
        hints = expected_texts()

        for button in BUTTONS:
            with self.subTest(button=button.caption):
                node = buttons[button.caption]
                place = self.on_screen(button.left, button.top, button.width, button.height)
                self.assertEqual(accessibility.extents(self.pyatspi, node), place)

                click(self.display, place[0] + place[2] // 2, place[1] + place[3] // 2)
                shown = wait_for(lambda: (t := text.getText(0, -1)) == hints[button.name] and t,
                                 TEXT_TIMEOUT, f"the hint text of {button.name}")
                self.assertEqual(shown, hints[button.name])
                self.assertEqual(text.caretOffset, 0)


if __name__ == "__main__":
    unittest.main()
