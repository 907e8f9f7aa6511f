#!/usr/bin/python3
"""Start-up time and memory of code-extractor against a bare Qt window and three dialog
programs, all on one Xvfb with a session bus. Starts go round-robin, so any drift in the
machine's load is shared out evenly. Prints medians and the program's ratios to each other."""
import argparse
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "process"))
sys.dont_write_bytecode = True  # nothing written into the source tree

from first_paint import Screen, measure  # noqa: E402
from harness.desktop import Desktop  # noqa: E402

OURS = "code-extractor"
BARE = "bare Qt window"


PEERS = {
    "yad": ["yad", "--form", "--button=A:0", "--button=B:1", "--button=C:2", "--button=D:3"],
    "zenity": ["zenity", "--question", "--text=x"],
    "xmessage": ["xmessage", "-buttons", "a,b,c", "x"],
}


def programs(args):
    table = {OURS: [args.program], BARE: [args.bare]}
    table.update((name, PEERS[name]) for name in args.peers.split(","))
    return table


def parse_args():
    build = os.path.join(ROOT, "build", "linux")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--starts", type=int, default=10, help="measured starts of each program")
    parser.add_argument("--warmup", type=int, default=1, help="unmeasured starts of each first")
    parser.add_argument("--timeout", type=float, default=20, help="seconds one start may take")
    parser.add_argument("--program", default=os.path.join(build, "code-extractor"))
    parser.add_argument("--bare", default=os.path.join(build, "bench", "bare_qt_window"))
    parser.add_argument("--peers", default=",".join(PEERS),
                        help="the other programs to compare against, comma-separated, of "
                             + ", ".join(PEERS))
    return parser.parse_args()


def run(args):
    table = programs(args)
    results = {name: [] for name in table}
    with Desktop() as desktop:
        env = desktop.environment()
        screen = Screen(desktop.display.name)
        try:
            for round_number in range(args.warmup + args.starts):
                for name, argv in table.items():
                    start = measure(screen, argv, env, args.timeout)
                    if round_number >= args.warmup:
                        results[name].append(start)
        finally:
            screen.close()
    return results


def report(results, starts):
    def median_ms(name):
        return 1000 * statistics.median(s.seconds for s in results[name])

    def median_mib(name):
        return statistics.median(s.peak_rss_kib for s in results[name]) / 1024

    print(f"{starts} starts each; time from exec to the first painted window; peak RSS (VmHWM)")
    print(f"{'program':<16}{'median ms':>11}{'min ms':>9}{'max ms':>9}{'peak RSS MiB':>14}")
    for name, runs in results.items():
        times = [1000 * s.seconds for s in runs]
        print(f"{name:<16}{median_ms(name):>11.1f}{min(times):>9.1f}{max(times):>9.1f}"
              f"{median_mib(name):>14.1f}")
    print()
    print(f"{OURS} against each (median time ratio; peak RSS ratio and difference)")
    for name in results:
        if name == OURS:
            continue
        print(f"{OURS} / {name:<16} time {median_ms(OURS) / median_ms(name):5.2f}   "
              f"RSS {median_mib(OURS) / median_mib(name):5.2f} "
              f"({median_mib(OURS) - median_mib(name):+.1f} MiB)")


def main():
    args = parse_args()
    report(run(args), args.starts)


if __name__ == "__main__":
    main()
