"""A D-Bus session bus of the caller's own, on one X display; services such as the accessibility
bus are started on demand by D-Bus activation and end with it."""
from harness.daemon import start_reporting, stop

START_TIMEOUT = 15


class SessionBus:
    def __init__(self, display):
        self.display = display
        self.process = None
        self.address = None

    def __enter__(self):
        self.process, self.address = start_reporting(
            lambda fd: ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                        f"--print-address={fd}"],
            self.display.environment(), START_TIMEOUT, "dbus-daemon")
        return self

    def __exit__(self, *exc):
        # The accessibility bus launcher ends, with its own bus and registry, when this bus goes.
        stop(self.process)
        return False
