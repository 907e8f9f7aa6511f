#!/usr/bin/python3
"""What a screen reader hears of the window over AT-SPI besides the buttons: a frame named by
the window's title, and the two edit boxes by their names in the description."""
import unittest

from harness import accessibility
from harness.session import TITLE, DisplayTestCase
from harness.waiting import wait_for

TIMEOUT = 15


class ScreenReaderTest(DisplayTestCase):
    def test_a_frame_named_by_the_title_holding_named_edit_boxes(self):
        pyatspi = accessibility.connect(self.display, self.desktop.bus)
        program = self.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.window_of(program)
        app = accessibility.application(pyatspi, program.pid)

        def nodes(*roles):
            return [n for n in accessibility.descendants(app) if n.getRole() in roles] or None

        frames = wait_for(lambda: nodes(pyatspi.ROLE_FRAME), TIMEOUT, "a frame")
        self.assertEqual([f.name for f in frames], [TITLE])
        boxes = wait_for(lambda: nodes(pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY), TIMEOUT, "boxes")
        self.assertEqual(sorted(b.name for b in boxes), ["提示", "输入"])


if __name__ == "__main__":
    unittest.main()
