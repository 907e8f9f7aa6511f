#!/usr/bin/python3
"""The Windows download: a zip named for the version holding the program, which needs only DLLs
every Windows has and carries its manifest, and a read-me Notepad shows in Chinese and English."""
import os
import re
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
from packages import make_zip  # noqa: E402

# Every Windows has these; the compiler's own DLLs (libstdc++, libgcc, winpthread) must not be
# needed.
# DLLs every Windows has; ole32, oleaut32 and oleacc serve screen readers.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "comctl32.dll",
               "advapi32.dll", "shell32.dll", "ole32.dll", "oleaut32.dll", "oleacc.dll"}


class WindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        make_zip(cls)

    def test_name_and_contents(self):
        self.assertRegex(os.path.basename(self.zip_path),
                         r"^code-extractor-\d+\.\d+\.\d+-windows-x64\.zip$")
        self.assertEqual(sorted(self.names), ["README.txt", "code-extractor.exe"])

    def test_program_is_one_stripped_file_that_needs_only_system_dlls(self):
        exe = os.path.join(self.work.name, "code-extractor.exe")
        with open(exe, "wb") as out:
            out.write(self.contents["code-extractor.exe"])
        headers = subprocess.run([os.environ["MINGW_OBJDUMP"], "-p", exe], check=True,
                                 capture_output=True, text=True, timeout=60).stdout
        self.assertIn("x86-64", headers)
        dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
        self.assertTrue(dlls, "no imports found")
        self.assertLessEqual(dlls, SYSTEM_DLLS)
        self.assertIn(b"<gdiScaling", self.contents["code-extractor.exe"], "no manifest")
        symbols = subprocess.run([os.environ["MINGW_OBJDUMP"], "--syms", exe], check=True,
                                 capture_output=True, text=True, timeout=60).stdout
        self.assertIn("no symbols", symbols, "the program is not stripped")

    def test_readme_is_bilingual_and_shown_by_notepad(self):
        readme = self.contents["README.txt"]
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "UTF-8 with a byte order mark")
        self.assertNotIn(b"\n", readme.replace(b"\r\n", b""), "every line ends in CRLF")
        text = readme[3:].decode("utf-8")
        for part in ("中文", "English", "code-extractor.exe", "Esc", "Windows 7",
                     # what to click when Windows warns of a program from the web
                     "仍要运行", "Run anyway", "解除锁定", "Unblock"):
            self.assertIn(part, text)


if __name__ == "__main__":
    unittest.main()
