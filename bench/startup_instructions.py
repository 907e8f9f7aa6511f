#!/usr/bin/python3
"""Instructions each program runs up to its first painted frame, counted by callgrind: unlike
time and CPU, the count barely moves with the machine's load, so small start-up costs show.

Each program starts on its own private Xvfb with a session bus, under
`valgrind --tool=callgrind`, which writes its counts out as the first image goes to the window
(the backing store's first put, shared memory or not) and is then stopped. Prints the
instructions of each program, the ratio of the first to each other, and with --steps the
inclusive instructions of the functions named there, as far as they ran before that frame.

  bench/startup_instructions.py build/linux/code-extractor build/linux/bench/plain_qt_window
  bench/startup_instructions.py --steps 'OpenStandardStreams' --steps 'LegacyTitles::Set' ...
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "process"))
sys.dont_write_bytecode = True  # nothing written into the source tree

from harness.desktop import Desktop  # noqa: E402

# The first image put into a window: where a Qt Widgets window's first frame reaches the server.
FIRST_FRAME = ["xcb_shm_put_image", "xcb_put_image"]
LIMIT_S = 300


def count(program, steps, keep):
    with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
        out = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                   *("--dump-after=" + name for name in FIRST_FRAME), program]
        process = subprocess.Popen(command, env=desktop.environment(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + LIMIT_S
        dumped = []
        try:
            while not dumped and process.poll() is None and time.monotonic() < deadline:
                time.sleep(0.1)
                # The dump is complete once its totals line is written (its last line).
                dumped = [path for path in glob.glob(out + ".1") if Totals(path) is not None]
        finally:
            process.terminate()
            process.wait()
        if not dumped:
            sys.exit(f"{program}: no frame under callgrind within {LIMIT_S} s")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(dumped[0], os.path.join(keep, os.path.basename(program) + ".callgrind"))
        return Totals(dumped[0]), Steps(dumped[0], steps)


def Totals(path):
    with open(path, encoding="utf-8", errors="replace") as dump:
        for line in dump:
            if line.startswith("totals:"):
                return int(line.split()[1])
    return None


def Steps(path, steps):
    if not steps:
        return {}
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                          capture_output=True, text=True, check=True).stdout
    found = {}
    for step in steps:
        pattern = re.compile(re.escape(step))
        for line in text.splitlines():
            match = re.match(r"\s*([\d,]+)\s", line)
            if match and pattern.search(line):
                found[step] = max(found.get(step, 0), int(match.group(1).replace(",", "")))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+", help="the first is compared with the others")
    parser.add_argument("--steps", action="append", default=[],
                        help="a function name (part of it) whose inclusive count to print")
    parser.add_argument("--keep", metavar="FOLDER",
                        help="keeps each program's counts there, for callgrind_annotate")
    args = parser.parse_args()
    results = [(program, *count(program, args.steps, args.keep)) for program in args.programs]
    first = results[0][1]
    print(f"{'program':<50} {'instructions to first frame':>28} {'ratio':>7}")
    for program, total, _ in results:
        print(f"{program:<50} {total:>28,} {first / total:>7.4f}")
    for program, _, steps in results:
        for step, instructions in steps.items():
            print(f"  {os.path.basename(program)}: {step:<44} {instructions:>14,}")


if __name__ == "__main__":
    main()
