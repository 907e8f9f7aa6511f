"""Another program that owns the CLIPBOARD selection, in a process of its own, behaving in a
chosen way when it is asked for the clipboard's text:

- "serve": gives the text as UTF8_STRING, or as STRING where it fits Latin-1, in pieces
  (INCR) when it is long, as well-behaved owners do;
- "stall": takes the selection and never answers;
- "die": answers the list of targets, announces the text in pieces and ends before the first
  one;
- "trickle": gives the text in pieces of 64 bytes, one every half second.

Run as a program: clipboard.py MODE DISPLAY TEXT_FILE READY_FD; it says "ready" on READY_FD once
it owns the selection."""
import os
import sys
import time

CHUNK = 128 * 1024  # the largest piece given at once (a request of python-xlib holds 256 KiB)
TRICKLE_CHUNK = 64
TRICKLE_PAUSE = 0.5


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
    transfers = {}  # (requestor id, property) -> [requestor, type, remaining bytes, pause]

    def notify(request, property_atom):
        request.requestor.send_event(Xlib.protocol.event.SelectionNotify(
            time=request.time, requestor=request.requestor.id, selection=request.selection,
            target=request.target, property=property_atom))

    def give(requestor, prop, kind, payload, piece, pause):
        """Gives payload at once, or announces it in pieces of `piece` bytes."""
        if len(payload) <= piece and mode != "die":
            requestor.change_property(prop, kind, 8, payload)
            return
        requestor.change_attributes(event_mask=X.PropertyChangeMask)
        requestor.change_property(prop, incr, 32, [len(payload)])
        transfers[(requestor.id, prop)] = [requestor, kind, payload, piece, pause]

    while True:
        event = display.next_event()
        if event.type == X.SelectionRequest:
            if mode == "stall":
                continue
            prop = event.property or event.target
            if event.target == targets:
                event.requestor.change_property(prop, Xatom.ATOM, 32,
                                                [targets, utf8, Xatom.STRING])
            elif event.target in (utf8, Xatom.STRING):
                payload = data
                if event.target == Xatom.STRING:
                    payload = text.encode("latin-1", "replace")
                piece, pause = (TRICKLE_CHUNK, TRICKLE_PAUSE) if mode == "trickle" else (CHUNK, 0)
                give(event.requestor, prop, event.target, payload, piece, pause)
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
            time.sleep(pause)
            requestor.change_property(event.atom, kind, 8, payload[:piece])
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
