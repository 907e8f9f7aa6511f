#!/usr/bin/python3
"""The icon files in the source tree are exactly what app/icon/make_icon.py draws: none edited
by hand, none missing, none left over from an older design."""
import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
from packages import files_under  # noqa: E402

ICON_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "app", "icon")
# Written by hand, not drawn.
SOURCES = {"make_icon.py", "icon.qrc"}


class IconFiles(unittest.TestCase):
    def test_committed_icons_are_what_the_script_draws(self):
        with tempfile.TemporaryDirectory() as drawn:
            subprocess.run([sys.executable, os.path.join(ICON_DIR, "make_icon.py"),
                            os.path.join(drawn, "DEFAULT_ICON.ico")], check=True, timeout=120,
                           stdout=subprocess.DEVNULL)
            made = files_under(drawn)
            self.assertEqual(files_under(ICON_DIR) - SOURCES, made)
            _, differ, errors = filecmp.cmpfiles(ICON_DIR, drawn, sorted(made), shallow=False)
            self.assertEqual((differ, errors), ([], []))


if __name__ == "__main__":
    unittest.main()
