#!/usr/bin/env bash
# A virtual X display for running the program where there is no screen. Sourced.

# Starts Xvfb at 1920x1080 on a free display number; sets DISPLAY and XVFB_PID. The server takes
# the first free number itself and reports it once it listens, so two starts never race for one.
start_virtual_display() {
  local reported
  reported=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$reported" >/dev/null 2>&1 &
  XVFB_PID=$!
  local i number=""
  for i in $(seq 1 200); do
    number=$(tr -dc '0-9' <"$reported")
    [ -n "$number" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$reported"
  if [ -z "$number" ]; then
    echo "The virtual display did not start" >&2
    return 1
  fi
  export DISPLAY=":${number}"
}

stop_virtual_display() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  return 0
}

# Starts openbox, with its stock settings, on $DISPLAY and waits at most 15 s until it manages
# the screen (it names itself on the root window then); sets WINDOW_MANAGER_PID.
start_window_manager() {
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml </dev/null >/dev/null 2>&1 &
  WINDOW_MANAGER_PID=$!
  local deadline=$((SECONDS + 15))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "The window manager did not start" >&2
      return 1
    fi
    sleep 0.1
  done
}

stop_window_manager() {
  [ -n "${WINDOW_MANAGER_PID:-}" ] && kill "$WINDOW_MANAGER_PID" 2>/dev/null &&
    wait "$WINDOW_MANAGER_PID" 2>/dev/null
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

# Waits until window $1 is drawn and still, at most $2 seconds: of more than one colour (a window
# not drawn yet is of one), and two pictures of it in a row differing in no more pixels than a
# blinking caret takes. Returns 1 at the deadline.
CARET_PIXELS=64
wait_for_drawn_window() {
  local deadline=$((SECONDS + $2)) pictures changed found=1
  pictures=$(mktemp -d)
  while [ "$SECONDS" -lt "$deadline" ]; do
    if ! import -window "$1" "$pictures/now.png" 2>/dev/null; then
      sleep 0.1
      continue
    fi
    if [ -f "$pictures/before.png" ] && [ "$(identify -format %k "$pictures/now.png")" -gt 1 ]; then
      # The count of differing pixels; anything else (pictures of two sizes) is no count.
      changed=$(compare -metric AE "$pictures/before.png" "$pictures/now.png" null: 2>&1) || true
      changed=${changed%% *}
      if [[ "$changed" =~ ^[0-9]+$ ]] && [ "$changed" -le "$CARET_PIXELS" ]; then
        found=0
        break
      fi
    fi
    mv "$pictures/now.png" "$pictures/before.png"
  done
  rm -rf "$pictures"
  return "$found"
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
