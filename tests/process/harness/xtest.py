"""Keyboard and mouse input through the XTEST extension straight from python-xlib: the same input
path as xdotool, without a process per key, for tests that give thousands of them."""
import Xlib.display
from Xlib import X, XK
from Xlib.ext import xtest

from harness.ping import Pinger

TYPING_KEYS = 16  # the most different characters one type() call can hold
ANSWER_TIMEOUT = 10


class Input:
    def __init__(self, display_name, window=None):
        """window: the program's window that type() types for; keys and clicks need none."""
        self.display = Xlib.display.Display(display_name)
        self._saved_keys = None
        self._keys = {}
        self._window = window
        self._pinger = Pinger(display_name) if window is not None else None

    def close(self):
        if self._saved_keys is not None:
            first, saved = self._saved_keys
            self.display.change_keyboard_mapping(first, [tuple(keys) for keys in saved])
            self.display.sync()
        if self._pinger is not None:
            self._pinger.close()
        self.display.close()

    def _keycode(self, name):
        """The key of a named symbol on the keyboard as it was, never one of the typing keys."""
        keysym = XK.string_to_keysym(name)
        if keysym not in self._keys:
            info = self.display.display.info
            last = info.max_keycode - TYPING_KEYS
            mapping = self.display.get_keyboard_mapping(info.min_keycode,
                                                        last - info.min_keycode + 1)
            codes = [info.min_keycode + i for i, syms in enumerate(mapping) if keysym in syms[:2]]
            if not codes:
                raise ValueError(f"no key for {name}")
            self._keys[keysym] = codes[0]
        return self._keys[keysym]

    def key(self, name, *modifiers):
        """Presses the modifiers in order, the key, then lets go of all of them: "Tab",
        ("a", "Control_L")."""
        codes = [self._keycode(m) for m in modifiers] + [self._keycode(name)]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def type(self, text):
        """Types the text, each character on a key of its own: the last keys of the keyboard
        (which no test presses by name) are given the characters' symbols first, all at once, and
        the keys go once the program has answered a ping after that change, so that it hears of
        one keyboard change before the keys rather than of one per character while keys are
        still on their way. close() gives the keys back their own."""
        if self._pinger is None:
            raise ValueError("typing needs the program's window")
        characters = list(dict.fromkeys(text))
        if len(characters) > TYPING_KEYS:
            raise ValueError(f"{len(characters)} different characters, {TYPING_KEYS} keys")
        last = self.display.display.info.max_keycode
        first = last - TYPING_KEYS + 1
        if self._saved_keys is None:
            self._saved_keys = (first, self.display.get_keyboard_mapping(first, TYPING_KEYS))
        width = len(self._saved_keys[1][0])
        key_of = {}
        for index, character in enumerate(characters):
            point = ord(character)
            latin = 0x20 <= point <= 0x7E or 0xA0 <= point <= 0xFF
            keysym = point if latin else 0x01000000 + point
            self.display.change_keyboard_mapping(first + index, [(keysym,) * width])
            key_of[character] = first + index
        self.display.sync()
        if self._pinger.answer_time(self._window, ANSWER_TIMEOUT) is None:
            raise AssertionError(f"the program does not answer a ping within {ANSWER_TIMEOUT} s")
        for character in text:
            xtest.fake_input(self.display, X.KeyPress, key_of[character])
            xtest.fake_input(self.display, X.KeyRelease, key_of[character])
        self.display.sync()

    def click(self, x, y, button=1):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, button)
        xtest.fake_input(self.display, X.ButtonRelease, button)
        self.display.sync()

    def focus(self):
        """The id of the window with the keyboard focus."""
        focus = self.display.get_input_focus().focus
        return focus if isinstance(focus, int) else focus.id

    def describe(self, window_id):
        """A window's id with its name and class, its override-redirect flag and map state, for
        failure messages."""
        if window_id in (X.NONE, X.PointerRoot):
            return {X.NONE: "None", X.PointerRoot: "PointerRoot"}[window_id]
        try:
            window = self.display.create_resource_object("window", window_id)
            attributes = window.get_attributes()
            return (f"0x{window_id:x} name={window.get_wm_name()!r} class={window.get_wm_class()!r}"
                    f" override_redirect={attributes.override_redirect}"
                    f" map_state={attributes.map_state}"
                    f" parent=0x{window.query_tree().parent.id:x}")
        except Exception as error:  # gone meanwhile
            return f"0x{window_id:x} ({error})"

    def popup_places(self, pid):
        """(x, y, width, height) on the screen of each of the process's popups."""
        places = []
        for window_id in self.popups(pid):
            try:
                g = self.display.create_resource_object("window", window_id).get_geometry()
            except Exception:  # gone meanwhile
                continue
            places.append((g.x, g.y, g.width, g.height))
        return places

    def popups(self, pid):
        """The process's mapped override-redirect windows (menus), by _NET_WM_PID."""
        atom = self.display.intern_atom("_NET_WM_PID")
        found = []
        for top in self.display.screen().root.query_tree().children:
            try:
                attributes = top.get_attributes()
                if attributes.map_state != X.IsViewable or not attributes.override_redirect:
                    continue
                prop = top.get_full_property(atom, X.AnyPropertyType)
            except Exception:  # gone meanwhile
                continue
            if prop is not None and prop.value and prop.value[0] == pid:
                found.append(top.id)
        return found
