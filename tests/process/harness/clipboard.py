"""Another program that owns the CLIPBOARD selection, in a process of its own, behaving in a
chosen way when it is asked for the clipboard's text:

- "serve": gives the text as UTF8_STRING, or as STRING where it fits Latin-1, in pieces
  (INCR) when it is long, as well-behaved owners do;
- "stall": takes the selection and never answers;
- "die": answers the list of targets, announces the text in pieces and ends before the first
  one;
- "trickle": gives the text in pieces of 64 bytes, one every half second;

and owners whose answers are no text, or no whole text:

- "refuse": offers only COMPOUND_TEXT and refuses every other kind;
- "unwritten": says it wrote the text but never does; "deleted": writes it, deletes it again,
  then says it wrote it;
- "empty incr": announces the text in pieces and ends at once with the empty piece;
- "png", "integer": answers a request for text with a picture's bytes, with a 32-bit number;
- "latin1 as utf8": answers the request for UTF8_STRING with STRING, the text in Latin-1;
- "late duplicate": refuses UTF8_STRING twice over, the second notice coming while the next
  request, for STRING, is on its way; gives STRING;
- "early notice": gives the text in pieces of 4 bytes and, before each after the first, sends a
  notice of its own that the next piece is there;
- "mixed pieces": gives the text in pieces of 4 bytes, the second a picture's.

Run as a program: clipboard.py MODE DISPLAY TEXT_FILE READY_FD; it says "ready" on READY_FD once
it owns the selection."""
import os
import sys
import time

CHUNK = 128 * 1024  # the largest piece given at once (a request of python-xlib holds 256 KiB)
TRICKLE_CHUNK = 64
TRICKLE_PAUSE = 0.5
SMALL_CHUNK = 4
EARLY_NOTICE_PAUSE = 0.05
PNG = b"\x89PNG\r\n\x1a\nIHDR"


class ClipboardOwner:
    """The owner as a context manager: starts it on `display` with `text` (a str) and waits until
    it owns the selection; ends it at the end."""

    def __init__(self, display, mode, text=""):
        self.display = display
        self.mode = mode
        self.text = text
        self.process = None
        self._file = None

    def __enter__(self):
        import tempfile

        from harness.daemon import start_reporting
        self._file = tempfile.NamedTemporaryFile(suffix=".txt")
        self._file.write(self.text.encode("utf-8"))
        self._file.flush()
        self.process, _ = start_reporting(
            lambda fd: [sys.executable, os.path.abspath(__file__), self.mode, self.display,
                        self._file.name, str(fd)],
            None, 15, f"the clipboard owner ({self.mode})")
        return self

    def __exit__(self, *exc):
        from harness.daemon import stop
        stop(self.process)
        self._file.close()
        return False


def serve(mode, display_name, text, ready_fd):
    import Xlib.display
    import Xlib.protocol.event
    from Xlib import X, Xatom

    display = Xlib.display.Display(display_name)
    atom = lambda name: display.intern_atom(name)
    clipboard, targets, incr = atom("CLIPBOARD"), atom("TARGETS"), atom("INCR")
    utf8 = atom("UTF8_STRING")
    window = display.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    window.set_selection_owner(clipboard, X.CurrentTime)
    display.sync()
    if display.get_selection_owner(clipboard) != window:
        raise SystemExit("the selection was not taken")
    os.write(ready_fd, b"ready\n")
    os.close(ready_fd)

    data = text.encode("utf-8")
    png = atom("image/png")
    compound = atom("COMPOUND_TEXT")
    offered = [targets, compound] if mode == "refuse" else [targets, utf8, Xatom.STRING]
    transfers = {}  # (requestor id, property) -> [requestor, type, remaining bytes, piece, pause]

    def notify(request, property_atom):
        request.requestor.send_event(Xlib.protocol.event.SelectionNotify(
            time=request.time, requestor=request.requestor.id, selection=request.selection,
            target=request.target, property=property_atom))

    def give(requestor, prop, kind, payload, piece, pause):
        """Gives payload at once, or announces it in pieces of `piece` bytes."""
        if len(payload) <= piece and mode not in ("die", "empty incr"):
            requestor.change_property(prop, kind, 8, payload)
            return
        requestor.change_attributes(event_mask=X.PropertyChangeMask)
        requestor.change_property(prop, incr, 32, [len(payload)])
        transfers[(requestor.id, prop)] = [requestor, kind, payload, piece, pause]

    def answer(event):
        """Answers a request for a kind of text; the property it names in its notice."""
        prop = event.property or event.target
        if mode == "unwritten":
            return prop
        if mode == "png":
            event.requestor.change_property(prop, png, 8, PNG)
            return prop
        if mode == "integer":
            event.requestor.change_property(prop, Xatom.INTEGER, 32, [42])
            return prop
        if mode == "late duplicate" and event.target == utf8:
            notify(event, X.NONE)  # the second, late notice follows the usual one
            return X.NONE
        kind, payload = event.target, data
        if event.target == Xatom.STRING or mode in ("latin1 as utf8", "late duplicate"):
            kind, payload = Xatom.STRING, text.encode("latin-1", "replace")
        if mode == "empty incr":
            payload = b""
        piece, pause = CHUNK, 0
        if mode == "trickle":
            piece, pause = TRICKLE_CHUNK, TRICKLE_PAUSE
        elif mode in ("early notice", "mixed pieces"):
            piece = SMALL_CHUNK
        give(event.requestor, prop, kind, payload, piece, pause)
        if mode == "deleted":
            event.requestor.delete_property(prop)
        return prop

    pieces_given = 0
    while True:
        event = display.next_event()
        if event.type == X.SelectionRequest:
            if mode == "stall":
                continue
            prop = event.property or event.target
            if event.target == targets:
                event.requestor.change_property(prop, Xatom.ATOM, 32, offered)
            elif event.target in offered:
                prop = answer(event)
            else:
                prop = X.NONE
            notify(event, prop)
            display.flush()
        elif event.type == X.PropertyNotify and event.state == X.PropertyDelete:
            key = (event.window.id, event.atom)
            if key not in transfers:
                continue
            if mode == "die":
                display.close()
                return
            requestor, kind, payload, piece, pause = transfers[key]
            if mode == "early notice" and pieces_given > 0:
                requestor.send_event(Xlib.protocol.event.PropertyNotify(
                    window=requestor.id, atom=event.atom, time=X.CurrentTime,
                    state=X.PropertyNewValue), event_mask=X.PropertyChangeMask)
                display.flush()
                pause = EARLY_NOTICE_PAUSE
            if mode == "mixed pieces" and pieces_given == 1:
                kind = png
            time.sleep(pause)
            requestor.change_property(event.atom, kind, 8, payload[:piece])
            pieces_given += 1
            if payload:
                transfers[key][2] = payload[piece:]
            else:
                del transfers[key]  # the empty piece that ends it has gone
            display.flush()
        elif event.type == X.SelectionClear:
            return

if __name__ == "__main__":
    mode, display_name, path, fd = sys.argv[1:5]
    with open(path, encoding="utf-8") as f:
        content = f.read()
    serve(mode, display_name, content, int(fd))
