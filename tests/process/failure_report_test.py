#!/usr/bin/python3
"""A program whose window description cannot be read, or whose window cannot be loaded, reports
the failure in one message box and, once the user has closed it, ends with status 255 without
running its end routine."""
import os
import unittest
from contextlib import ExitStack
from dataclasses import dataclass

from harness.desktop import Desktop
from harness.input import press
from harness.program import Program
from harness.session import EXIT_TIMEOUT, WINDOW_TIMEOUT, shown_windows
from harness.waiting import stays, wait_for
from harness.windows import MapLog, Screen

BUTTON, MISSING_WINDOW = 0x16020001, 0x52020009
DIALOG = "_NET_WM_WINDOW_TYPE_DIALOG"
# Long enough for a second window to follow the first.
SETTLE = 0.5


@dataclass(frozen=True)
class Case:
    name: str
    description_read: bool  # the failure comes after the description was read
    names: int  # identifier the report must name


CASES = [
    Case("unknown-kind", False, BUTTON),
    Case("newer-settings", False, BUTTON),
    Case("settings-of-another-kind", False, BUTTON),
    Case("event-source-loop", False, BUTTON),
    Case("unknown-window", True, MISSING_WINDOW),
    Case("no-parent", True, BUTTON),
]


class FailureReportTest(unittest.TestCase):
    """One bare desktop for every case; each case starts once no window of the one before is
    left, and logs the windows mapped from then on."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.enterClassContext(Desktop())
        # Held open throughout: the X server resets itself whenever its last client goes.
        cls.screen = Screen(cls.desktop.display.name)
        cls.addClassCleanup(cls.screen.close)

    def run_case(self, stack, case_name):
        """Starts the program, which ends with the stack; gives the display, a connection to it
        of the case's own, a log of the windows mapped there, and the program."""
        wait_for(lambda: not self.screen.mapped_windows(), EXIT_TIMEOUT,
                 "the windows of the case before gone")
        screen = Screen(self.desktop.display.name)
        stack.callback(screen.close)
        log = MapLog(screen)
        program = stack.enter_context(Program([os.environ["FAILING_APP"]],
                                              self.desktop.environment(FAILING_CASE=case_name)))
        return self.desktop.display, screen, log, program

    def test_failures_are_reported_in_one_message_box(self):
        for case in CASES:
            with self.subTest(case=case.name), ExitStack() as stack:
                display, screen, log, program = self.run_case(stack, case.name)
                box = wait_for(lambda: shown_windows(screen, program), WINDOW_TIMEOUT,
                               "the message box")[0]
                self.assertTrue(stays(lambda: screen.mapped_windows() == [box], SETTLE),
                                f"windows besides the message box: {screen.mapped_windows()}")
                self.assertIn(DIALOG, screen.window_types(box))

                press(display, box, "Return")
                self.assertEqual(program.wait_exit(EXIT_TIMEOUT), 255)
                self.assertEqual(log.update(), [box], "a window other than the message box")

                lines = program.stdout().splitlines()
                self.assertNotIn("Finalize", lines)
                self.assertEqual("Initialize" in lines, case.description_read, lines)
                self.assertIn(f"0x{case.names:08X}", program.stderr())

    def test_a_working_description_shows_its_window_and_ends_normally(self):
        display, screen, log, program = self.run_case(self.enterContext(ExitStack()), "none")
        window = wait_for(lambda: shown_windows(screen, program), WINDOW_TIMEOUT,
                          "the window")[0]
        self.assertEqual(screen.title(window), "failing-app")
        self.assertNotIn(DIALOG, screen.window_types(window))
        press(display, window, "Escape")
        self.assertEqual(program.wait_exit(EXIT_TIMEOUT), 0, program.stderr())
        self.assertEqual(log.update(), [window])
        self.assertEqual(program.stdout().splitlines(), ["Initialize", "Finalize"])


if __name__ == "__main__":
    unittest.main()
