#!/usr/bin/python3
"""Ways the main window closes, and keys that must not close it, on the bare X server and under
a window manager. Closing the window ends the program with status 0."""
import unittest

from harness.input import press
from harness.session import DisplayTestCase, on_each_desktop
from harness.waiting import stays

# Long enough for the program to act on a key many times over.
SETTLE = 0.5


@on_each_desktop
class ClosingTest(DisplayTestCase):
    def test_escape_closes(self):
        program = self.start_program()
        press(self.display, self.window_of(program), "Escape")
        self.assert_exits(program, 0)

    def test_escape_with_shift_or_ctrl_leaves_the_window_open(self):
        program = self.start_program()
        window = self.window_of(program)
        for chord in ("shift+Escape", "ctrl+Escape"):
            with self.subTest(chord=chord):
                press(self.display, window, chord)
                self.assertTrue(
                    stays(lambda: program.running() and self.screen.is_mapped(window), SETTLE),
                    f"{chord} closed the window")
        press(self.display, window, "Escape")
        self.assert_exits(program, 0)

    def test_alt_f4_closes(self):
        """Under a window manager that binds it, the window manager's close request; on a bare
        server the window's own."""
        program = self.start_program()
        press(self.display, self.window_of(program), "alt+F4")
        self.assert_exits(program, 0)

    def test_close_request_from_the_window_manager_closes(self):
        program = self.start_program()
        self.screen.request_close(self.window_of(program))
        self.assert_exits(program, 0)


if __name__ == "__main__":
    unittest.main()
