#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix; the build's emulator for tests.
# Without a working display it brings up a virtual one for the run.
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
source "$scripts/display.sh"
source "$scripts/wine.sh"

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
