"""The program's accessible tree as a screen reader reads it, over the accessibility bus that
the test's own session bus starts on demand (D-Bus activation of at-spi-bus-launcher)."""
import os
import warnings

from harness.waiting import wait_for

START_TIMEOUT = 15


def connect(display, bus):
    """pyatspi, talking to the accessibility bus of this display and session. Imported here: the
    library settles on a bus when it is first loaded."""
    os.environ["DISPLAY"] = display.name
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
    # pyatspi still calls deprecated GObject functions; that is not the program's fault.
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    warnings.filterwarnings("ignore", category=ImportWarning)
    import pyatspi
    return pyatspi


def application(pyatspi, pid, timeout=START_TIMEOUT):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for(find, timeout, f"the accessible application of pid {pid}", interval=0.1)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def extents(pyatspi, node):
    """(x, y, width, height) on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)
