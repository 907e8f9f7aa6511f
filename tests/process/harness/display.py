"""A private Xvfb screen for one test, on a display number the server picks itself."""
import os
import select
import subprocess

SCREEN = "1920x1080x24"


class VirtualDisplay:
    def __init__(self, screen=SCREEN, start_timeout=15):
        self.screen = screen
        self.start_timeout = start_timeout
        self.process = None
        self.name = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        # -displayfd lets the server take the first free number and report it once it listens,
        # so tests running side by side never race for a display.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten",
             "tcp", "-br"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            number = self._read_number(read_end)
        except BaseException:
            self._stop()
            raise
        finally:
            os.close(read_end)
        self.name = f":{number}"
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _read_number(self, fd):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], self.start_timeout)
            if not ready:
                raise AssertionError(f"Xvfb did not start within {self.start_timeout} s")
            chunk = os.read(fd, 16)
            if not chunk:
                raise AssertionError(f"Xvfb ended at start (status {self.process.poll()})")
            text += chunk
        return int(text)

    def _stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)

    def environment(self, **extra):
        """The environment for a program on this display: X only, no other session leaking in."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY")}
        env["DISPLAY"] = self.name
        env.update(extra)
        return env
