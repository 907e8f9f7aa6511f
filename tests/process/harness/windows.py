"""Top-level windows as the X server holds them, read and addressed through Xlib. On a bare
display every top-level window is a child of the root window; a window manager reparents each
into a frame of its own, a child of the root."""
import os
import subprocess
import time
from dataclasses import dataclass

import Xlib.display
import Xlib.error
from Xlib import X, Xatom
from Xlib.protocol import event as xevent

from harness.waiting import WaitTimeout, comes_within, wait_for


@dataclass(frozen=True)
class Geometry:
    x: int
    y: int
    width: int
    height: int


class Screen:
    def __init__(self, display_name):
        self.display = Xlib.display.Display(display_name)
        self.root = self.display.screen().root
        self._atoms = {}
        self._probe = None

    def close(self):
        self.display.close()

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.display.intern_atom(name)
        return self._atoms[name]

    def size(self):
        screen = self.display.screen()
        return screen.width_in_pixels, screen.height_in_pixels

    def mapped_windows(self, pid=None):
        """Ids of the mapped top-level client windows, in stacking order (a window manager's
        frames stand for the clients they hold); only those of `pid` if given."""
        found = []
        managed = self.window_manager_name() is not None
        for top in self.root.query_tree().children:
            try:
                if top.get_attributes().map_state != X.IsViewable:
                    continue
                window = self._client_in(top) if managed else top
                if window is None or (pid is not None and self.pid(window.id) != pid):
                    continue
            except Xlib.error.XError:
                continue  # gone meanwhile
            found.append(window.id)
        return found

    def _client_in(self, top, depth=3):
        """The client window in a window manager's frame, which may nest it in windows of its
        own: the one that carries WM_STATE; None for the window manager's own windows."""
        wm_state = self.atom("WM_STATE")
        if top.get_full_property(wm_state, wm_state) is not None:
            return top
        if depth == 0:
            return None
        for child in top.query_tree().children:
            found = self._client_in(child, depth - 1)
            if found is not None:
                return found
        return None

    def describe_windows(self, pid):
        """Every window of `pid` down to a frame's client, with its parent, map state, WM_STATE
        and place, and the window manager's name: for the message of a window that did not
        appear."""
        lines = [f"window manager: {self.window_manager_name()!r}"]
        wm_state = self.atom("WM_STATE")

        def walk(window, parent, depth):
            try:
                if self.pid(window.id) == pid:
                    attributes = window.get_attributes()
                    g = window.get_geometry()
                    state = window.get_full_property(wm_state, wm_state)
                    lines.append(f"0x{window.id:x} in 0x{parent:x}: map_state "
                                 f"{attributes.map_state}, override_redirect "
                                 f"{attributes.override_redirect}, WM_STATE "
                                 f"{list(state.value) if state else None}, "
                                 f"{g.width}x{g.height}+{g.x}+{g.y}")
                if depth:
                    for child in window.query_tree().children:
                        walk(child, window.id, depth - 1)
            except Xlib.error.XError:
                pass  # gone meanwhile
        walk(self.root, X.NONE, 3)
        return "\n".join(lines)

    def window_manager_name(self):
        """_NET_WM_NAME of the window manager that says it manages the screen, or None."""
        check = self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW)
        if not check:
            return None
        try:
            return self.title(check.value[0])
        except Xlib.error.XError:
            return None

    def window_manager_answers(self, timeout, again_after=0.1):
        """Returns once the window manager answers a request for frame extents, asking again
        every `again_after` seconds: a window manager still starting leaves a request unread
        until another arrives."""
        deadline = time.monotonic() + timeout
        self._request_frame_extents()
        while not comes_within(self._frame_extents_answered, again_after, interval=0.005):
            if time.monotonic() >= deadline:
                raise WaitTimeout(f"no answer from the window manager within {timeout} s")
            self._request_frame_extents()

    def window_manager_round_trip(self, timeout):
        """Returns once the window manager has handled what reached it before: it handles its
        events in order, and answers a request for the frame extents of a window of ours (EWMH)
        by setting them on it. At once where no window manager runs."""
        if self.window_manager_name() is None:
            return
        self._request_frame_extents()
        wait_for(self._frame_extents_answered, timeout,
                 "the window manager's answer to a request for frame extents", interval=0.005)

    def _request_frame_extents(self):
        if self._probe is None:
            # Never mapped. Openbox answers only for a window with a type, as it would manage.
            self._probe = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            self._probe.change_property(self.atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                                        [self.atom("_NET_WM_WINDOW_TYPE_NORMAL")])
        self._probe.delete_property(self.atom("_NET_FRAME_EXTENTS"))
        self.send_client_message(self._probe.id, "_NET_REQUEST_FRAME_EXTENTS", [])

    def _frame_extents_answered(self):
        extents = self.atom("_NET_FRAME_EXTENTS")
        return self._probe.get_full_property(extents, X.AnyPropertyType) is not None

    def frame_geometry(self, window_id):
        """The outer rectangle as the user sees it: the window manager's frame around the
        client, or the window itself on a bare display."""
        window = self.window(window_id)
        while True:
            parent = window.query_tree().parent
            if parent.id == self.root.id:
                return self.outer_geometry(window.id)
            window = parent

    def frame_extents(self, window_id):
        """_NET_FRAME_EXTENTS (left, right, top, bottom); zeros when no window manager set it."""
        values = self._cardinals(window_id, "_NET_FRAME_EXTENTS")
        return tuple(values) if len(values) == 4 else (0, 0, 0, 0)

    def states(self, window_id):
        """The names in the window's _NET_WM_STATE."""
        prop = self.window(window_id).get_full_property(self.atom("_NET_WM_STATE"), Xatom.ATOM)
        return [self.display.get_atom_name(a) for a in prop.value] if prop else []

    def active_window(self):
        values = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        return values.value[0] if values and len(values.value) else None

    def send_client_message(self, window_id, name, values):
        """A client message to the root window about window_id, as pagers and tools send them
        to the window manager (EWMH)."""
        window = self.window(window_id)
        message = xevent.ClientMessage(window=window, client_type=self.atom(name),
                                       data=(32, (list(values) + [0] * 5)[:5]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.display.flush()

    def window(self, window_id):
        return self.display.create_resource_object("window", window_id)

    def is_mapped(self, window_id):
        try:
            return self.window(window_id).get_attributes().map_state == X.IsViewable
        except Xlib.error.XError:
            return False

    def _cardinals(self, window_id, name):
        prop = self.window(window_id).get_full_property(self.atom(name), Xatom.CARDINAL)
        return list(prop.value) if prop else []

    def pid(self, window_id):
        values = self._cardinals(window_id, "_NET_WM_PID")
        return values[0] if values else None

    def title(self, window_id):
        """_NET_WM_NAME as text; None when the window has none."""
        prop = self.window(window_id).get_full_property(self.atom("_NET_WM_NAME"),
                                                        self.atom("UTF8_STRING"))
        return prop.value.decode("utf-8") if prop else None

    def window_types(self, window_id):
        prop = self.window(window_id).get_full_property(self.atom("_NET_WM_WINDOW_TYPE"),
                                                        Xatom.ATOM)
        return [self.display.get_atom_name(a) for a in prop.value] if prop else []

    def outer_geometry(self, window_id):
        """Position on the screen and size including the border."""
        window = self.window(window_id)
        g = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return Geometry(-origin.x - g.border_width, -origin.y - g.border_width,
                        g.width + 2 * g.border_width, g.height + 2 * g.border_width)

    def size_hints(self, window_id):
        return self.window(window_id).get_wm_normal_hints()

    def icon_sizes(self, window_id):
        """(width, height) of every image in _NET_WM_ICON."""
        values = self._cardinals(window_id, "_NET_WM_ICON")
        sizes, i = [], 0
        while i + 2 <= len(values):
            width, height = values[i], values[i + 1]
            sizes.append((width, height))
            i += 2 + width * height
        return sizes

    def request_close(self, window_id):
        """Sends WM_DELETE_WINDOW as a window manager does when the close button is pressed."""
        window = self.window(window_id)
        message = xevent.ClientMessage(
            window=window, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()


class MapLog:
    """Every top-level window mapped on the screen from its creation on."""

    def __init__(self, screen):
        self.screen = screen
        self.mapped = []
        screen.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        screen.display.sync()

    def update(self):
        display = self.screen.display
        display.sync()
        while display.pending_events():
            event = display.next_event()
            if event.type == X.MapNotify and event.window.id not in self.mapped:
                self.mapped.append(event.window.id)
        return self.mapped


def legacy_title(display, window_id, locale="C.UTF-8", encoding="utf-8", **environment):
    """WM_NAME, stored as COMPOUND_TEXT, as a program in `locale` reads it: xprop turns it into
    text of the locale's encoding."""
    env = dict(os.environ, DISPLAY=display.name, LC_ALL=locale, **environment)
    out = subprocess.run(["xprop", "-id", str(window_id), "WM_NAME"], check=True, timeout=10,
                         env=env, stdout=subprocess.PIPE).stdout.decode(encoding)
    _, _, value = out.partition(" = ")
    value = value.strip()
    return value[1:-1] if value.startswith('"') and value.endswith('"') else None
