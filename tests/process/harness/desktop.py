"""What a program finds on a user's desktop, less the window manager: a private X display, a
session bus and a runtime folder of its own, so nothing reaches or starts services outside."""
import os
import tempfile
from contextlib import ExitStack

from harness.display import VirtualDisplay
from harness.session_bus import SessionBus


class Desktop:
    def __init__(self):
        self._stack = ExitStack()
        self.display = None
        self.bus = None
        self.runtime_dir = None

    def __enter__(self):
        with ExitStack() as stack:
            self.runtime_dir = stack.enter_context(tempfile.TemporaryDirectory())
            os.chmod(self.runtime_dir, 0o700)
            self.display = stack.enter_context(VirtualDisplay())
            self.bus = stack.enter_context(SessionBus(self.display))
            self._stack = stack.pop_all()
        return self

    def __exit__(self, *exc):
        return self._stack.__exit__(*exc)

    def environment(self, **extra):
        return self.display.environment(DBUS_SESSION_BUS_ADDRESS=self.bus.address,
                                        XDG_RUNTIME_DIR=self.runtime_dir, **extra)
