"""A real window manager on a test's X display, with its stock configuration and none of the
user's, started and awaited until it manages the screen: openbox, or IceWM (which carries out
other programs' resize requests whatever the window's size hints say)."""
import subprocess
import tempfile

from harness.daemon import stop
from harness.waiting import wait_for
from harness.windows import Screen

START_TIMEOUT = 15


class WindowManager:
    COMMAND = []
    NAME = ""  # the start of the name it gives in _NET_SUPPORTING_WM_CHECK

    def __init__(self, display):
        self.display = display
        self.process = None
        self._config = None

    def __enter__(self):
        self._config = tempfile.TemporaryDirectory()
        env = self.display.environment(XDG_CONFIG_HOME=self._config.name,
                                       HOME=self._config.name)
        self.process = subprocess.Popen(self.COMMAND, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        screen = Screen(self.display.name)
        try:
            wait_for(lambda: self._managing(screen), START_TIMEOUT,
                     f"{self.COMMAND[0]} managing the screen")
            # Openbox names itself on the screen before its start is over, and what reaches it
            # until then stays unread until something more comes: a window mapped meanwhile
            # stayed unmapped for good (the plain Qt program's as ours, one start in ten on a
            # loaded machine). Once it answers a request, it handles the next as it comes.
            screen.window_manager_answers(START_TIMEOUT)
        except BaseException:
            self.__exit__()
            raise
        finally:
            screen.close()
        return self

    def __exit__(self, *exc):
        stop(self.process)
        self._config.cleanup()
        return False

    def _managing(self, screen):
        if self.process.poll() is not None:
            raise AssertionError(f"{self.COMMAND[0]} ended with status {self.process.returncode}")
        return (screen.window_manager_name() or "").startswith(self.NAME)


class Openbox(WindowManager):
    COMMAND = ["openbox", "--sm-disable"]
    NAME = "Openbox"


class IceWM(WindowManager):
    COMMAND = ["icewm"]
    NAME = "IceWM"
