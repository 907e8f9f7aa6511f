"""Bounded waiting: every wait in these tests ends, one way or the other."""
import time


class WaitTimeout(AssertionError):
    pass


def wait_for(probe, timeout, what, interval=0.02):
    """Calls probe() until it gives a true value and returns that value; fails after timeout
    seconds, naming what was awaited and the last value seen."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"timed out after {timeout} s waiting for {what} (last: {last!r})")
        time.sleep(interval)


def comes_within(probe, timeout, interval=0.02):
    """True once probe() gives a true value within timeout seconds, False when it does not."""
    try:
        wait_for(probe, timeout, "", interval)
        return True
    except WaitTimeout:
        return False


def stays(probe, duration, interval=0.02):
    """True when probe() keeps giving a true value for the whole duration."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not probe():
            return False
        time.sleep(interval)
    return bool(probe())
