#!/usr/bin/env bash
# The Debian packages the project needs, by what they are needed for, and the one function that
# installs whichever of a set are missing. Sourced by ./run, ./test and ./bench.
#   ensure_packages run-linux [run-windows] [run-web] [test] [bench] [fresh-machine]

# To build the Linux program and its packages, run it, and run it on a virtual display under a
# window manager with a screenshot where there is no screen.
PACKAGES_RUN_LINUX=(
  cmake ninja-build g++ pkg-config qt6-base-dev
  # the Wayland side of the Linux program: the toolkit's platform interface, the client library
  qt6-base-private-dev libwayland-dev
  # the X side: the display's own name, read by the paste's reader
  libx11-dev
  # loaded by the program: the toolkit's translations, its Wayland platform, a CJK font
  qt6-translations-l10n qt6-wayland fonts-wqy-microhei
  xvfb xauth xdotool x11-utils imagemagick openbox
  # the package target: the .deb's library dependencies
  dpkg-dev file
)
# Added for the Windows programs: the cross compilers (x64 and x86) and Wine, with its 32-bit
# half for the x86 program (from Debian's i386 architecture, which is added for it).
PACKAGES_RUN_WINDOWS=(g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine wine64 wine32:i386)
# For the web page: Debian's Emscripten (with its compiler and Node.js), and a browser to open
# the page in: the desktop's own (xdg-open, where xdpyinfo finds a display), or headless
# Chromium for a screenshot where there is none.
PACKAGES_RUN_WEB=(cmake ninja-build emscripten chromium xdg-utils x11-utils)
# Added for the tests (both programs are built and tested).
PACKAGES_TEST=(
  libgtest-dev clang-format
  # the accessibility bus that tests read the window through
  at-spi2-core dbus dbus-x11 python3 python3-pyatspi
  # X properties and client messages in the out-of-process tests
  python3-xlib
  # the starts under a GB18030 locale (compiled by the tests) and without a CJK font
  locales fonts-dejavu-core
  # the other desktops the program is tried on
  weston xwayland icewm
  # two monitors (Xorg's dummy driver, placed by xrandr) and scaled screens (xrdb)
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  # the checks of what the packages hold, and what a Debian reviewer runs on the .deb
  desktop-file-utils appstream lintian
  # the browsers the web page is tested in
  chromium firefox-esr
)
# The web tests' runner installs its packages with npm. A Node.js from elsewhere than Debian
# brings an npm of its own, which Debian's npm package would conflict with.
command -v npm >/dev/null 2>&1 || PACKAGES_TEST+=(npm)
# Added for the start-up benchmark only: the programs it compares against.
PACKAGES_BENCH=(yad zenity)
# For the fresh-machine check (scripts/fresh_machine.sh) only: what makes the fresh root.
PACKAGES_FRESH_MACHINE=(mmdebstrap)

# How long a package installation of someone else's may hold the package lock before we give up.
PACKAGE_LOCK_WAIT_SECONDS=600

# True when the package is installed and configured. "install ok triggers-pending" and
# "triggers-awaited" count: the package works, only a trigger of another one is still to run.
package_installed() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Want} ${db:Status-Status}' "$1" 2>/dev/null) ||
    return 1
  case "$status" in
    "install installed" | "install triggers-pending" | "install triggers-awaited") return 0 ;;
    *) return 1 ;;
  esac
}

# True while another process holds one of the package system's locks. Read from /proc/locks by
# inode, so it needs no tool and no privileges.
package_lock_held() {
  local file inode
  for file in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
    [ -e "$file" ] || continue
    inode=$(stat -c %i "$file") || continue
    grep -qE "^[0-9]+: .* [0-9a-f]+:[0-9a-f]+:${inode} " /proc/locks && return 0
  done
  return 1
}

wait_for_package_lock() {
  package_lock_held || return 0
  echo "Another package installation is running; waiting for it to finish" \
    "(at most $((PACKAGE_LOCK_WAIT_SECONDS / 60)) minutes)..."
  local waited=0
  while package_lock_held; do
    if [ "$waited" -ge "$PACKAGE_LOCK_WAIT_SECONDS" ]; then
      echo "The package system is still locked by another installation after" \
        "${PACKAGE_LOCK_WAIT_SECONDS} s; let it finish and try again." >&2
      return 1
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

ensure_packages() {
  local wanted=() set
  for set in "$@"; do
    case "$set" in
      run-linux) wanted+=("${PACKAGES_RUN_LINUX[@]}") ;;
      run-windows) wanted+=("${PACKAGES_RUN_WINDOWS[@]}") ;;
      run-web) wanted+=("${PACKAGES_RUN_WEB[@]}") ;;
      test) wanted+=("${PACKAGES_TEST[@]}") ;;
      bench) wanted+=("${PACKAGES_BENCH[@]}") ;;
      fresh-machine) wanted+=("${PACKAGES_FRESH_MACHINE[@]}") ;;
      *)
        echo "unknown package set: $set" >&2
        return 2
        ;;
    esac
  done
  local missing=() package
  for package in "${wanted[@]}"; do
    package_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  wait_for_package_lock || return 1
  add_foreign_architectures "${missing[@]}" || return 1
  echo "Installing ${#missing[@]} packages (a few minutes the first time): ${missing[*]}"
  # apt waits for the lock too, should another installation take it between our look and ours.
  local apt=(apt-get -q -o DPkg::Lock::Timeout="$PACKAGE_LOCK_WAIT_SECONDS")
  echo "  reading the package lists..."
  $sudo "${apt[@]}" update -qq
  # apt's machine-readable progress goes to standard output beside dpkg's chatter; only the
  # progress is shown, a line each time it has moved on by a tenth.
  $sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq \
    -o APT::Status-Fd=1 "${missing[@]}" | show_install_progress
  return "${PIPESTATUS[0]}"
}

# Adds to dpkg the architectures that packages named as package:architecture come from (i386
# for the 32-bit Wine), where it does not have them yet.
add_foreign_architectures() {
  local package architecture native
  native=$(dpkg --print-architecture)
  for package in "$@"; do
    [[ "$package" == *:* ]] || continue
    architecture=${package##*:}
    [ "$architecture" = "$native" ] && continue
    dpkg --print-foreign-architectures | grep -qx "$architecture" && continue
    echo "  adding the $architecture architecture to dpkg..."
    $sudo dpkg --add-architecture "$architecture" || return 1
  done
}

# Reads apt's status lines ("dlstatus:…" while downloading, "pmstatus:…" while unpacking and
# setting up, each with a percentage) and prints one line per tenth of each phase.
show_install_progress() {
  local kind package percent message shown_download=-1 shown_install=-1 tenth
  while IFS=: read -r kind package percent message; do
    case "$kind" in
      dlstatus | pmstatus) ;;
      *) continue ;;
    esac
    tenth=${percent%%.*}
    [[ "$tenth" =~ ^[0-9]+$ ]] || continue
    tenth=$((tenth / 10))
    if [ "$kind" = dlstatus ] && [ "$tenth" -gt "$shown_download" ]; then
      shown_download=$tenth
      echo "  downloading: $((tenth * 10)) %"
    elif [ "$kind" = pmstatus ] && [ "$tenth" -gt "$shown_install" ]; then
      shown_install=$tenth
      echo "  installing: $((tenth * 10)) % ($message)"
    fi
  done
}
