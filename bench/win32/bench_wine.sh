#!/usr/bin/env bash
# Start-up and idle cost of the Windows program under Wine against the same window written by
# hand on Win32 (with and without multi-line captions) and a bare Win32 window: the wine set of
# bench/startup_bench.py, in the project's Wine prefix, with one Wine server for every start.
# Arguments go to the benchmark; "compare" instead shows the program's and the hand-written
# window one after the other and compares them pixel by pixel. A benchmark, not a test: run it
# by hand after ./test, or after
# `cmake --preset windows -DCODE_EXTRACTOR_BENCHMARKS=ON && cmake --build --preset windows`.
#   bench/win32/bench_wine.sh [--rounds 12]
#   bench/win32/bench_wine.sh compare [other.exe]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
for exe in code-extractor.exe bench/plain_window.exe bench/plain_window_one_line.exe \
  bench/bare_window.exe; do
  [ -f "$root/build/windows/$exe" ] || {
    echo "missing build/windows/$exe: build the windows preset with its benchmarks first" >&2
    exit 1
  }
done
source "$root/scripts/wine.sh"
prepare_wine_prefix
if [ "${1:-}" = compare ]; then
  exec /usr/bin/python3 "$root/bench/compare_windows.py" --wine \
    "$root/build/windows/code-extractor.exe" "${2:-$root/build/windows/bench/plain_window.exe}"
fi
exec /usr/bin/python3 "$root/bench/startup_bench.py" --set wine "$@"
