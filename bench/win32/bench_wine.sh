#!/usr/bin/env bash
# Start-up time of the Windows program under Wine against a bare Win32 window: from the start
# of the process to its window shown on the X display, over several starts each, in one Wine
# session on one display. Prints the medians, their ratio and the program's size. A benchmark,
# not a test: run it by hand after `cmake --build --preset windows`.
#   bench/win32/bench_wine.sh [starts]      (default 10)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
starts="${1:-10}"
program="$root/build/windows/code-extractor.exe"
bare="$root/build/windows/bench/bare_window.exe"
for exe in "$program" "$bare"; do
  [ -f "$exe" ] || { echo "missing $exe: build the windows preset first" >&2; exit 1; }
done

source "$root/scripts/display.sh"
source "$root/scripts/wine.sh"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display
  trap 'wineserver -k 2>/dev/null || true; stop_virtual_display' EXIT
fi
prepare_wine_prefix
# One server for every start, so that each start costs what a start in a running session does.
wineserver -p 2>/dev/null || true

now_ms() { date +%s%3N; }

# Starts the program once; prints the milliseconds until a visible window titled like $2.
one_start() {
  local exe="$1" title="$2" begin end pid
  begin=$(now_ms)
  wine "$exe" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$exe ended before its window showed" >&2; return 1; }
    sleep 0.005
  done
  end=$(now_ms)
  xdotool key Escape
  wait "$pid" || true
  echo $((end - begin))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
  local exe="$1" title="$2" i
  one_start "$exe" "$title" >/dev/null  # warm-up: Wine's services and the file cache
  for i in $(seq 1 "$starts"); do one_start "$exe" "$title"; done
}

program_times=$(measure "$program" "Vellumire")
bare_times=$(measure "$bare" "bare-window")
program_median=$(echo "$program_times" | median)
bare_median=$(echo "$bare_times" | median)

printf '%-22s %s\n' "starts each" "$starts"
printf '%-22s %s ms   (%s)\n' "code-extractor.exe" "$program_median" "$(echo $program_times)"
printf '%-22s %s ms   (%s)\n' "bare_window.exe" "$bare_median" "$(echo $bare_times)"
awk -v a="$program_median" -v b="$bare_median" \
  'BEGIN { printf "%-22s %.2f\n", "ratio", (b > 0 ? a / b : 0) }'
printf '%-22s %s bytes\n' "code-extractor.exe" "$(stat -c %s "$program")"
printf '%-22s %s bytes\n' "bare_window.exe" "$(stat -c %s "$bare")"
wineserver -k 2>/dev/null || true
