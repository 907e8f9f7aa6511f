#!/usr/bin/env python3
"""Generate the program's icon in every form it ships in, all drawn from one design:

- DEFAULT_ICON.ico, for the Windows program: 32-bit images (alpha for transparency) at 16, 20,
  24, 32, 40, 48 and 64 pixels, for every scaling from 100 to 200 % and Explorer's views, a
  256-pixel PNG image for its largest views, and the 16, 32 and 48 pixel images in 16 colours
  for displays of 16 colours;
- argb/16.argb, argb/32.argb, argb/48.argb: the same three images as bare 32-bit pixels for the
  Linux program's window;
- png/<n>.png for n in 16, 24, 32, 48, 64, 128 and 256, and icon.svg, for the Linux desktop.

The icon is a sheet of paper with a folded corner and a few coloured lines of
code, plus a magnifying glass in the lower right.  Everything is drawn
procedurally at each size, so the small image stays legible; the SVG draws the
same shapes as vectors.

Usage: python3 make_icon.py [output.ico]   (default: DEFAULT_ICON.ico next to this script;
the PNG and pixel files go into png/ and argb/ beside the icon, icon.svg next to it)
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

# The design, in 16-pixel units. The sheet: left, top, right and bottom edges, and the size of
# its folded corner.
PAPER = (1, 1, 12, 15)
FOLD = 3
# Code lines on the sheet: (indent, length, colour); the first starts 3 units below the top of
# the sheet and 2 in from its left, each next one 2 units lower.
CODE_LINES = [(0, 5, BLUE), (1, 8, GREEN), (1, 8, RED), (2, 3, PURPLE), (0, 4, BLUE)]
# The magnifier: the lens's centre and outer radius, the ring's width, how far the handle's end
# stays from the corner, the handle's half width, and the glint's arc (radians, y downwards).
LENS = (10.5, 9.5, 3.3)
RING = 0.8
HANDLE_INSET = 0.9
HANDLE_HALF_WIDTH = 0.95
GLINT = (-2.9, -1.5)
# Outlines are one pixel wide up to 48 pixels, then grow with the size (half a unit).
OUTLINE = 0.5

PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_SIZES = (16, 32, 48)  # the Linux window's pixels, and the .ico's 16-colour images
ICO_TRUE_COLOUR_SIZES = (16, 20, 24, 32, 40, 48, 64)
ICO_PNG_SIZE = 256


def draw(n):
    """Return an n x n grid of palette indices (or CLEAR), row 0 at the top."""
    img = [[CLEAR] * n for _ in range(n)]
    k = n / 16.0  # one design unit in pixels
    e = max(1, int(OUTLINE * k))  # outline width in pixels

    def put(x, y, c):
        if 0 <= x < n and 0 <= y < n:
            img[y][x] = c

    # Paper: a rectangle whose top-right corner is folded over (a dog-ear).
    left, top, right, bottom = PAPER
    x0, y0, x1, y1 = round(left * k), round(top * k), round(right * k) - 1, round(bottom * k) - 1
    f = round(FOLD * k)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            diag = x - (x1 - f) - (y - y0)  # > 0: cut off, 0: fold line
            if diag > 0:
                continue
            flap = x >= x1 - f and y <= y0 + f
            edge = min(x - x0, x1 - x, y - y0, y1 - y, -diag) < e
            edge = edge or (flap and (x - (x1 - f) < e or y0 + f - y < e))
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
    cx, cy, r = LENS[0] * k, LENS[1] * k, LENS[2] * k
    ring = max(1.0, RING * k)
    hx0, hy0 = cx + r * 0.6, cy + r * 0.6
    hx1, hy1 = n - HANDLE_INSET * k, n - HANDLE_INSET * k
    hw = HANDLE_HALF_WIDTH * k
    vx, vy = hx1 - hx0, hy1 - hy0
    for y in range(n):
        for x in range(n):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            u = max(0.0, min(1.0, ((px - hx0) * vx + (py - hy0) * vy) / (vx * vx + vy * vy)))
            h = math.hypot(px - hx0 - u * vx, py - hy0 - u * vy)
            if d > r and h <= hw:
                inner = h <= hw - e and u < 1.0
                put(x, y, MAROON if inner or n < 32 else BLACK)
            elif d <= r - ring:  # glass, with a white glint at the upper left
                angle = math.atan2(py - cy, px - cx)
                glint = d > r - ring - max(1.0, RING * k) and GLINT[0] < angle < GLINT[1]
                put(x, y, WHITE if glint else CYAN)
            elif d <= r:
                put(x, y, BLACK)
    return img


def svg():
    """The same design as a scalable image, in design units: outlines half a unit wide."""
    def colour(c):
        return "#%02X%02X%02X" % PALETTE[c]

    def num(v):
        return f"{v:.3f}".rstrip("0").rstrip(".")

    left, top, right, bottom = PAPER
    h = OUTLINE / 2  # outlines are drawn inside the shapes' edges
    sheet = [(left + h, top + h), (right - FOLD, top + h), (right - h, top + FOLD),
             (right - h, bottom - h), (left + h, bottom - h)]
    flap = [(right - FOLD + h, top + h), (right - FOLD + h, top + FOLD - h),
            (right - h, top + FOLD - h)]
    shapes = [
        f'<polygon points="{" ".join(f"{num(x)},{num(y)}" for x, y in sheet)}" '
        f'fill="{colour(WHITE)}" stroke="{colour(BLACK)}" stroke-width="{num(OUTLINE)}" '
        'stroke-miterlimit="2"/>',
        f'<polygon points="{" ".join(f"{num(x)},{num(y)}" for x, y in flap)}" '
        f'fill="{colour(SILVER)}" stroke="{colour(BLACK)}" stroke-width="{num(OUTLINE)}" '
        'stroke-miterlimit="2"/>',
    ]
    for i, (indent, length, c) in enumerate(CODE_LINES):
        x = left + 2 + indent
        width = min(x + length, right - 1) - x
        shapes.append(f'<rect x="{num(x)}" y="{num(top + 3 + 2 * i)}" width="{num(width)}" '
                      f'height="1" fill="{colour(c)}"/>')

    cx, cy, r = LENS
    hx0, hy0, hx1 = cx + r * 0.6, cy + r * 0.6, 16 - HANDLE_INSET
    handle = f'x1="{num(hx0)}" y1="{num(hy0)}" x2="{num(hx1)}" y2="{num(hx1)}"'
    shapes += [
        f'<line {handle} stroke="{colour(BLACK)}" stroke-width="{num(2 * HANDLE_HALF_WIDTH)}" '
        'stroke-linecap="round"/>',
        f'<line {handle} stroke="{colour(MAROON)}" '
        f'stroke-width="{num(2 * HANDLE_HALF_WIDTH - 2 * OUTLINE)}" stroke-linecap="round"/>',
        f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r - RING / 2)}" fill="{colour(CYAN)}" '
        f'stroke="{colour(BLACK)}" stroke-width="{num(RING)}"/>',
    ]
    glint_r = r - RING - RING / 2  # the middle of the glint's band inside the ring
    (sx, sy), (ex, ey) = ((cx + glint_r * math.cos(a), cy + glint_r * math.sin(a)) for a in GLINT)
    shapes.append(f'<path d="M {num(sx)} {num(sy)} A {num(glint_r)} {num(glint_r)} 0 0 1 '
                  f'{num(ex)} {num(ey)}" fill="none" stroke="{colour(WHITE)}" '
                  f'stroke-width="{num(RING)}"/>')
    body = "".join(f"  {shape}\n" for shape in shapes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            f'viewBox="0 0 16 16">\n{body}</svg>\n')


def and_mask(img):
    """The AND mask, bottom-up: a set bit is a transparent pixel."""
    n = len(img)
    and_row = (n + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(img):
        bits = bytearray(and_row)
        for x, c in enumerate(row):
            if c is CLEAR:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return bytes(mask)


def bmp_entry_32(img):
    """Encode one image as BITMAPINFOHEADER + XOR (32 bpp, BGRA, bottom-up) + AND mask."""
    n = len(img)
    xor = bytearray()
    for row in reversed(img):
        for c in row:
            xor += bytes((0, 0, 0, 0)) if c is CLEAR else bytes((*reversed(PALETTE[c]), 255))
    mask = and_mask(img)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + mask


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
    out_dir = os.path.dirname(os.path.abspath(out))
    png_dir = os.path.join(out_dir, "png")
    os.makedirs(png_dir, exist_ok=True)
    argb_dir = os.path.join(out_dir, "argb")
    os.makedirs(argb_dir, exist_ok=True)
    for n in PNG_SIZES:
        with open(os.path.join(png_dir, f"{n}.png"), "wb") as fh:
            fh.write(png(draw(n)))
    for n in WINDOW_SIZES:
        with open(os.path.join(argb_dir, f"{n}.argb"), "wb") as fh:
            fh.write(argb(draw(n)))
    with open(os.path.join(out_dir, "icon.svg"), "w", encoding="utf-8") as fh:
        fh.write(svg())
    # (size, colours in the palette, bits per pixel, image); 256 is written as 0.
    images = ([(n, 16, 4, bmp_entry(draw(n))) for n in WINDOW_SIZES]
              + [(n, 0, 32, bmp_entry_32(draw(n))) for n in ICO_TRUE_COLOUR_SIZES]
              + [(ICO_PNG_SIZE, 0, 32, png(draw(ICO_PNG_SIZE)))])
    blobs = [blob for *_, blob in images]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, colours, bits, blob in images:
        data += struct.pack("<BBBBHHII", n % 256, n % 256, colours, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    with open(out, "wb") as fh:
        fh.write(data + b"".join(blobs))
    print(f"wrote {out} ({len(data) + sum(map(len, blobs))} bytes)")


if __name__ == "__main__":
    main()
