#!/usr/bin/python3
"""Two copies of the program run side by side, each with its own window, and end one by one."""
import unittest

from harness.input import press
from harness.session import DisplayTestCase
from harness.waiting import stays

# Long enough for the second copy to follow the first if it were tied to it.
SETTLE = 0.5


class TwoCopiesTest(DisplayTestCase):
    def test_closing_one_copy_leaves_the_other_running(self):
        first, second = self.start_program(), self.start_program()
        first_window, second_window = self.window_of(first), self.window_of(second)
        self.assertNotEqual(first_window, second_window)

        press(self.display, first_window, "Escape")
        self.assert_exits(first, 0)
        self.assertTrue(
            stays(lambda: second.running() and self.screen.is_mapped(second_window), SETTLE),
            "the second copy ended with the first")

        press(self.display, second_window, "Escape")
        self.assert_exits(second, 0)


if __name__ == "__main__":
    unittest.main()
