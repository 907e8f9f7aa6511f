#!/usr/bin/python3
"""Pastes into the free box from another program's clipboard, on the real program on X: the
owner's text is pasted as it is; a text that would take the box past its limit is refused whole,
the box keeping its text, without the program taking it in; and an owner that never answers, one
that dies in the middle of giving its text and one that gives it a trickle at a time keep the
window from answering for about a second only, on Ctrl+V and on a right-click, whose menu opens
at once. The toolkit on its own waited five seconds for each of its requests (15 s for one
paste, and as long before the menu opened). Only a whole text replaces anything: a table of
owners whose answers are no text (a picture, a number, compound text, a property never written),
or no whole text, leaves the box and its selection as they were; owners that answer the wrong
way round but give their whole text (Latin-1 for UTF-8, a late second notice, a notice of their
own before a piece is there) have it pasted as it is."""
import time
import unittest
from contextlib import ExitStack

from harness import accessibility
from harness.clipboard import ClipboardOwner
from harness.desktop import Desktop
from harness.ping import Pinger
from harness.program import Program
from harness.session import WINDOW_TIMEOUT, program_path, shown_windows
from harness.waiting import comes_within, wait_for
from harness.windows import Screen
from harness.xtest import Input

FREE_BOX = (384, 72, 288, 80)  # 编辑框2: left, top, width, height in the client area
LINE_LIMIT = 131072  # the most characters a box holds on Linux
# Longer than the program's own bound of one second with room for a loaded machine, shorter
# than the toolkit's one wait of five.
ANSWER_WITHIN = 3.5
TEXT_TIMEOUT = 10
MIXED = "Vellumire 代码 😀 שלום "  # 21 UTF-16 units


def rss_peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise AssertionError(f"no VmHWM for pid {pid}")


class ClipboardTest(unittest.TestCase):
    """One program on one bare display for all the tests: the accessibility library settles on
    one session bus per process."""

    @classmethod
    def setUpClass(cls):
        with ExitStack() as stack:
            cls.desktop = stack.enter_context(Desktop())
            display = cls.desktop.display
            cls.screen = Screen(display.name)
            stack.callback(cls.screen.close)
            cls.pyatspi = accessibility.connect(display, cls.desktop.bus)
            cls.program = stack.enter_context(Program(
                [program_path()], cls.desktop.environment(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")))
            cls.window = wait_for(lambda: shown_windows(cls.screen, cls.program), WINDOW_TIMEOUT,
                                  "the window")[0]
            g = cls.screen.outer_geometry(cls.window)
            cls.origin = (g.x, g.y)
            cls.input = Input(display.name, cls.window)
            stack.callback(cls.input.close)
            cls.pinger = Pinger(display.name)
            stack.callback(cls.pinger.close)
            cls.box = cls.free_box()
            cls.addClassCleanup(stack.pop_all().close)

    @classmethod
    def free_box(cls):
        app = accessibility.application(cls.pyatspi, cls.program.pid)
        x, y, width, height = FREE_BOX
        place = (cls.origin[0] + x, cls.origin[1] + y, width, height)

        def find():
            for node in accessibility.descendants(app):
                if (node.getRole() in (cls.pyatspi.ROLE_TEXT, cls.pyatspi.ROLE_ENTRY) and
                        accessibility.extents(cls.pyatspi, node) == place):
                    return node
            return None
        return wait_for(find, 15, "the free box in the accessible tree", interval=0.1).queryText()

    def setUp(self):
        self.assertTrue(self.program.running(), "the program has ended")

    def text(self):
        """The box's text. A slow answer is no wrong one: the accessibility bus gives up on a
        question after its own short time-out while the program lays out a long line (a
        sanitizer build on a loaded machine), so the question is asked again within the test's."""
        from gi.repository import GLib
        deadline = time.monotonic() + TEXT_TIMEOUT
        while True:
            try:
                return self.box.getText(0, -1)
            except GLib.GError:
                if time.monotonic() >= deadline:
                    raise

    def box_centre(self):
        x, y, width, height = FREE_BOX
        return self.origin[0] + x + width // 2, self.origin[1] + y + height // 2

    def type_into_box(self, text):
        """Replaces the free box's text by typing, once the program has taken in the click."""
        self.input.click(*self.box_centre())
        self.assertIsNotNone(self.pinger.answer_time(self.window, TEXT_TIMEOUT),
                             "the program does not answer after the click")
        self.input.key("a", "Control_L")
        self.input.type(text)
        wait_for(lambda: self.text() == text, TEXT_TIMEOUT, f"{text!r} typed into the free box")

    def answers_after(self, action):
        """Seconds from the action until the program answers again. The toolkit answers a ping
        as it reads it, and may read one together with the action's input, before it acts on
        that; a second ping, sent once the first is answered, it reads only after acting."""
        start = time.monotonic()
        action()
        for ping in ("first", "second"):
            answered = self.pinger.answer_time(self.window, 30)
            self.assertIsNotNone(answered, f"the program does not answer the {ping} ping for 30 s")
        return time.monotonic() - start

    def paste(self):
        self.input.key("v", "Control_L")

    def test_another_programs_text_is_pasted_as_it_is(self):
        cases = [("short", "你好, Vellumire 😀"),
                 ("given in pieces", MIXED * 5000),  # 160 kB of UTF-8, 105,000 characters
                 ("to the limit", "k" * (LINE_LIMIT - 3))]
        for name, text in cases:
            with self.subTest(name), ClipboardOwner(self.desktop.display.name, "serve", text):
                self.type_into_box("abc")
                self.paste()
                self.assertTrue(comes_within(lambda: self.text() == "abc" + text, TEXT_TIMEOUT),
                                f"the box reads {self.text()[:80]!r}...")

    def test_a_text_past_the_limit_is_refused_and_a_long_one_never_taken_in(self):
        for name, size in (("one past the limit", LINE_LIMIT - 2), ("10 MB", 10 << 20),
                           ("100 MB", 100 << 20)):
            with self.subTest(name), ClipboardOwner(self.desktop.display.name, "serve",
                                                    "x" * size):
                self.type_into_box("abc")
                before = rss_peak_kib(self.program.pid)
                took = self.answers_after(self.paste)
                grew = rss_peak_kib(self.program.pid) - before
                print(f"{name}: answered after {took:.2f} s, peak memory grew {grew} KiB")
                self.assertLess(took, ANSWER_WITHIN)
                self.assertEqual(self.text(), "abc")
                if size > 3 * LINE_LIMIT:  # more than its characters could take in UTF-8
                    self.assertLess(grew * 1024, size / 10, "the text was taken in")

    def test_only_a_whole_text_replaces_the_selection(self):
        """Each row: the owner (None: nobody owns the clipboard), what it holds, and the box
        afterwards, where "abc" was typed and selected before the paste; None: the box as it was,
        "abc" still selected."""
        hostile = "hostile粘贴ok"  # pieces of 4 bytes split its characters
        rows = [(None, "", None),
                ("refuse", "text", None),
                ("unwritten", "text", None),
                ("deleted", "text", None),
                ("empty incr", "text", None),
                ("png", "text", None),
                ("integer", "text", None),
                ("mixed pieces", hostile, None),
                ("latin1 as utf8", "café", "café"),
                ("late duplicate", "café", "café"),
                ("early notice", hostile, hostile)]
        for mode, held, after in rows:
            with self.subTest(mode or "no owner"), ExitStack() as stack:
                if mode:
                    stack.enter_context(ClipboardOwner(self.desktop.display.name, mode, held))
                self.type_into_box("abc")
                self.input.key("a", "Control_L")
                took = self.answers_after(self.paste)
                self.assertLess(took, ANSWER_WITHIN)
                if after is None:
                    self.assertEqual(self.text(), "abc")
                    self.assertEqual(tuple(self.box.getSelection(0)), (0, 3),
                                     "the selection is gone")
                else:
                    self.assertTrue(comes_within(lambda: self.text() == after, TEXT_TIMEOUT),
                                    f"the box reads {self.text()!r}")

    def test_an_owner_that_does_not_give_its_text_holds_the_window_about_a_second(self):
        for mode in ("stall", "die", "trickle"):
            with self.subTest(mode), ClipboardOwner(self.desktop.display.name, mode, MIXED * 100):
                self.type_into_box("abc")
                took = self.answers_after(self.paste)
                print(f"{mode}: Ctrl+V answered after {took:.2f} s")
                self.assertLess(took, ANSWER_WITHIN)
                self.assertEqual(self.text(), "abc")

                start = time.monotonic()
                self.input.click(*self.box_centre(), 3)
                wait_for(lambda: self.input.popups(self.program.pid), ANSWER_WITHIN,
                         "the right-click menu")
                print(f"{mode}: the menu opened after {time.monotonic() - start:.2f} s")
                # Closed by a click on the display box, which clicks nothing.
                self.input.click(self.origin[0] + 4, self.origin[1] + 16)
                wait_for(lambda: not self.input.popups(self.program.pid), TEXT_TIMEOUT,
                         "the menu closed")
                self.assertTrue(self.program.running())


if __name__ == "__main__":
    unittest.main()
