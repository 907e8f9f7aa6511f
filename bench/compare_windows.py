#!/usr/bin/python3
"""Shows two programs' windows one after the other on the same Xvfb and compares them pixel by
pixel: the window's whole image (with no window manager, the client area; under Wine, frame and
caption too), saved as PNG under build/bench-shots/. Prints how many pixels differ and where.
  bench/compare_windows.py build/linux/code-extractor build/linux/bench/plain_qt_window
  bench/win32/bench_wine.sh compare     (the Windows program and the plain Win32 window, under
                                        Wine in the project's prefix)"""
import argparse
import os
import struct
import subprocess
import sys
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "process"))
sys.dont_write_bytecode = True

from Xlib import X  # noqa: E402

from first_paint import Screen  # noqa: E402
from harness.desktop import Desktop  # noqa: E402

SETTLE = 1.5  # seconds for the window to finish drawing


def grab(screen, argv, env):
    """(width, height, BGRX bytes) of the program's window once it has settled."""
    screen.wait_until_empty(30)
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        screen.wait_for_frame(lambda: process.poll() is None, time.perf_counter() + 30)
        time.sleep(SETTLE)
        window = max(screen.mapped_windows(),
                     key=lambda w: w.get_geometry().width * w.get_geometry().height)
        g = window.get_geometry()
        image = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        return g.width, g.height, image.data
    finally:
        process.kill()
        process.wait()


def write_png(path, width, height, bgrx):
    rows = b"".join(b"\0" + bytes(v for p in range(width) for v in (
        bgrx[(y * width + p) * 4 + 2], bgrx[(y * width + p) * 4 + 1], bgrx[(y * width + p) * 4]))
        for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8,
                                                                  2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def differing(first, second):
    (w, h, a), (w2, h2, b) = first, second
    if (w, h) != (w2, h2):
        return None
    return [(i % w, i // w) for i in range(w * h) if a[4 * i:4 * i + 3] != b[4 * i:4 * i + 3]]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--wine", action="store_true")
    parser.add_argument("first")
    parser.add_argument("second")
    args = parser.parse_args()
    out = os.path.join(ROOT, "build", "bench-shots")
    os.makedirs(out, exist_ok=True)
    with Desktop() as desktop:
        env = desktop.environment()
        screen = Screen(desktop.display.name)
        shots = []
        for program in (args.first, args.second):
            shots.append(grab(screen, (["wine"] if args.wine else []) + [program], env))
            name = os.path.splitext(os.path.basename(program))[0]
            write_png(os.path.join(out, name + ".png"), *shots[-1])
        screen.close()
    diff = differing(*shots)
    if diff is None:
        print(f"sizes differ: {shots[0][:2]} and {shots[1][:2]}")
        return 1
    print(f"{shots[0][0]}x{shots[0][1]}: {len(diff)} pixels differ (PNGs in {out})")
    if diff:
        xs, ys = [p[0] for p in diff], [p[1] for p in diff]
        print(f"  within x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")
        rows = sorted({y for y in ys})
        print(f"  rows: {rows[:40]}{' ...' if len(rows) > 40 else ''}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
