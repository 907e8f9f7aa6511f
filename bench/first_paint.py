"""One start of a program on an otherwise empty X screen: the time from exec until its window
shows content, and the program's peak resident memory by then.

"Shows content" is the same test for every program: some pixel of a mapped top-level window
differs from the root window's black (the display runs with -br). Windows whose background is
left to the program stay black until its first frame lands."""
import os
import signal
import subprocess
import time
from dataclasses import dataclass

import Xlib.error
from Xlib import X

import harness.windows

POLL = 0.002


@dataclass(frozen=True)
class Start:
    seconds: float
    peak_rss_kib: int


class Screen(harness.windows.Screen):
    """The test harness's view of the X screen, with the benchmark's measure of "painted"."""

    def painted(self):
        for window_id in self.mapped_windows():
            window = self.window(window_id)
            try:
                geometry = window.get_geometry()
                image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                         0xFFFFFFFF)
            except Xlib.error.XError:
                continue  # gone meanwhile
            if image.data.count(0) != len(image.data):
                return True
        return False

    def wait_until_empty(self, timeout):
        deadline = time.monotonic() + timeout
        while self.mapped_windows():
            if time.monotonic() > deadline:
                raise RuntimeError("windows of the previous start are still shown")
            time.sleep(POLL)


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for pid {pid}")


def measure(screen, argv, env, timeout):
    """Starts argv, waits for its first painted window, reads its peak memory and ends it."""
    screen.wait_until_empty(timeout)
    started = time.perf_counter()
    process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ended = False
    try:
        deadline = started + timeout
        while not screen.painted():
            if os.waitpid(process.pid, os.WNOHANG)[0] != 0:
                ended = True
                raise RuntimeError(f"{argv[0]} ended before showing a window")
            if time.perf_counter() > deadline:
                raise RuntimeError(f"{argv[0]} showed no painted window within {timeout} s")
            time.sleep(POLL)
        seconds = time.perf_counter() - started
        return Start(seconds, peak_rss_kib(process.pid))
    finally:
        if not ended:
            process.send_signal(signal.SIGKILL)
            os.waitpid(process.pid, 0)
        process.returncode = -1  # reaped here, not by Popen
