#!/usr/bin/env bash
# The Debian packages the project needs to build, run, test and measure itself, and the one
# function that installs whichever of them are missing. Sourced by ./run and ./test.

PROJECT_PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev clang-format
  # the Linux program's Wayland side: the toolkit's platform interface, the Wayland client library
  qt6-base-private-dev libwayland-dev
  # a display for running and testing without one, and the eyes to check it
  xvfb xauth xdotool x11-utils imagemagick fonts-wqy-microhei
  # the accessibility bus that tests read the window through
  at-spi2-core dbus dbus-x11 python3 python3-pyatspi
  # X properties and client messages in the out-of-process tests and the benchmark
  python3-xlib
  # the Windows program: cross compiler and Wine
  g++-mingw-w64-x86-64 wine wine64
  # other programs the benchmark compares against
  yad zenity
  # real desktops for the out-of-process tests: a window manager on X, and a Wayland
  # compositor with XWayland and the toolkit's Wayland platform
  openbox weston xwayland qt6-wayland
)

ensure_project_packages() {
  local missing=()
  local package
  for package in "${PROJECT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
    "${missing[@]}" >/dev/null
}
