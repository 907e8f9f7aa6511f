#!/usr/bin/python3
"""What the program costs at start-up and while idle, against the simplest program that shows
the same window, on one Xvfb with a session bus. Each start is measured from exec to the first
painted frame (the meter watches the window's pixels), with the CPU the program used up to that
frame, the CPU it uses while left alone afterwards with its caret blinking, and its peak RSS.

The programs go round by round, each round in the opposite order to the last, so drift in the
machine's load is shared out and nobody always goes first. Prints medians, and the medians of
the per-round ratios of code-extractor to each other program.

Sets of programs (--set):
  desktop     the Linux program, the same window by hand on Qt, a bare Qt window, yad, zenity,
              xmessage; the system's fonts and font cache
  many-fonts  the Linux program, the Qt window by hand and yad, with the fonts of bench/fonts.sh
              added to the system's (a warm cache of their own)
  cold-fonts  the same three, each start with the system's fonts and an empty font cache
  wine        the Windows program under Wine against the same window by hand on Win32 (with and
              without multi-line captions) and a bare Win32 window; one Wine server for all
              starts (run through bench/win32/bench_wine.sh, which sets up the Wine prefix)

--also adds a program to any set, such as a build from before a change, so that before and after
are measured in the same rounds."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "process"))
sys.dont_write_bytecode = True  # nothing written into the source tree

from first_paint import Screen, measure  # noqa: E402
from harness.desktop import Desktop  # noqa: E402

OURS = "code-extractor"
IDLE_FLOOR_MS = 0.5  # idle CPU below this median is no work to compare with
LINUX_BUILD = os.path.join(ROOT, "build", "linux")
WINDOWS_BUILD = os.path.join(ROOT, "build", "windows")

PEERS = {
    "yad": ["yad", "--form", "--button=A:0", "--button=B:1", "--button=C:2", "--button=D:3"],
    "zenity": ["zenity", "--question", "--text=x"],
    "xmessage": ["xmessage", "-buttons", "a,b,c", "x"],
}


def linux_programs(args, peers):
    table = {
        OURS: [args.program],
        "plain Qt window": [os.path.join(LINUX_BUILD, "bench", "plain_qt_window")],
    }
    if args.set == "desktop":
        table["bare Qt window"] = [os.path.join(LINUX_BUILD, "bench", "bare_qt_window")]
    table.update((name, PEERS[name]) for name in peers)
    return table


def wine_programs():
    def exe(*path):
        return ["wine", os.path.join(WINDOWS_BUILD, *path)]

    return {
        OURS: exe("code-extractor.exe"),
        "plain Win32 window": exe("bench", "plain_window.exe"),
        "plain, one-line captions": exe("bench", "plain_window_one_line.exe"),
        "bare Win32 window": exe("bench", "bare_window.exe"),
    }


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--set", choices=["desktop", "many-fonts", "cold-fonts", "wine"],
                        default="desktop")
    parser.add_argument("--rounds", type=int, default=12, help="measured rounds")
    parser.add_argument("--warmup", type=int, default=1, help="unmeasured rounds first")
    parser.add_argument("--idle", type=float, default=3, help="seconds each start is left alone")
    parser.add_argument("--timeout", type=float, default=30, help="seconds one start may take")
    parser.add_argument("--program", default=os.path.join(LINUX_BUILD, "code-extractor"))
    parser.add_argument("--peers", default=None,
                        help="comma-separated, of " + ", ".join(PEERS)
                             + " (default: all in desktop, yad in the font sets)")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PATH",
                        help="one more program in the same rounds, such as the program as it was "
                             "before a change (run through Wine in the wine set); may be repeated")
    return parser.parse_args()


class FontSetting:
    """FONTCONFIG_FILE for the font sets: a private configuration with the system's rules, the
    system's fonts (and for many-fonts those of bench/fonts.sh) and a cache folder of its own."""

    def __init__(self, kind):
        self.kind = kind
        self.folder = os.path.join(ROOT, "build", "bench-fonts", kind)
        os.makedirs(self.folder, exist_ok=True)
        self.extra = None
        if kind == "many-fonts":
            self.extra = subprocess.run([os.path.join(HERE, "fonts.sh")], check=True,
                                        stdout=subprocess.PIPE, text=True).stdout.strip()

    def _write(self, cache):
        dirs = ["/usr/share/fonts", "/usr/local/share/fonts"] + ([self.extra] if self.extra else [])
        path = os.path.join(self.folder, "fonts.conf")
        with open(path, "w") as conf:
            conf.write('<?xml version="1.0"?>\n'
                       '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig>\n')
            conf.writelines(f"  <dir>{d}</dir>\n" for d in dirs)
            conf.write(f"  <cachedir>{cache}</cachedir>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                       "</fontconfig>\n")
        return path

    def prepare(self):
        """The environment's additions; for many-fonts the cache is built once, as a desktop's
        is; for cold-fonts call fresh() before every start."""
        cache = os.path.join(self.folder, "cache")
        path = self._write(cache)
        if self.kind == "many-fonts":
            subprocess.run(["fc-cache"], env=dict(os.environ, FONTCONFIG_FILE=path), check=True)
            count = subprocess.run(["fc-list"], env=dict(os.environ, FONTCONFIG_FILE=path),
                                   stdout=subprocess.PIPE, text=True).stdout.count("\n")
            print(f"fonts in the many-fonts configuration: {count}")
        return {"FONTCONFIG_FILE": path}

    def fresh(self):
        cache = os.path.join(self.folder, "cache")
        shutil.rmtree(cache, ignore_errors=True)
        os.makedirs(cache)


class WineServer:
    """One Wine server for every start, so each start finds Wine as a running session has it."""

    def __init__(self, env):
        self.env = env
        self.process = subprocess.Popen(["wineserver", "-f", "-p"], env=env)
        time.sleep(0.5)
        if self.process.poll() is not None:
            raise RuntimeError("a Wine server of this prefix is running already; end it first")

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, check=False)
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def run(args, table):
    results = {name: [] for name in table}
    names = list(table)
    fonts = FontSetting(args.set) if args.set in ("many-fonts", "cold-fonts") else None
    with Desktop() as desktop:
        env = desktop.environment(**(fonts.prepare() if fonts else {}))
        server = WineServer(env) if args.set == "wine" else None
        screen = Screen(desktop.display.name)
        try:
            for number in range(args.warmup + args.rounds):
                order = names if number % 2 == 0 else names[::-1]
                for name in order:
                    if fonts and args.set == "cold-fonts":
                        fonts.fresh()
                    start = measure(screen, table[name], env, args.timeout, args.idle)
                    if number >= args.warmup:
                        results[name].append(start)
        finally:
            screen.close()
            if server:
                server.close()
    return results


def report(results, args):
    print(f"set {args.set}: {args.rounds} interleaved rounds, order reversed every round; "
          f"exec to first frame; CPU to it; CPU over {args.idle:g} s left alone; peak RSS")
    print(f"{'program':<26}{'ms':>8}{'min':>8}{'max':>8}{'CPU ms':>9}{'idle CPU ms':>13}"
          f"{'peak RSS MiB':>14}")
    for name, starts in results.items():
        times = [1000 * s.seconds for s in starts]
        print(f"{name:<26}{statistics.median(times):>8.1f}{min(times):>8.1f}{max(times):>8.1f}"
              f"{statistics.median(s.cpu_ms for s in starts):>9.1f}"
              f"{statistics.median(s.idle_cpu_ms for s in starts):>13.1f}"
              f"{statistics.median(s.peak_rss_kib for s in starts) / 1024:>14.1f}")
    print()
    print(f"{OURS} against each: medians of the per-round ratios (RSS: of the differences)")
    ours = results[OURS]

    def ratio(values):
        return statistics.median(values)

    for name, starts in results.items():
        if name == OURS:
            continue
        pairs = list(zip(ours, starts))
        time_ratio = ratio([a.seconds / b.seconds for a, b in pairs])
        cpu_ratio = ratio([a.cpu_ms / b.cpu_ms for a, b in pairs])
        # Against a program that sleeps while idle (no caret), a ratio would say nothing.
        idle_text = "  n/a"
        if statistics.median(s.idle_cpu_ms for s in starts) >= IDLE_FLOOR_MS:
            idle = [a.idle_cpu_ms / b.idle_cpu_ms for a, b in pairs if b.idle_cpu_ms > 0]
            idle_text = f"{ratio(idle):5.2f}"
        rss = ratio([(a.peak_rss_kib - b.peak_rss_kib) / 1024 for a, b in pairs])
        print(f"{OURS} / {name:<26} time {time_ratio:5.2f}   CPU {cpu_ratio:5.2f}   "
              f"idle CPU {idle_text}   RSS {rss:+.2f} MiB")


def main():
    args = parse_args()
    if args.set == "wine":
        table = wine_programs()
    else:
        default = ",".join(PEERS) if args.set == "desktop" else "yad"
        peers = [p for p in (args.peers if args.peers is not None else default).split(",") if p]
        table = linux_programs(args, peers)
    for also in args.also:
        name, _, path = also.partition("=")
        if not name or not path:
            sys.exit(f"--also {also}: give NAME=PATH")
        table[name] = (["wine"] if args.set == "wine" else []) + [os.path.abspath(path)]
    missing = [argv[-1] for argv in table.values()
               if os.path.isabs(argv[-1]) and not os.path.exists(argv[-1])]
    if missing:
        sys.exit("missing " + ", ".join(missing) + ": build first (bench/run builds them)")
    report(run(args, table), args)


if __name__ == "__main__":
    main()
