#!/usr/bin/python3
"""Saves the Linux program's client area to a PNG, as the program shows it on a private X display
with no window manager (so the window is its client area): the 669 by 206 pixels at its top
left, which are the Windows program's client area and what the web page shows.
  tests/web/linux_client_area.py build/linux/code-extractor OUT.png"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "process"))
sys.dont_write_bytecode = True

from harness.desktop import Desktop  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.waiting import wait_for  # noqa: E402
from harness.windows import Screen  # noqa: E402

CLIENT = (669, 206)
SETTLE = 1.5  # seconds for the window to finish drawing


def main():
    program, out = sys.argv[1:3]
    with Desktop() as desktop:
        screen = Screen(desktop.display.name)
        try:
            with Program([program], desktop.environment()) as running:
                window = wait_for(lambda: screen.mapped_windows(running.pid), 30,
                                  "the Linux program's window")[0]
                time.sleep(SETTLE)
                g = screen.outer_geometry(window)
                region = f"{CLIENT[0]}x{CLIENT[1]}+{g.x}+{g.y}"
                subprocess.run(["import", "-display", desktop.display.name, "-window", "root",
                                "-crop", region, "+repage", out], check=True, timeout=30)
        finally:
            screen.close()


if __name__ == "__main__":
    main()
