#!/usr/bin/python3
"""Seeded random user actions on the real program under a window manager, through XTEST: clicks
anywhere in the client area, Tab, Shift+Tab, Space, Enter, F1, Alt with letters, Ctrl+A/C/V/X/Z,
Home/End, arrows, Delete, typing CJK, emoji and right-to-left text, context menus and large
pastes. Along the way a button click must write its exact hint text and typed text must read back
exactly (through AT-SPI), and the program must never end: Escape and Alt+F4, which close it by
design, are never given. Prints memory (VmRSS) at the start and after 2,000, 5,000 and every
10,000 actions. SOAK_ACTIONS (default 300) and SOAK_SEED (default 1) set the run;
scripts/soak.sh linux runs the long one."""
import os
import random
import sys
import unittest

from harness import accessibility
from harness.hint_texts import expected_texts
from harness.layout import BUTTONS, DISPLAY_BOX
from harness.session import DisplayTestCase
from harness.waiting import comes_within, wait_for
from harness.xtest import Input

FREE_BOX = (384, 72, 288, 80)  # 编辑框2: left, top, width, height in the client area
CHECK_TIMEOUT = 10
ATTEMPTS = 3
MENU_WAIT = 0.3  # how long an action that may open or close a menu waits for it
MENU_TIMEOUT = 3  # how long an action that must open a menu waits for it
LINE_LIMIT = 131072  # the most characters a box holds: a paste that would go past it is refused
SAMPLES_AT = (2000, 5000)
LETTERS = "abcdefghijklmnopqrstuvwxyz"


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError(f"no VmRSS for pid {pid}")


class SoakTest(DisplayTestCase):
    WINDOW_MANAGER = "openbox"

    def setUp(self):
        super().setUp()
        self.actions = int(os.environ.get("SOAK_ACTIONS", "300"))
        self.random = random.Random(int(os.environ.get("SOAK_SEED", "1")))
        self.pyatspi = accessibility.connect(self.display, self.desktop.bus)
        self.program = self.start_program(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        window = self.window_of(self.program)
        self.window = window
        client = self.client_area(window)
        self.origin = (client.x, client.y)
        self.input = Input(self.display.name, window)
        self.addCleanup(self.input.close)
        self.hints = expected_texts()
        (self.display_box, self.free_box), self.box_nodes = self.boxes()
        self.free_box_node = self.box_nodes[1]
        self.recent = []
        self.retried = 0
        self.checks = {"button": 0, "typed": 0}
        self.past_limit = False

    def boxes(self):
        pyatspi = self.pyatspi
        app = accessibility.application(pyatspi, self.program.pid)
        wanted = [self.on_screen(*DISPLAY_BOX), self.on_screen(*FREE_BOX)]

        def find():
            found = {}
            for node in accessibility.descendants(app):
                if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                    place = accessibility.extents(pyatspi, node)
                    if place in wanted:
                        found[wanted.index(place)] = node
            return (found[0], found[1]) if len(found) == 2 else None
        display_box, free_box = wait_for(find, 15, "both edit boxes in the accessible tree",
                                         interval=0.1)
        return (display_box.queryText(), free_box.queryText()), (display_box, free_box)

    def on_screen(self, left, top, width, height):
        return (self.origin[0] + left, self.origin[1] + top, width, height)

    def centre(self, left, top, width, height):
        x, y, _, _ = self.on_screen(left, top, width, height)
        return x + width // 2, y + height // 2

    def note_retry(self, what):
        self.retried += 1
        print(f"tried again: {what}; last actions: {' '.join(self.recent)}", file=sys.stderr,
              flush=True)

    def fail_with(self, what):
        self.fail(f"{what}\nlast actions: {' '.join(self.recent)}\nstderr:\n"
                  f"{self.program.stderr()[-4000:]}")

    # The checks.

    def close_menus(self):
        """A click on the display box's left end closes a menu; never Escape, which would close
        the window should the menu have gone first. Then waits for the keyboard focus to be
        back with the window: keys given before the window manager has given it back are lost."""
        for _ in range(20):
            places = self.input.popup_places(self.program.pid)
            if not places:
                break
            # A point of the client area no menu covers: a click on the menu would pick an item
            # or open a submenu.
            x, y = next(((x, y) for x, y in self.quiet_points()
                         if not any(px <= x < px + w and py <= y < py + h
                                    for px, py, w, h in places)), self.quiet_points()[0])
            self.input.click(x, y)
            comes_within(lambda: not self.input.popups(self.program.pid), MENU_WAIT)
        else:
            self.fail_with("a menu does not close")
        # Seen once on a heavily loaded machine: the focus not back within the wait. A click on
        # the window then gives it back, as a user's would, and the retry names where the focus
        # was; a window that will not take the focus even then fails.
        for _ in range(ATTEMPTS):
            if comes_within(lambda: self.input.focus() == self.window, CHECK_TIMEOUT):
                return
            self.note_retry("the keyboard focus was not back with the window but with "
                            f"{self.input.describe(self.input.focus())}")
            self.input.click(*self.quiet_points()[0])
        self.fail_with("the keyboard focus does not come back to the window: it is with "
                       f"{self.input.describe(self.input.focus())}")

    def expect_menu(self):
        """Waits a moment for a menu the last action may have opened: one that opens only after
        the next action has looked for menus would take that action's click."""
        comes_within(lambda: self.input.popups(self.program.pid), MENU_WAIT)

    def focused(self, node):
        """Whether the control has the focus now, asked of the program rather than of the
        accessibility library's copy, which news of a change reaches later."""
        node.clearCache()
        return node.getState().contains(self.pyatspi.STATE_FOCUSED)

    def shift_f10(self):
        """Shift+F10 must open the context menu of the edit box that has the focus, and opens
        none on a button. A box that shows no menu is asked again; one that never does fails."""
        for _ in range(ATTEMPTS):
            self.close_menus()
            self.settle(self.window)  # the focus where the keys given so far have put it
            in_box = any(self.focused(node) for node in self.box_nodes)
            self.input.key("F10", "Shift_L")
            if not in_box:
                self.expect_menu()
                return
            if comes_within(lambda: self.input.popups(self.program.pid), MENU_TIMEOUT):
                return
            self.note_retry("Shift+F10 in an edit box opened no menu")
        self.fail_with("Shift+F10 in an edit box opened no menu")

    def click_free_box(self):
        """Clicks the free box and waits until it has the keyboard focus; False when it does not
        get it (a menu that opened late took the click). Keys can overtake a click, which the
        window manager sees first and passes on later: keys given before the box has the focus
        would reach the control that had it."""
        self.input.click(*self.centre(*FREE_BOX))
        self.settle(self.window)  # the click taken in, also where the box had the focus already
        return comes_within(lambda: self.focused(self.free_box_node), CHECK_TIMEOUT)

    def quiet_points(self):
        """Points where a click closes a menu and clicks nothing: the ends of the display box."""
        x, y = self.origin
        return [(x + 4, y + 16), (x + 668, y + 16), (x + 4, y + 4)]

    @staticmethod
    def text_of(box):
        return box.getText(0, -1)

    def click_button_and_check(self):
        button = self.random.choice(BUTTONS)
        expected = self.hints[button.name]
        # Input is taken when the program gets to it: a menu that opens from earlier input takes
        # the click, which is then tried again; a wrong text from the button comes every time.
        for _ in range(ATTEMPTS):
            self.close_menus()
            self.input.click(*self.centre(button.left, button.top, button.width, button.height))
            if comes_within(lambda: self.text_of(self.display_box) == expected, CHECK_TIMEOUT):
                self.checks["button"] += 1
                return
            self.note_retry(f"{button.name} did not write its text")
        self.fail_with(f"a click on {button.name} left the display box with "
                       f"{self.text_of(self.display_box)[:200]!r}")

    def type_and_check(self):
        text = self.random_text(10)
        for _ in range(ATTEMPTS):
            self.close_menus()
            if not self.click_free_box():
                self.note_retry("a click did not give the free box the focus")
                continue
            self.input.key("a", "Control_L")
            self.input.type(text)
            if comes_within(lambda: self.text_of(self.free_box) == text, CHECK_TIMEOUT):
                self.checks["typed"] += 1
                return
            self.note_retry(f"typed {text!r}, read back {self.text_of(self.free_box)[:40]!r}")
        self.fail_with(f"typed {text!r}, the box reads {self.text_of(self.free_box)[:200]!r}")

    # The actions.

    def random_text(self, most):
        pools = [
            lambda: chr(self.random.randrange(0x61, 0x7B)),      # Latin letters
            lambda: chr(self.random.randrange(0x4E00, 0x9FA6)),  # CJK
            lambda: chr(self.random.randrange(0x1F600, 0x1F650)),  # emoji
            lambda: chr(self.random.randrange(0x05D0, 0x05EB)),  # Hebrew
            lambda: chr(self.random.randrange(0x0627, 0x064B)),  # Arabic
            lambda: chr(self.random.randrange(0x21, 0x7F)),      # ASCII punctuation and digits
        ]
        return "".join(self.random.choice(pools)() for _ in range(self.random.randint(1, most)))

    def click_anywhere(self, button):
        x, y, width, height = self.on_screen(0, 0, *self.client_size)
        self.input.click(x + self.random.randrange(width), y + self.random.randrange(height),
                         button)

    def paste(self):
        """Copies the free box's text and pastes it at its end: the text doubles each time. Once
        a doubling would go past the box's limit, one such paste is given (and refused) and the
        next starts again from an empty box."""
        self.close_menus()
        if not self.click_free_box():
            return
        if self.free_box.characterCount * 2 > LINE_LIMIT:
            self.past_limit = not self.past_limit
            if not self.past_limit:
                self.input.key("a", "Control_L")
                self.input.key("Delete")
        self.input.key("a", "Control_L")
        self.input.key("c", "Control_L")
        self.input.key("End")
        self.input.key("v", "Control_L")

    def menu_pick(self):
        if self.input.popups(self.program.pid):
            for _ in range(self.random.randint(1, 6)):
                self.input.key("Down")
            self.input.key("Return")

    def action_table(self):
        key = self.input.key
        return [
            ("click", 12, lambda: self.click_anywhere(1)),
            ("right-click", 4, lambda: (self.click_anywhere(3), self.expect_menu())),
            ("button", 6, self.click_button_and_check),
            ("type-check", 4, self.type_and_check),
            ("type", 5, lambda: self.input.type(self.random_text(6))),
            ("tab", 5, lambda: key("Tab")),
            ("shift-tab", 3, lambda: key("Tab", "Shift_L")),
            ("space", 4, lambda: key("space")),
            ("enter", 3, lambda: key("Return")),
            ("f1", 2, lambda: key("F1")),
            ("alt-letter", 3, lambda: key(self.random.choice(LETTERS), "Alt_L")),
            ("ctrl-a", 2, lambda: key("a", "Control_L")),
            ("ctrl-c", 2, lambda: key("c", "Control_L")),
            ("ctrl-v", 2, lambda: key("v", "Control_L")),
            ("ctrl-x", 2, lambda: key("x", "Control_L")),
            ("ctrl-z", 2, lambda: key("z", "Control_L")),
            ("home", 2, lambda: key("Home")),
            ("end", 2, lambda: key("End")),
            ("arrow", 4, lambda: key(self.random.choice(["Left", "Right", "Up", "Down"]))),
            ("delete", 2, lambda: key("Delete")),
            ("shift-f10", 2, self.shift_f10),
            ("menu-key", 2, lambda: (key("Menu"), self.expect_menu())),
            ("paste", 2, self.paste),
            ("menu-pick", 3, self.menu_pick),
            ("menu-close", 2, self.close_menus),
        ]

    def sample(self, done, samples):
        rss = rss_kib(self.program.pid)
        samples.append((done, rss))
        print(f"after {done:6d} actions: VmRSS {rss / 1024:7.1f} MiB", file=sys.stderr,
              flush=True)

    def test_random_actions_neither_end_the_program_nor_write_a_wrong_text(self):
        client = self.client_area(self.screen.mapped_windows(self.program.pid)[0])
        self.client_size = (client.width, client.height)
        table = self.action_table()
        names = [name for name, _, _ in table]
        weights = [weight for _, weight, _ in table]
        runs = dict((name, run) for name, _, run in table)
        samples = []
        self.sample(0, samples)
        for done in range(1, self.actions + 1):
            name = self.random.choices(names, weights)[0]
            self.recent = (self.recent + [name])[-12:]
            runs[name]()
            if not self.program.running():
                self.fail_with(f"the program ended with status {self.program.process.returncode}"
                               f" after action {done} though nothing asked it to")
            if done in SAMPLES_AT or done % 10000 == 0 or done == self.actions:
                self.sample(done, samples)
        print(f"actions: {self.actions}, crashes: 0, button checks: {self.checks['button']}, "
              f"typed checks: {self.checks['typed']}, retried: {self.retried}", file=sys.stderr)
        self.assertGreater(self.checks["button"] + self.checks["typed"], 0)


if __name__ == "__main__":
    unittest.main()
