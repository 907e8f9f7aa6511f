"""An X display that dies during a program's start: it passes each connection on to a real
display and closes it once the server has sent a chosen number of bytes, as a server does that
goes away part way through a client's handshake."""
import os
import select
import socket
import threading

SOCKET_FOLDER = "/tmp/.X11-unix"


def free_display_number(first=300, last=400):
    """A display number in [first, last) that no X server listens on."""
    with open("/proc/net/unix") as f:
        sockets = f.read()
    for number in range(first, last):
        path = f"{SOCKET_FOLDER}/X{number}"
        if not os.path.exists(path) and path not in sockets:
            return number
    raise AssertionError("no free display number")


class CuttingDisplay:
    """Context manager: `name` is the display to start the program on; every connection to it
    reaches `real` (a display name such as ":5") and is cut after `cut` bytes from the server."""

    def __init__(self, real, cut):
        self.real = f"{SOCKET_FOLDER}/X{real.lstrip(':').split('.')[0]}"
        self.cut = cut
        self.number = free_display_number()
        self.name = f":{self.number}"
        self.path = f"{SOCKET_FOLDER}/X{self.number}"
        self._listener = None
        self._stop_r, self._stop_w = os.pipe()
        self._threads = []

    def __enter__(self):
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(self.path)
        self._listener.listen(8)
        self._spawn(self._accept)
        return self

    def __exit__(self, *exc):
        os.write(self._stop_w, b"x")
        for thread in self._threads:
            thread.join(10)
        self._listener.close()
        os.unlink(self.path)
        os.close(self._stop_r)
        os.close(self._stop_w)
        return False

    def _spawn(self, target, *args):
        thread = threading.Thread(target=target, args=args, daemon=True)
        self._threads.append(thread)
        thread.start()

    def _accept(self):
        while True:
            ready, _, _ = select.select([self._listener, self._stop_r], [], [])
            if self._stop_r in ready:
                return
            client, _ = self._listener.accept()
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.real)
            self._spawn(self._relay, client, server)

    def _relay(self, client, server):
        """Passes bytes both ways until the server has sent `cut` of them, then closes both."""
        sent = 0
        with client, server:
            while sent < self.cut:
                ready, _, _ = select.select([client, server, self._stop_r], [], [])
                if self._stop_r in ready:
                    return
                if client in ready:
                    data = client.recv(65536)
                    if not data:
                        return
                    server.sendall(data)
                if server in ready:
                    data = server.recv(min(65536, self.cut - sent))
                    if not data:
                        return
                    client.sendall(data)
                    sent += len(data)
            client.shutdown(socket.SHUT_RDWR)
