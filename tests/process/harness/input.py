"""Real keyboard and mouse input through the XTEST extension (xdotool), as a user gives it."""
import os
import subprocess

TIMEOUT = 10


def xdotool(display, *args):
    subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=display.name),
                   check=True, timeout=TIMEOUT, stdout=subprocess.DEVNULL)


def press(display, window_id, *keys):
    """Gives the window the keyboard focus (there is no window manager to do it), then presses
    the keys one after the other."""
    xdotool(display, "windowfocus", "--sync", window_id)
    xdotool(display, "key", *keys)


def click(display, x, y):
    """Moves the pointer to the screen point and clicks the left button."""
    xdotool(display, "mousemove", "--sync", x, y)
    xdotool(display, "click", 1)


def activate(display, window_id, managed):
    """Makes the window the active one as a user's switch does: through the window manager when
    there is one (_NET_ACTIVE_WINDOW), else by giving it the keyboard focus."""
    if managed:
        xdotool(display, "windowactivate", "--sync", window_id)
    else:
        xdotool(display, "windowfocus", "--sync", window_id)
