#!/usr/bin/python3
"""Saves the Linux program's client area to a PNG, as the program shows it on a private X display
with no window manager (so the window is its client area): the 669 by 206 pixels at its top
left, which are the Windows program's client area and what the web page shows.
  tests/web/linux_client_area.py build/linux/code-extractor OUT.png"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "process"))
sys.dont_write_bytecode = True

from harness.desktop import Desktop  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.screenshot import capture  # noqa: E402
from harness.waiting import wait_for  # noqa: E402
from harness.windows import Geometry, Screen  # noqa: E402

CLIENT = (669, 206)
DARK = 128  # the display's root is black; the window's face is light
PAINT_TIMEOUT = 30


def drawn(display, out, place):
    """The client area once the program has drawn it: the window's face, the strip below the
    controls, is light (the root shows black there before), and a second picture is the same as
    the first, so no drawing was under way between the two."""
    previous = None

    def probe():
        nonlocal previous
        picture = capture(display, out, place)
        face = [(x, picture.height - 2) for x in (1, picture.width // 2, picture.width - 2)]
        light = all(picture.luminance(x, y) > DARK for x, y in face)
        same = previous is not None and picture.rgb == previous.rgb
        previous = picture if light else None
        return light and same

    wait_for(probe, PAINT_TIMEOUT, "the Linux program's client area to be drawn", interval=0.1)


def main():
    program, out = sys.argv[1:3]
    with Desktop() as desktop:
        screen = Screen(desktop.display.name)
        try:
            with Program([program], desktop.environment()) as running:
                window = wait_for(lambda: screen.mapped_windows(running.pid), 30,
                                  "the Linux program's window")[0]
                g = screen.outer_geometry(window)
                drawn(desktop.display, out, Geometry(g.x, g.y, *CLIENT))
        finally:
            screen.close()


if __name__ == "__main__":
    main()
