"""An X server with several RandR monitors: Xorg on its dummy video driver, which offers sixteen
outputs, placed and made primary with xrandr as a user's display settings would. Xvfb's RandR
has one monitor only."""
import os
import subprocess
import tempfile

from harness.daemon import start_reporting, stop
from harness.display import VirtualDisplay

CONFIG = """\
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4096 2048
  EndSubSection
EndSection
"""


class DummyDisplay(VirtualDisplay):
    """monitors: (width, height, x, y) per output, the first one primary."""

    def __init__(self, monitors, start_timeout=30):
        super().__init__(start_timeout=start_timeout)
        self.monitors = monitors
        self._files = None

    def __enter__(self):
        self._files = tempfile.TemporaryDirectory()
        config = os.path.join(self._files.name, "xorg.conf")
        with open(config, "w") as f:
            f.write(CONFIG)
        log = os.path.join(self._files.name, "xorg.log")
        try:
            self.process, number = start_reporting(
                lambda fd: ["Xorg", "-displayfd", str(fd), "-config", config, "-logfile", log,
                            "-nolisten", "tcp", "-noreset", "-novtswitch", "-sharevts", "-br"],
                None, self.start_timeout, "Xorg with the dummy driver")
            self.name = f":{number}"
            self._place_outputs()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        stop(self.process)
        self._files.cleanup()
        return False

    def _place_outputs(self):
        command = ["xrandr"]
        for index, (width, height, x, y) in enumerate(self.monitors):
            output = f"DUMMY{index}"
            mode = f"{width}x{height}"
            if index > 0:
                self._xrandr("--addmode", output, mode)
            command += ["--output", output, "--mode", mode, "--pos", f"{x}x{y}"]
            if index == 0:
                command.append("--primary")
        self._xrandr(*command[1:])

    def _xrandr(self, *args):
        subprocess.run(["xrandr", *args], check=True, timeout=15,
                       env=dict(os.environ, DISPLAY=self.name), stdout=subprocess.DEVNULL)
