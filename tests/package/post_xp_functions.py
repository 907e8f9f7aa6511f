#!/usr/bin/python3
"""Writes post_xp_functions.txt: the functions of the system DLLs the Windows program imports
that Windows XP SP3 does not have, taken from the mingw-w64 headers' version guards. The headers
are read twice through the cross compiler's preprocessor, once for Windows XP (_WIN32_WINNT
0x0501) and once for Windows 10; every function declared for import in the second and not in
the first is newer than XP.

    tests/package/post_xp_functions.py    # after an update of the mingw-w64 headers
"""
import os
import re
import subprocess
import sys

COMPILER = "i686-w64-mingw32-gcc-win32"
# The headers of the DLLs the program links: kernel32, user32, gdi32 (windows.h), comctl32 and
# shell32.
HEADERS = ("windows.h", "commctrl.h", "shellapi.h")
XP = ("0x0501", "0x05010300")
NEWEST = ("0x0A00", "0x0A00000C")
LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "post_xp_functions.txt")


def strip_attributes(text):
    """The text without __attribute__((...)) and __declspec(...), whose parentheses would be
    taken for a parameter list."""
    out = []
    i = 0
    for match in re.finditer(r"\b(__attribute__|__declspec)\s*\(", text):
        if match.start() < i:
            continue
        out.append(text[i:match.start()])
        depth = 0
        j = match.end() - 1
        while j < len(text):
            depth += {"(": 1, ")": -1}.get(text[j], 0)
            j += 1
            if depth == 0:
                break
        i = j
    out.append(text[i:])
    return "".join(out)


def imported_functions(version):
    """{function: header} for every function the headers declare for import at that version."""
    winnt, ntddi = version
    source = "".join(f"#include <{header}>\n" for header in HEADERS)
    text = subprocess.run(
        [COMPILER, "-E", "-x", "c", "-", f"-D_WIN32_WINNT={winnt}", f"-DWINVER={winnt}",
         f"-DNTDDI_VERSION={ntddi}", "-D_WIN32_IE=0x0A00"],
        input=source, check=True, capture_output=True, text=True).stdout
    functions = {}
    header = ""
    declaration = []
    for line in text.splitlines():
        marker = re.match(r'# \d+ "([^"]+)"', line)
        if marker:
            header = os.path.basename(marker.group(1))
            continue
        declaration.append(line)
        if ";" not in line and "{" not in line and "}" not in line:
            continue
        whole = " ".join(declaration)
        declaration = []
        for statement in re.split(r"[;{}]", whole):
            if "dllimport" not in statement:
                continue
            name = re.search(r"(\w+)\s*\(", strip_attributes(statement))
            if name:
                functions.setdefault(name.group(1), header)
    return functions


def main():
    old = imported_functions(XP)
    new = imported_functions(NEWEST)
    newer = sorted(((header, name) for name, header in new.items() if name not in old))
    with open(LIST, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Functions newer than Windows XP SP3 in the headers of the DLLs the Windows\n"
                  "# program imports, one a line after the header that declares them; written by\n"
                  "# post_xp_functions.py from the mingw-w64 headers' version guards.\n")
        shown = None
        for header, name in newer:
            if header != shown:
                out.write(f"# {header}\n")
                shown = header
            out.write(name + "\n")
    print(f"{len(newer)} functions newer than XP ({len(old)} in XP's headers) -> {LIST}")


if __name__ == "__main__":
    sys.exit(main())
