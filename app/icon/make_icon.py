#!/usr/bin/env python3
"""Generate DEFAULT_ICON.ico: 16x16, 32x32 and 48x48 images, 4-bit (16 colours), and the
same three images as PNG files for the Linux desktop (png/16.png, png/32.png, png/48.png) and as
bare 32-bit pixels for the Linux program's window (argb/16.argb, argb/32.argb, argb/48.argb).

The icon is a sheet of paper with a folded corner and a few coloured lines of
code, plus a magnifying glass in the lower right.  Everything is drawn
procedurally at each size, so the small image stays legible.

Usage: python3 make_icon.py [output.ico]   (default: DEFAULT_ICON.ico next to this script;
the PNG and pixel files go into png/ and argb/ beside the icon)
"""
import math
import os
import struct
import sys
import zlib

# Standard 16-colour VGA palette as (R, G, B).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)
CLEAR = None  # transparent pixel

# Code lines on the sheet, in 16-pixel design units: (indent, length, colour).
CODE_LINES = [(0, 5, BLUE), (1, 8, GREEN), (1, 8, RED), (2, 3, PURPLE), (0, 4, BLUE)]


def draw(n):
    """Return an n x n grid of palette indices (or CLEAR), row 0 at the top."""
    img = [[CLEAR] * n for _ in range(n)]
    k = n / 16.0  # one design unit in pixels

    def put(x, y, c):
        if 0 <= x < n and 0 <= y < n:
            img[y][x] = c

    # Paper: a rectangle whose top-right corner is folded over (a dog-ear).
    x0, y0, x1, y1 = round(1 * k), round(1 * k), round(12 * k) - 1, round(15 * k) - 1
    f = round(3 * k)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            diag = x - (x1 - f) - (y - y0)  # > 0: cut off, 0: fold line
            if diag > 0:
                continue
            flap = x >= x1 - f and y <= y0 + f
            edge = x in (x0, x1) or y in (y0, y1) or diag == 0
            edge = edge or (flap and (x == x1 - f or y == y0 + f))
            put(x, y, BLACK if edge else SILVER if flap else WHITE)

    # Code lines.
    t = n // 16
    for i, (indent, length, colour) in enumerate(CODE_LINES):
        y = y0 + round((3 + 2 * i) * k)
        xa = x0 + round((2 + indent) * k)
        xb = min(xa + round(length * k), x1 - round(1 * k))
        for dy in range(t):
            for x in range(xa, xb):
                put(x, y + dy, colour)

    # Magnifier: glass lens with a thick ring, and a handle to the corner.
    cx, cy, r = 10.5 * k, 9.5 * k, 3.3 * k
    ring = max(1.0, 0.8 * k)
    hx0, hy0 = cx + r * 0.6, cy + r * 0.6
    hx1, hy1 = n - 0.9 * k, n - 0.9 * k
    hw = 0.95 * k  # half width of the handle
    vx, vy = hx1 - hx0, hy1 - hy0
    for y in range(n):
        for x in range(n):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            u = max(0.0, min(1.0, ((px - hx0) * vx + (py - hy0) * vy) / (vx * vx + vy * vy)))
            h = math.hypot(px - hx0 - u * vx, py - hy0 - u * vy)
            if d > r and h <= hw:
                inner = h <= hw - 1 and u < 1.0
                put(x, y, MAROON if inner or n < 32 else BLACK)
            elif d <= r - ring:  # glass, with a white glint at the upper left
                angle = math.atan2(py - cy, px - cx)
                glint = d > r - ring - max(1.0, 0.8 * k) and -2.9 < angle < -1.5
                put(x, y, WHITE if glint else CYAN)
            elif d <= r:
                put(x, y, BLACK)
    return img


def bmp_entry(img):
    """Encode one image as BITMAPINFOHEADER + palette + XOR (4 bpp) + AND mask."""
    n = len(img)
    xor_row, and_row = (n * 4 + 31) // 32 * 4, (n + 31) // 32 * 4
    xor, mask = bytearray(), bytearray()
    for row in reversed(img):  # bottom-up
        pixels, bits = bytearray(xor_row), bytearray(and_row)
        for x, c in enumerate(row):
            pixels[x // 2] |= (c or 0) << (0 if x % 2 else 4)  # high nibble first
            if c is CLEAR:  # AND bit set: transparent
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += pixels
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


def png(img):
    """Encode one image as an 8-bit RGBA PNG, transparent where the icon is."""
    n = len(img)
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter: none
        for c in row:
            raw += bytes((0, 0, 0, 0)) if c is CLEAR else bytes((*PALETTE[c], 255))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def argb(img):
    """The pixels themselves, 32 bits each as 0xAARRGGBB in little-endian byte order (the
    toolkit's ARGB32 on x86), not premultiplied, transparent where the icon is."""
    raw = bytearray()
    for row in img:
        for c in row:
            raw += bytes((0, 0, 0, 0)) if c is CLEAR else bytes((*reversed(PALETTE[c]), 255))
    return bytes(raw)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "DEFAULT_ICON.ico")
    sizes = (16, 32, 48)
    png_dir = os.path.join(os.path.dirname(os.path.abspath(out)), "png")
    os.makedirs(png_dir, exist_ok=True)
    argb_dir = os.path.join(os.path.dirname(os.path.abspath(out)), "argb")
    os.makedirs(argb_dir, exist_ok=True)
    for n in sizes:
        with open(os.path.join(png_dir, f"{n}.png"), "wb") as fh:
            fh.write(png(draw(n)))
        with open(os.path.join(argb_dir, f"{n}.argb"), "wb") as fh:
            fh.write(argb(draw(n)))
    blobs = [bmp_entry(draw(n)) for n in sizes]
    data = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for n, blob in zip(sizes, blobs):
        data += struct.pack("<BBBBHHII", n, n, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    with open(out, "wb") as fh:
        fh.write(data + b"".join(blobs))
    print(f"wrote {out} ({len(data) + sum(map(len, blobs))} bytes)")


if __name__ == "__main__":
    main()
