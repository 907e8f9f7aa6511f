"""One start of a program on an otherwise empty X screen: the time from exec until its window
shows its first frame, the CPU the program used up to then, the CPU it uses while left alone
afterwards, and its peak resident memory.

The meter watches the window's pixels through the X server's DAMAGE extension: it hears of
every top-level window as it is mapped and of every drawing into it, and looks at the drawn
pixels. "First frame" is the same test for every program: some pixel of a mapped top-level
window differs from the root window's black (the display runs with -br). Nothing polls the
screen, so the meter costs the measured program no CPU while it waits."""
import os
import select
import signal
import subprocess
import time
from dataclasses import dataclass

import Xlib.display
import Xlib.error
from Xlib import X
from Xlib.ext import damage

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


@dataclass(frozen=True)
class Start:
    seconds: float  # exec to the first frame
    cpu_ms: float  # the program's CPU (all threads, user and system) up to the first frame
    idle_cpu_ms: float  # its CPU over the idle period after the first frame
    peak_rss_kib: int  # VmHWM at the end of the idle period


def cpu_ms(pid):
    """User and system CPU of every thread of `pid`, in milliseconds.

    Summed from each thread's scheduler statistics (nanoseconds); /proc/PID/stat's utime and
    stime count in clock ticks, 10 ms here, too coarse for starts of 20 to 60 ms. A thread that
    has already ended is counted from the process's own utime and stime instead."""
    total_ns = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as stats:
                total_ns += int(stats.read().split()[0])
    except (FileNotFoundError, ProcessLookupError):
        pass
    ticks_ms = stat_cpu_ms(pid)
    return max(total_ns / 1e6, ticks_ms)


def stat_cpu_ms(pid):
    """utime + stime of the whole process (ended threads included), in milliseconds."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / TICKS_PER_SECOND


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for pid {pid}")


class Screen:
    """The X screen as the meter sees it: top-level windows as they are mapped, drawing into
    them as it lands."""

    def __init__(self, display_name):
        self.display = Xlib.display.Display(display_name)
        if not self.display.has_extension("DAMAGE"):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self._damage_event = self.display.extension_event.DamageNotify

    def close(self):
        self.display.close()

    def mapped_windows(self):
        found = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
            except Xlib.error.XError:
                continue  # gone meanwhile
        return found

    def wait_until_empty(self, timeout):
        deadline = time.monotonic() + timeout
        while self.mapped_windows():
            if time.monotonic() > deadline:
                raise RuntimeError("windows of the previous start are still shown")
            time.sleep(0.005)
        self._forget()

    def _forget(self):
        # Damage objects go with their windows; what is left is news of windows now gone.
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()

    def _painted(self, window, x, y, width, height):
        try:
            image = window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        except Xlib.error.XError:
            return False  # gone or unmapped meanwhile
        return image.data.count(0) != len(image.data)

    def _watch(self, window):
        """Follows drawing into a newly mapped window; true if it already shows a frame."""
        try:
            window.damage_create(damage.DamageReportRawRectangles)
            geometry = window.get_geometry()
        except Xlib.error.XError:
            return False
        return self._painted(window, 0, 0, geometry.width, geometry.height)

    def _event_shows_frame(self, event):
        if event.type == X.MapNotify:
            return self._watch(event.window)
        if event.type == self._damage_event:
            area = event.area
            if area.width == 0 or area.height == 0:
                return False
            window = self.display.create_resource_object("window", event.drawable.id)
            return self._painted(window, area.x, area.y, area.width, area.height)
        return False

    def wait_for_frame(self, alive, deadline):
        """Waits until a mapped top-level window shows a frame; gives the time it was seen.
        `alive()` is asked while waiting; its false ends the wait with an error."""
        fd = self.display.fileno()
        while True:
            while self.display.pending_events():
                if self._event_shows_frame(self.display.next_event()):
                    return time.perf_counter()
            if not alive():
                raise RuntimeError("the program ended before showing a window")
            if time.perf_counter() > deadline:
                raise RuntimeError("the program showed no painted window in time")
            select.select([fd], [], [], 0.01)


def measure(screen, argv, env, timeout, idle_seconds):
    """Starts argv, waits for its first frame, leaves it alone for `idle_seconds`, reads its
    CPU and memory, and ends it."""
    screen.wait_until_empty(timeout)
    started = time.perf_counter()
    process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ended = False

    def alive():
        nonlocal ended
        ended = ended or os.waitpid(process.pid, os.WNOHANG)[0] != 0
        return not ended

    try:
        seen = screen.wait_for_frame(alive, started + timeout)
        at_frame = cpu_ms(process.pid)
        time.sleep(idle_seconds)
        after_idle = cpu_ms(process.pid)
        if not alive():
            raise RuntimeError(f"{argv[0]} ended while left alone")
        return Start(seen - started, at_frame, after_idle - at_frame, peak_rss_kib(process.pid))
    except RuntimeError as error:
        raise RuntimeError(f"{argv[0]}: {error}") from None
    finally:
        if not ended:
            process.send_signal(signal.SIGKILL)
            os.waitpid(process.pid, 0)
        process.returncode = -1  # reaped here, not by Popen
