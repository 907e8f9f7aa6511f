#!/usr/bin/python3
"""Writes runtime/gbk_user_defined_table.h: the two-byte codes of GBK's user-defined areas
and the private-use characters that code page 936 gives them, as runs of consecutive codes.

The C library's GBK converter knows none of these codes; the Windows program decodes them
through code page 936. The table is read from Wine's copy of that code page (package wine),
so run this only to make the header anew:  scripts/gbk_user_defined_table.py > FILE
"""
import struct
import sys

CODE_PAGE = "/usr/share/wine/nls/c_936.nls"


def private_use_codes(path):
    words = open(path, "rb").read()
    w = struct.unpack(f"<{len(words) // 2}H", words[: len(words) // 2 * 2])
    at = w[0]  # header size in words; the single-byte table follows one word later
    at += 1 + 256
    if w[at]:  # a glyph table
        at += 256
    at += 1
    if not w[at]:  # the flag of the two-byte tables
        sys.exit("the code page has no two-byte table")
    offsets = at + 1
    codes = {}
    for lead in range(0x81, 0xFF):
        if not w[offsets + lead]:
            continue
        row = offsets + w[offsets + lead]
        for trail in range(0x40, 0xFF):
            unicode = w[row + trail]
            if 0xE000 <= unicode <= 0xF8FF:
                codes[(lead << 8) | trail] = unicode
    return codes


def runs(codes):
    out = []
    for code in sorted(codes):
        unicode = codes[code]
        if out and out[-1][1] + 1 == code and out[-1][2] + code - out[-1][0] == unicode \
                and out[-1][0] >> 8 == code >> 8:
            out[-1][1] = code
        else:
            out.append([code, code, unicode])
    return out


def main():
    codes = private_use_codes(CODE_PAGE)
    print("// Made by scripts/gbk_user_defined_table.py from code page 936; do not edit.")
    print(f"// {len(codes)} two-byte codes of GBK's user-defined areas and their private-use")
    print("// characters, as runs of consecutive codes within one lead byte.")
    print("#pragma once\n")
    print("#include <array>")
    print("#include <cstdint>\n")
    print("namespace runtime {\n")
    print("// Codes `first` to `last` (one lead byte) stand for consecutive characters from `unicode` on.")
    print("struct UserDefinedRun {")
    print("  std::uint16_t first;")
    print("  std::uint16_t last;")
    print("  char16_t unicode;")
    print("};\n")
    table = runs(codes)
    print(f"inline constexpr std::array<UserDefinedRun, {len(table)}> kUserDefinedRuns{{{{")
    for first, last, unicode in table:
        print(f"    {{0x{first:04X}, 0x{last:04X}, 0x{unicode:04X}}},")
    print("}};\n")
    print("}  // namespace runtime")


if __name__ == "__main__":
    main()
