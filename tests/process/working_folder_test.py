#!/usr/bin/python3
"""The program works in its own folder, whatever folder it was started from."""
import os
import tempfile
import unittest

from harness.session import DisplayTestCase, program_path


class WorkingFolderTest(DisplayTestCase):
    def test_program_folder_becomes_the_current_directory(self):
        elsewhere = self.enterContext(tempfile.TemporaryDirectory())
        program = self.start_program(cwd=elsewhere)
        self.window_of(program)
        self.assertEqual(os.path.realpath(program.cwd()),
                         os.path.dirname(os.path.realpath(program_path())))


if __name__ == "__main__":
    unittest.main()
