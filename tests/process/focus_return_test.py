#!/usr/bin/python3
"""Switching to another program and back gives the focus back to the control that had it, as it
was: the second edit box keeps its text and its caret in the middle of the text, selects
nothing, and takes the next typed character at the caret. On the bare X server and under a
window manager."""
import unittest

from harness import accessibility
from harness.input import activate, click, xdotool
from harness.session import DisplayTestCase, on_each_desktop
from harness.waiting import wait_for

TIMEOUT = 15
SECOND_BOX = (384, 72, 288, 80)  # 编辑框2 in client coordinates
TYPED = "abcdef"
CARET = 3  # after three presses of Left


@on_each_desktop
class FocusReturnTest(DisplayTestCase):
    def setUp(self):
        super().setUp()
        self.pyatspi = accessibility.connect(self.display, self.desktop.bus)

    def start(self):
        program = self.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        window = self.window_of(program)
        return program, window, self.client_area(window)

    def frame_of(self, program):
        app = accessibility.application(self.pyatspi, program.pid)
        return wait_for(lambda: app.childCount and app.getChildAtIndex(0), TIMEOUT,
                        f"the accessible window of pid {program.pid}")

    def is_active(self, frame):
        return frame.getState().contains(self.pyatspi.STATE_ACTIVE)

    def second_box(self, program, client):
        place = (client.x + SECOND_BOX[0], client.y + SECOND_BOX[1], *SECOND_BOX[2:])
        app = accessibility.application(self.pyatspi, program.pid)

        seen = []

        def find():
            seen.clear()
            for node in accessibility.descendants(app):
                if node.getRole() in (self.pyatspi.ROLE_TEXT, self.pyatspi.ROLE_ENTRY):
                    seen.append(accessibility.extents(self.pyatspi, node))
                    if seen[-1] == place:
                        return node
            return None
        return wait_for(find, TIMEOUT, f"the second edit box at {place} (edit boxes at {seen})",
                        interval=0.1), place

    def state_of(self, box):
        text = box.queryText()
        return text.getText(0, -1), text.caretOffset, text.getNSelections()

    def test_switching_away_and_back_keeps_text_and_caret(self):
        program, window, client = self.start()
        frame = self.frame_of(program)
        box, place = self.second_box(program, client)
        click(self.display, place[0] + place[2] // 2, place[1] + place[3] // 2)
        wait_for(lambda: box.getState().contains(self.pyatspi.STATE_FOCUSED), TIMEOUT,
                 "the focus in the second edit box")
        xdotool(self.display, "type", TYPED)
        xdotool(self.display, "key", "Left", "Left", "Left")
        typed = (TYPED, CARET, 0)
        self.assertEqual(wait_for(lambda: self.state_of(box) == typed and typed, TIMEOUT,
                                  "the typed text, caret in the middle"), typed)

        # Another program takes the activation, and the user comes back.
        other, other_window, _ = self.start()
        activate(self.display, other_window, self.WINDOW_MANAGER is not None)
        wait_for(lambda: not self.is_active(frame), TIMEOUT, "the window losing activation")
        activate(self.display, window, self.WINDOW_MANAGER is not None)
        wait_for(lambda: self.is_active(frame), TIMEOUT, "the window active again")
        wait_for(lambda: box.getState().contains(self.pyatspi.STATE_FOCUSED), TIMEOUT,
                 "the focus back in the second edit box")
        self.assertEqual(self.state_of(box), typed, "(text, caret, selections) after coming back")

        xdotool(self.display, "key", "Q")
        inserted = ("abcQdef", CARET + 1, 0)
        self.assertEqual(wait_for(lambda: self.state_of(box) == inserted and inserted, TIMEOUT,
                                  "Q typed at the caret"), inserted)
        other.kill()


if __name__ == "__main__":
    unittest.main()
