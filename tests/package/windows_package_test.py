#!/usr/bin/python3
"""The Windows downloads, one a build: a zip named for the version and the architecture (x86 or
x64) holding the program, which needs only DLLs and functions every Windows from XP SP3 on has,
starts on XP (its subsystem version), carries its manifest for its architecture and the header
flags of a well-behaved program, the notices of what it links, and a read-me Notepad shows in
Chinese and English."""
import os
import re
import struct
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
from packages import VERSION, make_zip, readme_text  # noqa: E402

ARCH = os.environ["WINDOWS_ARCH"]
# By architecture: objdump's name for the file format, the manifest's processorArchitecture,
# and the subsystem version Windows 5.x accepts (XP is 5.1, XP x64 and Server 2003 5.2).
FORMATS = {"x86": "pei-i386", "x64": "pei-x86-64"}
MANIFEST_ARCHITECTURES = {"x86": "x86", "x64": "amd64"}
SUBSYSTEM_VERSIONS = {"x86": (5, 1), "x64": (5, 2)}
# The header flags every build keeps; the x64 program also takes high-entropy addresses.
DLL_CHARACTERISTICS = {"DYNAMIC_BASE", "NX_COMPAT", "TERMINAL_SERVICE_AWARE"}
if ARCH == "x64":
    DLL_CHARACTERISTICS.add("HIGH_ENTROPY_VA")
# DLLs every Windows has; the compiler's own DLLs (libstdc++, libgcc, winpthread) must not be
# needed. ole32, oleaut32 and oleacc serve screen readers.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "comctl32.dll",
               "advapi32.dll", "shell32.dll", "ole32.dll", "oleaut32.dll", "oleacc.dll"}
# Windows Vista's id in the manifest's list of systems the program knows.
VISTA = "{e2011457-1546-43c5-a5fe-008deee3d3f0}"


def post_xp_functions():
    """The functions newer than XP SP3 in the headers of the DLLs the program imports, as
    post_xp_functions.py wrote them from the mingw-w64 headers."""
    with open(os.path.join(HERE, "post_xp_functions.txt"), encoding="utf-8") as listed:
        return {line.strip() for line in listed if line.strip() and not line.startswith("#")}


def imports(headers):
    """{dll: [function, ...]} from objdump's import table."""
    table = {}
    dll = None
    for line in headers.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1).lower()
            table[dll] = []
            continue
        function = re.match(r"\s*[0-9a-f]+\s+\d+\s+(\w+)\s*$", line)
        if dll and function:
            table[dll].append(function.group(1))
        elif not line.strip():
            dll = None
    return table


class WindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        make_zip(cls)
        exe = os.path.join(cls.work.name, "code-extractor.exe")
        with open(exe, "wb") as out:
            out.write(cls.contents["code-extractor.exe"])
        cls.exe = exe
        cls.headers = subprocess.run([os.environ["MINGW_OBJDUMP"], "-p", exe], check=True,
                                     capture_output=True, text=True, timeout=60).stdout

    def test_name_and_contents(self):
        self.assertEqual(os.path.basename(self.zip_path),
                         f"code-extractor-{VERSION}-windows-{ARCH}.zip")
        self.assertEqual(sorted(self.names),
                         ["README.txt", "THIRD-PARTY-NOTICES.txt", "code-extractor.exe"])

    def test_version_record_and_readme_name_the_version(self):
        exe = self.contents["code-extractor.exe"]
        # The fixed part of the version record: its signature, its format, then the file's and
        # the product's version, each as two 32-bit halves of 16-bit numbers.
        at = exe.find(struct.pack("<I", 0xFEEF04BD))
        self.assertGreater(at, 0, "no version record")
        file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", exe, at + 8)
        numbers = [int(n) for n in VERSION.split(".")] + [0]
        for ms, ls in ((file_ms, file_ls), (product_ms, product_ls)):
            self.assertEqual([ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF], numbers)
        record_text = f"{VERSION}.0".encode("utf-16-le")
        # FileVersion and ProductVersion, in both languages' blocks.
        self.assertEqual(exe.count(record_text), 4)
        self.assertIn(f"(Code Extractor) {VERSION}\r\n",
                      readme_text(self.contents["README.txt"]))

    def test_program_is_one_stripped_file_that_needs_only_system_dlls(self):
        self.assertIn(f"file format {FORMATS[ARCH]}", self.headers)
        dlls = set(imports(self.headers))
        self.assertTrue(dlls, "no imports found")
        self.assertLessEqual(dlls, SYSTEM_DLLS)
        symbols = subprocess.run([os.environ["MINGW_OBJDUMP"], "--syms", self.exe], check=True,
                                 capture_output=True, text=True, timeout=60).stdout
        self.assertIn("no symbols", symbols, "the program is not stripped")

    def test_imports_no_function_windows_xp_lacks(self):
        newer = post_xp_functions()
        # The list is read from the headers as they are: a known Vista function is in it.
        self.assertIn("GetTickCount64", newer)
        table = imports(self.headers)
        self.assertTrue(any(table.values()), "no imported functions found")
        for dll, functions in table.items():
            with self.subTest(dll=dll):
                self.assertEqual(sorted(set(functions) & newer), [])
                # XP's msvcrt.dll has none of the C library's checked (_s) functions.
                if dll == "msvcrt.dll":
                    self.assertEqual([f for f in functions if f.endswith("_s")], [])

    def test_header_says_windows_xp_and_keeps_its_flags(self):
        major = int(re.search(r"MajorSubsystemVersion\s+(\d+)", self.headers).group(1))
        minor = int(re.search(r"MinorSubsystemVersion\s+(\d+)", self.headers).group(1))
        self.assertEqual((major, minor), SUBSYSTEM_VERSIONS[ARCH])
        characteristics = re.search(r"DllCharacteristics\s+[0-9a-f]+((?:\n[ \t]+[A-Z_]+)*)",
                                    self.headers)
        self.assertIsNotNone(characteristics, "no DllCharacteristics in the header")
        self.assertEqual(set(characteristics.group(1).split()), DLL_CHARACTERISTICS)

    def test_manifest_names_the_architecture_and_the_systems(self):
        exe = self.contents["code-extractor.exe"]
        self.assertIn(b"<gdiScaling", exe, "no manifest")
        identity = re.search(rb'<assemblyIdentity type="win32" name="code-extractor"'
                             rb'[^>]*processorArchitecture="([^"]+)"', exe)
        self.assertIsNotNone(identity)
        self.assertEqual(identity.group(1).decode(), MANIFEST_ARCHITECTURES[ARCH])
        self.assertIn(f'<supportedOS Id="{VISTA}"/>'.encode(), exe)

    def test_third_party_notices_travel_with_the_program(self):
        notices = self.contents["THIRD-PARTY-NOTICES.txt"]
        self.assertTrue(notices.startswith(b"\xef\xbb\xbf"), "UTF-8 with a byte order mark")
        self.assertNotIn(b"\n", notices.replace(b"\r\n", b""), "every line ends in CRLF")
        text = notices[3:].decode("utf-8")
        # What the program links statically, with the licence texts that ask to be carried.
        for part in ("libgcc", "libstdc++", "GCC RUNTIME LIBRARY EXCEPTION", "mingw-w64",
                     "Zope Public License", "Lucent Technologies"):
            self.assertIn(part, text)

    def test_readme_is_bilingual_and_shown_by_notepad(self):
        readme = self.contents["README.txt"]
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "UTF-8 with a byte order mark")
        self.assertNotIn(b"\n", readme.replace(b"\r\n", b""), "every line ends in CRLF")
        text = readme_text(readme)
        for part in ("中文", "English", "code-extractor.exe", "Esc", "Windows XP",
                     # which zip to take
                     "x86", "x64",
                     # what to click when Windows warns of a program from the web
                     "仍要运行", "Run anyway", "解除锁定", "Unblock"):
            self.assertIn(part, text)


if __name__ == "__main__":
    unittest.main()
