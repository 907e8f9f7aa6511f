#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix; the build's emulator for tests.
# Without a working display it brings up a virtual one for the run.
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
source "$scripts/display.sh"
source "$scripts/wine.sh"

if is_x86_program "$1" && [ -n "$(wine_32_bit_problem)" ]; then
  echo "$1 is a 32-bit Windows program and cannot run here: $(wine_32_bit_problem)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display
  trap stop_virtual_display EXIT
fi
prepare_wine_prefix
# Unless one is running already, a server that ends with the last program and is waited for,
# so none outlives the display it was started on.
own_server=0
wineserver -p0 2>/dev/null && own_server=1
status=0
wine "$@" || status=$?
[ "$own_server" = 0 ] || wineserver -w
exit "$status"
