#!/usr/bin/python3
"""The Linux packages as a user gets them, and the tree `cmake --install --strip` makes: what
they hold and where, a stripped program, a manual page that renders cleanly, a changelog for the
package's version, a .deb that lintian accepts, a desktop entry and AppStream metadata that pass
their validators and agree with the files and the running window, and that the program run from
the unpacked tree opens its window in its own folder and ends with status 0 on Escape."""
import gzip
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
from packages import (VERSION, deb_field, files_under, install_tree, make_packages,  # noqa: E402
                      png_size, section_names, unpack_deb, unpack_tgz)

APP_ID = os.environ["APP_ID"]
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
DOC = "share/doc/code-extractor"
MAN_PAGE = "share/man/man1/code-extractor.1.gz"
SCREENSHOT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "docs", "screenshot.png")
EXPECTED_FILES = {
    "bin/code-extractor",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    *(f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES),
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    f"{DOC}/copyright",
    f"{DOC}/changelog.gz",
    MAN_PAGE,
}
# lintian tags (any of error, warning, info, pedantic and experimental) the .deb may carry, each
# with the reason. None: every tag it shows is a fault to fix.
ALLOWED_LINTIAN_TAGS = set()
# appstreamcli's issues the metainfo may carry, each with the reason. The component ID is the
# forum's host reversed (the validator knows no ".example" top-level domain) with the capitals
# it has always had; the desktop entry's and the icons' names and what software centres know
# the program by hang on it, so it stays.
ALLOWED_APPSTREAM_ISSUES = {"cid-maybe-not-rdns", "cid-contains-uppercase-letter"}
SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"
TOOL_TIMEOUT = 120


def run_tool(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=TOOL_TIMEOUT,
                          env=dict(os.environ, LC_ALL="C.UTF-8"), **kwargs)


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
            "cmake --install --strip": install_tree(os.path.join(cls.work.name, "install")),
        }

    def test_package_names(self):
        self.assertEqual(os.path.basename(self.deb), f"code-extractor_{VERSION}_amd64.deb")
        self.assertEqual(os.path.basename(self.tgz),
                         f"code-extractor-{VERSION}-linux-x86_64.tar.gz")

    def test_one_version_in_the_package_its_texts_and_the_title(self):
        self.assertEqual(deb_field(self.deb, "Version"), VERSION)
        major_minor = ".".join(VERSION.split(".")[:2])
        self.assertIn(f"（版本：{major_minor}）", TITLE)
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                metainfo = ElementTree.parse(
                    os.path.join(root, f"share/metainfo/{APP_ID}.metainfo.xml")).getroot()
                self.assertEqual([r.get("version") for r in metainfo.findall("releases/release")],
                                 [VERSION])
                with gzip.open(os.path.join(root, MAN_PAGE), "rt") as man_page:
                    self.assertIn(f' "code-extractor {VERSION}" ', man_page.readline())

    def test_deb_depends_on_the_linked_libraries_the_built_against_qt_and_a_cjk_font(self):
        self.assertEqual(deb_field(self.deb, "Package"), "code-extractor")
        depends = [d.strip() for d in deb_field(self.deb, "Depends").split(",")]
        self.assertIn("fonts-wqy-microhei | fonts-noto-cjk", depends)
        # The toolkit this machine has, whose platform interface the program was built against:
        # the upstream part of its Debian version ("6.4.2" of "6.4.2+dfsg-10").
        qt = run_tool(["dpkg-query", "-W", "-f", "${Version}", "libqt6core6"])
        self.assertEqual(qt.returncode, 0, qt.stderr)
        upstream = re.match(r"(?:\d+:)?([\d.]+)", qt.stdout).group(1)
        self.assertIn(f"qt6-base-abi (= {upstream})", depends)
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
                svg = ElementTree.parse(
                    os.path.join(root, f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"))
                self.assertEqual(svg.getroot().tag, f"{SVG_NAMESPACE}svg")

    def test_program_is_stripped_of_symbols_and_compiler_notes(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                sections = section_names(os.path.join(root, "bin/code-extractor"))
                self.assertIn(".text", sections)
                self.assertFalse({".symtab", ".debug_info", ".comment"} & sections, sections)

    def test_manual_page_renders_without_warnings(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                run = run_tool(["man", "--warnings", "-l", os.path.join(root, MAN_PAGE)],
                               stdin=subprocess.DEVNULL)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stderr, "")
                self.assertRegex(run.stdout, r"(?m)^NAME\n\s+code-extractor - ")

    def test_changelog_names_the_packaged_version(self):
        version = deb_field(self.deb, "Version")
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                with gzip.open(os.path.join(root, f"{DOC}/changelog.gz"), "rt") as changelog:
                    self.assertTrue(changelog.readline().startswith(
                        f"code-extractor ({version}) "))

    def test_copyright_carries_the_third_party_notices(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                with open(os.path.join(root, f"{DOC}/copyright"), encoding="utf-8") as copyright:
                    text = copyright.read()
                header = text.split("\n\n", 1)[0]
                self.assertIn("\nComment:\n", header)
                for part in ("libstdc++", "GCC RUNTIME LIBRARY EXCEPTION", "Emscripten"):
                    self.assertIn(part, header)
                # Each continuation line of the field starts with a blank; none is empty.
                comment = header.split("\nComment:\n", 1)[1]
                self.assertTrue(all(line.startswith(" ") and line.strip()
                                    for line in comment.split("\n")))

    def test_lintian_accepts_the_deb(self):
        run = run_tool(["lintian", "--pedantic", "--display-info", "--display-experimental",
                        "--fail-on", "none", self.deb])
        self.assertEqual(run.returncode, 0, f"{run.stdout}{run.stderr}")
        # "X: package: tag [details]", one line each.
        lines = re.findall(r"(?m)^[EWIPX]: .*$", run.stdout)
        tags = re.findall(r"(?m)^[EWIPX]: [^:\s]+: ([\w.-]+)", run.stdout)
        self.assertEqual(len(tags), len(lines), run.stdout)
        self.assertLessEqual(set(tags), ALLOWED_LINTIAN_TAGS, run.stdout)

    def test_desktop_entry_and_metainfo_are_valid_and_name_the_packaged_files(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                desktop = os.path.join(root, f"share/applications/{APP_ID}.desktop")
                metainfo = os.path.join(root, f"share/metainfo/{APP_ID}.metainfo.xml")
                run = run_tool(["desktop-file-validate", desktop])
                self.assertEqual((run.returncode, run.stdout), (0, ""), run.stderr)
                run = run_tool(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo])
                self.assertEqual(run.returncode, 0, f"{run.stdout}{run.stderr}")
                issues = re.findall(r"(?m)^[EWIP]: \S+ ([\w-]+)", run.stdout)
                self.assertTrue(re.search(r"(?m)^. Validation was successful", run.stdout),
                                run.stdout)
                self.assertLessEqual(set(issues), ALLOWED_APPSTREAM_ISSUES, run.stdout)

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
                homepage = component.findtext("url[@type='homepage']")
                self.assertRegex(homepage, r"^https://[\w.-]+/$")
                screenshot = component.find("screenshots/screenshot[@type='default']")
                self.assertTrue(screenshot.findtext("caption"))
                self.assertTrue(screenshot.findtext("image").startswith(homepage))
                # Software centres lay the page out by the declared size before the image loads.
                image = screenshot.find("image")
                declared = (int(image.get("width")), int(image.get("height")))
                self.assertEqual(declared, png_size(SCREENSHOT))

    def test_unpacked_program_opens_in_its_own_folder_and_ends_on_escape(self):
        for kind, root in self.roots.items():
            with self.subTest(package=kind):
                program_path = os.path.join(root, "bin", "code-extractor")
                elsewhere = self.enterContext(tempfile.TemporaryDirectory())
                program = self.enterContext(
                    Program([program_path], self.desktop.environment(), cwd=elsewhere))
                window = self.window_of(program)
                self.assertEqual(self.screen.title(window), TITLE)
                # The desktop ties the window to its entry by the class of WM_CLASS.
                entry = desktop_entry(
                    os.path.join(root, f"share/applications/{APP_ID}.desktop"))
                _, wm_class = self.screen.window(window).get_wm_class()
                self.assertEqual(wm_class, entry["StartupWMClass"])
                self.assertEqual(os.path.realpath(program.cwd()),
                                 os.path.realpath(os.path.dirname(program_path)))
                press(self.display, window, "Escape")
                self.assert_exits(program, 0)


if __name__ == "__main__":
    unittest.main()
