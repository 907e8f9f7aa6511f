"""A Weston compositor of the test's own: a Wayland desktop, optionally with XWayland. On the
headless backend it has no input devices; on the X11 backend it runs as a window of the test's
X display, through which xdotool gives it a real pointer and keyboard."""
import os
import re
import subprocess
import tempfile

from harness.daemon import stop
from harness.waiting import wait_for

START_TIMEOUT = 20
XWAYLAND_LINE = re.compile(r"xserver listening on display (:\d+)")
# No panel: the whole output is free for windows, so a window as wide as the free room has only
# one place to go.
CONFIG = "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n"


class Weston:
    def __init__(self, runtime_dir, size=(1920, 1080), xwayland=False, x_display=None):
        """x_display: run on the X11 backend as a window of that VirtualDisplay; else headless."""
        self.runtime_dir = runtime_dir
        self.size = size
        self.xwayland = xwayland
        self.x_display = x_display
        self.process = None
        self.socket = None
        self.xwayland_display = None
        self._files = None

    def __enter__(self):
        self._files = tempfile.TemporaryDirectory()
        config = os.path.join(self._files.name, "weston.ini")
        with open(config, "w") as f:
            f.write(CONFIG)
        self.log = os.path.join(self._files.name, "weston.log")
        self.socket = f"wayland-test-{os.getpid()}-{id(self)}"
        backend = "x11-backend.so" if self.x_display else "headless-backend.so"
        argv = ["weston", f"--backend={backend}", f"--width={self.size[0]}",
                f"--height={self.size[1]}", f"--socket={self.socket}", f"--config={config}",
                f"--log={self.log}"]
        if self.xwayland:
            argv.append("--xwayland")
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "DISPLAY")}
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        if self.x_display:
            env["DISPLAY"] = self.x_display.name
        self.process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            socket_path = os.path.join(self.runtime_dir, self.socket)
            wait_for(lambda: self._alive() and os.path.exists(socket_path), START_TIMEOUT,
                     "the Weston socket")
            if self.xwayland:
                self.xwayland_display = wait_for(self._xwayland_name, START_TIMEOUT,
                                                 "XWayland's display")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        stop(self.process)
        self._files.cleanup()
        return False

    def _alive(self):
        if self.process.poll() is not None:
            raise AssertionError(f"weston ended with status {self.process.returncode}:\n"
                                 f"{self.log_text()}")
        return True

    def _xwayland_name(self):
        self._alive()
        match = XWAYLAND_LINE.search(self.log_text())
        return match.group(1) if match else None

    def log_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def environment(self, base, with_x, **extra):
        """base (a desktop's environment) moved onto this compositor: the Wayland socket, and
        XWayland's display when with_x, no X display otherwise."""
        env = dict(base)
        env.pop("DISPLAY", None)
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env["WAYLAND_DISPLAY"] = self.socket
        env["XDG_SESSION_TYPE"] = "wayland"
        if with_x:
            env["DISPLAY"] = self.xwayland_display
        env.update(extra)
        return env
