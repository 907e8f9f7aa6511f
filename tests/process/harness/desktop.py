"""What a program finds on a user's desktop: a private X display, a session bus and a runtime
folder of its own, so nothing reaches or starts services outside, and optionally a real window
manager ("openbox", "icewm"); without one the display is bare."""
import os
import tempfile
from contextlib import ExitStack

from harness.display import VirtualDisplay
from harness.session_bus import SessionBus
from harness.window_manager import IceWM, Openbox

WINDOW_MANAGERS = {"openbox": Openbox, "icewm": IceWM}


class Desktop:
    def __init__(self, window_manager=None, display=None):
        """display: the X server, a private Xvfb of one 1920x1080 monitor by default."""
        self.window_manager = window_manager
        self._server = display
        self._stack = ExitStack()
        self.display = None
        self.bus = None
        self.runtime_dir = None

    def __enter__(self):
        with ExitStack() as stack:
            self.runtime_dir = stack.enter_context(tempfile.TemporaryDirectory())
            os.chmod(self.runtime_dir, 0o700)
            self.display = stack.enter_context(self._server or VirtualDisplay())
            self.bus = stack.enter_context(SessionBus(self.display))
            if self.window_manager:
                stack.enter_context(WINDOW_MANAGERS[self.window_manager](self.display))
            self._stack = stack.pop_all()
        return self

    def __exit__(self, *exc):
        return self._stack.__exit__(*exc)

    def environment(self, **extra):
        return self.display.environment(DBUS_SESSION_BUS_ADDRESS=self.bus.address,
                                        XDG_RUNTIME_DIR=self.runtime_dir, **extra)
