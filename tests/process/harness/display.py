"""A private Xvfb screen for one test, on a display number the server picks itself."""
import os

from harness.daemon import start_reporting, stop

SCREEN = "1920x1080x24"


class VirtualDisplay:
    def __init__(self, screen=SCREEN, start_timeout=15):
        self.screen = screen
        self.start_timeout = start_timeout
        self.process = None
        self.name = None

    def __enter__(self):
        # -displayfd lets the server take the first free number and report it once it listens,
        # so tests running side by side never race for a display.
        self.process, number = start_reporting(
            lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", self.screen,
                        "-nolisten", "tcp", "-br"],
            None, self.start_timeout, "Xvfb")
        self.name = f":{number}"
        return self

    def __exit__(self, *exc):
        stop(self.process)
        return False

    def environment(self, **extra):
        """The environment for a program on this display: X only, no other session leaking in."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY")}
        env["DISPLAY"] = self.name
        env.update(extra)
        return env
