#!/usr/bin/python3
"""The web download: a zip named for the version holding the page, one self-contained file that
opens from disk (its script and wasm inside, nothing fetched), and a read-me in Chinese and
English."""
import base64
import gzip
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
from packages import VERSION, make_zip, readme_text  # noqa: E402

PAGE = "code-extractor.html"
# The page's size as promised: under 300 KB, uncompressed.
MOST_BYTES = 300 * 1024


class WebZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        make_zip(cls)

    def test_name_and_contents(self):
        self.assertEqual(os.path.basename(self.zip_path), f"code-extractor-{VERSION}-web.zip")
        self.assertEqual(sorted(self.names), ["README.txt", "THIRD-PARTY-NOTICES.txt", PAGE])
        self.assertIn(f"(Code Extractor) {VERSION} ", readme_text(self.contents["README.txt"]))

    def test_page_is_one_file_that_needs_nothing_else(self):
        page = self.contents[PAGE].decode("utf-8")
        self.assertLess(len(self.contents[PAGE]), MOST_BYTES)
        self.assertTrue(page.startswith("<!DOCTYPE html>"))
        # No script, style sheet, picture or wasm file of its own to load: all of it is inline.
        self.assertNotRegex(page, r"<script[^>]+src=")
        # Links only to its own data: the icon in its head.
        self.assertNotRegex(page, r'<link[^>]+href="(?!data:)')
        self.assertEqual(len(re.findall(r'<link rel="icon" [^>]*href="data:image/png;base64,', page)),
                         2)
        # The wasm gzip-compressed as base64, compiled from the page itself.
        wasm = re.search(r'var codeExtractorWasm = "([A-Za-z0-9+/=]+)";', page)
        self.assertIsNotNone(wasm)
        self.assertTrue(gzip.decompress(base64.b64decode(wasm[1])).startswith(b"\0asm"))
        self.assertIn("new WebAssembly.Module(", page)

    def test_third_party_notices_travel_with_the_page(self):
        notices = self.contents["THIRD-PARTY-NOTICES.txt"]
        self.assertTrue(notices.startswith(b"\xef\xbb\xbf"), "UTF-8 with a byte order mark")
        self.assertNotIn(b"\n", notices.replace(b"\r\n", b""), "every line ends in CRLF")
        self.assertIn("Emscripten", notices.decode("utf-8"))
        # The page alone carries its runtime's notice too, as a comment, for where it is put
        # without its zip.
        page = self.contents[PAGE].decode("utf-8")
        # The notices follow the character set's declaration, which a browser looks for only in
        # the page's first 1024 bytes (a server that names none leaves the page to it).
        self.assertIn(b'<meta charset="utf-8">', self.contents[PAGE][:1024])
        comment = re.search(r"<!--(.*?)-->", page, re.S)
        self.assertIsNotNone(comment)
        for part in ("The Emscripten Authors", "Permission is hereby granted", "musl"):
            self.assertIn(part, comment.group(1))

    def test_readme_is_bilingual(self):
        readme = self.contents["README.txt"]
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "UTF-8 with a byte order mark")
        self.assertNotIn(b"\n", readme.replace(b"\r\n", b""), "every line ends in CRLF")
        text = readme_text(readme)
        for part in ("中文", "English", PAGE, "Esc", "重新启动", "Start again"):
            self.assertIn(part, text)


if __name__ == "__main__":
    unittest.main()
