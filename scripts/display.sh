#!/usr/bin/env bash
# A virtual X display for running the program where there is no screen. Sourced.

# Starts Xvfb at 1920x1080 on a free display number; sets DISPLAY and XVFB_PID.
start_virtual_display() {
  local number=90
  while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
  done
  Xvfb ":${number}" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":${number}"
  local i
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "The virtual display did not start" >&2
  return 1
}

stop_virtual_display() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  return 0
}

# Waits until a window titled like $1 is mapped, at most $2 seconds (default 10); prints its id.
wait_for_window() {
  local deadline=$((SECONDS + ${2:-10})) id
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits at most $2 seconds for process $1, a child of this shell, to end; sets EXIT_STATUS.
# Returns 1, leaving the process running, at the deadline.
wait_for_exit() {
  local deadline=$((SECONDS + $2)) state
  while kill -0 "$1" 2>/dev/null; do
    # A zombie child is done: only wait can collect it.
    state=$(cat "/proc/$1/stat" 2>/dev/null) || break
    state=${state##*) }
    [ "${state%% *}" = Z ] && break
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
  EXIT_STATUS=0
  wait "$1" || EXIT_STATUS=$?
  return 0
}
