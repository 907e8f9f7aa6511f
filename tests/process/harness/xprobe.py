"""What an X display holds for one program, read in a process of its own and printed as JSON.
python-xlib keeps extension event tables per process, and a second server with other extensions
(XWayland beside Xvfb) would upset them; a child process keeps each server's tables apart."""
import json
import os
import subprocess
import sys

TIMEOUT = 15


def probe(display_name, pid):
    """{"windows": [...]} with, for each of the program's mapped client windows: id, title,
    hints (x, y, min, max), client and frame geometry (frame: the parent, when not the root)."""
    out = subprocess.run([sys.executable, __file__, display_name, str(pid)], check=True,
                         timeout=TIMEOUT, stdout=subprocess.PIPE,
                         env=dict(os.environ, PYTHONPATH=os.path.dirname(os.path.dirname(
                             os.path.abspath(__file__)))))
    return json.loads(out.stdout)


def _main(display_name, pid):
    from Xlib import Xatom
    from harness.windows import Screen
    screen = Screen(display_name)
    found = []
    for top in screen.root.query_tree().children:
        try:
            candidates = [top] + list(top.query_tree().children)
            for window in candidates:
                if screen.pid(window.id) != pid or not screen.is_mapped(window.id):
                    continue
                # WM_NORMAL_HINTS as stored: flags, x, y, width, height, min and max size.
                raw = window.get_full_property(Xatom.WM_NORMAL_HINTS, Xatom.WM_SIZE_HINTS)
                hints = list(raw.value) if raw else []
                client = screen.outer_geometry(window.id)
                frame = screen.outer_geometry(top.id) if window is not top else client
                found.append({
                    "id": window.id, "title": screen.title(window.id),
                    "hints": hints[1:3] + hints[5:9],
                    "client": [client.x, client.y, client.width, client.height],
                    "frame": [frame.x, frame.y, frame.width, frame.height],
                    "screen": list(screen.size())})
        except Exception:  # a window gone meanwhile
            continue
    print(json.dumps({"windows": found}))


if __name__ == "__main__":
    _main(sys.argv[1], int(sys.argv[2]))
