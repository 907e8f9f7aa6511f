#!/usr/bin/python3
"""The Linux packages as a user gets them: what the .deb and the .tar.gz hold and where, that
the desktop entry and the AppStream metadata pass their validators and agree with the files,
and that the program run from the unpacked package opens its window in its own folder and
ends with status 0 on Escape."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "process"))
sys.dont_write_bytecode = True

from harness.input import press  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.session import TITLE, DisplayTestCase  # noqa: E402
from packages import (deb_field, files_under, make_packages, png_size, unpack_deb,  # noqa: E402
                      unpack_tgz)

APP_ID = os.environ["APP_ID"]
ICON_SIZES = (16, 32, 48)
EXPECTED_FILES = {
    "bin/code-extractor",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    *(f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES),
}
VALIDATE_TIMEOUT = 60


def desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    entry, group = {}, None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key.strip()] = value.strip()
    return entry


class LinuxPackages(DisplayTestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.work.cleanup)
        made = make_packages(os.path.join(cls.work.name, "out"), ["DEB", "TGZ"])
        debs = [p for p in made if p.endswith(".deb")]
        tgzs = [p for p in made if p.endswith(".tar.gz")]
        assert len(debs) == 1 and len(tgzs) == 1, f"packages made: {made}"
        cls.deb = debs[0]
        cls.tgz = tgzs[0]
        cls.roots = {
            "deb": unpack_deb(cls.deb, os.path.join(cls.work.name, "deb")),
            "tar.gz": unpack_tgz(cls.tgz, os.path.join(cls.work.name, "tgz")),
        }

    def test_package_names(self):
        self.assertRegex(os.path.basename(self.deb), r"^code-extractor_\d+\.\d+\.\d+_amd64\.deb$")
        self.assertRegex(os.path.basename(self.tgz),
                         r"^code-extractor-\d+\.\d+\.\d+-linux-x86_64\.tar\.gz$")

    def test_deb_depends_on_the_linked_libraries_and_a_cjk_font(self):
        self.assertEqual(deb_field(self.deb, "Package"), "code-extractor")
        depends = [d.strip() for d in deb_field(self.deb, "Depends").split(",")]
        self.assertIn("fonts-wqy-microhei | fonts-noto-cjk", depends)
        names = {re.match(r"[\w.+-]+", d).group(0) for d in depends}
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libstdc++6"):
            self.assertIn(library, names)

    def test_files_are_where_they_belong(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                self.assertEqual(files_under(root), EXPECTED_FILES)
                self.assertTrue(os.access(os.path.join(root, "bin/code-extractor"), os.X_OK))
                for n in ICON_SIZES:
                    icon = os.path.join(root, f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png")
                    self.assertEqual(png_size(icon), (n, n), icon)

    def test_desktop_entry_and_metainfo_are_valid_and_name_the_packaged_files(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                desktop = os.path.join(root, f"share/applications/{APP_ID}.desktop")
                metainfo = os.path.join(root, f"share/metainfo/{APP_ID}.metainfo.xml")
                checks = (["desktop-file-validate", desktop],
                          ["appstreamcli", "validate", "--no-net", metainfo])
                for check in checks:
                    run = subprocess.run(check, capture_output=True, text=True,
                                         timeout=VALIDATE_TIMEOUT)
                    self.assertEqual(run.returncode, 0, f"{check}:\n{run.stdout}{run.stderr}")

                entry = desktop_entry(desktop)
                for key in ("Name", "Name[zh_CN]", "Comment", "Categories"):
                    self.assertTrue(entry.get(key), f"{key} is missing or empty")
                self.assertEqual(entry.get("Icon"), APP_ID)
                self.assertEqual(entry.get("Exec", "").split()[0], "code-extractor")

                component = ElementTree.parse(metainfo).getroot()
                self.assertEqual(component.findtext("id"), APP_ID)
                self.assertEqual(component.findtext("launchable[@type='desktop-id']"),
                                 os.path.basename(desktop))
                self.assertEqual(component.findtext("provides/binary"), "code-extractor")

    def test_unpacked_program_opens_in_its_own_folder_and_ends_on_escape(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                program_path = os.path.join(root, "bin", "code-extractor")
                elsewhere = self.enterContext(tempfile.TemporaryDirectory())
                program = self.enterContext(
                    Program([program_path], self.desktop.environment(), cwd=elsewhere))
                window = self.window_of(program)
                self.assertEqual(self.screen.title(window), TITLE)
                self.assertEqual(os.path.realpath(program.cwd()),
                                 os.path.realpath(os.path.dirname(program_path)))
                press(self.display, window, "Escape")
                self.assert_exits(program, 0)


if __name__ == "__main__":
    unittest.main()
