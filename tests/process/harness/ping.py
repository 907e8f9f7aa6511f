"""Whether a program's event loop answers, and how soon: the _NET_WM_PING a window manager sends
to see whether a window still answers, which the toolkit answers from its event loop."""
import select
import time

import Xlib.display
from Xlib import X
from Xlib.protocol import event as xevent


class Pinger:
    def __init__(self, display_name):
        self.display = Xlib.display.Display(display_name)
        self.root = self.display.screen().root
        # The answer goes to the root window, for whoever listens there for the window manager's
        # events (the toolkit sends it to those of structure changes or redirection).
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.ping = self.display.intern_atom("_NET_WM_PING")
        self.display.sync()
        self._stamp = 1

    def close(self):
        self.display.close()

    def answer_time(self, window_id, timeout):
        """Seconds until the window's program answers a ping; None when it has not within
        timeout seconds."""
        self._stamp += 1
        stamp = self._stamp
        window = self.display.create_resource_object("window", window_id)
        window.send_event(xevent.ClientMessage(
            window=window, client_type=self.protocols,
            data=(32, [self.ping, stamp, window_id, 0, 0])), event_mask=X.NoEventMask)
        self.display.flush()
        start = time.monotonic()
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if (event.type == X.ClientMessage and event.client_type == self.protocols
                        and event.data[1][0] == self.ping and event.data[1][1] == stamp):
                    return time.monotonic() - start
            left = start + timeout - time.monotonic()
            if left <= 0:
                return None
            select.select([self.display.fileno()], [], [], left)
