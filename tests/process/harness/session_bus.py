"""A D-Bus session bus of the caller's own, on one X display; services such as the accessibility
bus are started on demand by D-Bus activation and end with it."""
import os
import select
import subprocess

START_TIMEOUT = 15


class SessionBus:
    def __init__(self, display):
        self.display = display
        self.process = None
        self.address = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"],
            pass_fds=(write_end,), env=self.display.environment(), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            ready, _, _ = select.select([read_end], [], [], START_TIMEOUT)
            if not ready:
                raise AssertionError(f"dbus-daemon did not start within {START_TIMEOUT} s")
            self.address = os.read(read_end, 1024).decode().strip()
        except BaseException:
            self._stop()
            raise
        finally:
            os.close(read_end)
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _stop(self):
        # The accessibility bus launcher ends, with its own bus and registry, when this bus goes.
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)
