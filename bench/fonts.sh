#!/usr/bin/env bash
# Fonts of a desktop with many installed, for the start-up benchmark's many-fonts rows: Debian
# font packages downloaded and unpacked under build/bench-fonts/ (nothing is installed on the
# system). Prints the folder that holds them.
#   bench/fonts.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
store="$root/build/bench-fonts"
packages=(fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-noto-cjk-extra fonts-dejavu-extra)
if [ ! -f "$store/unpacked" ]; then
  mkdir -p "$store/debs" "$store/root"
  echo "Downloading ${packages[*]} for the many-fonts rows (once; about 680 MB unpacked)..." >&2
  (cd "$store/debs" && apt-get download -q "${packages[@]}" >/dev/null)
  for deb in "$store"/debs/*.deb; do dpkg-deb -x "$deb" "$store/root"; done
  rm -r "$store/debs"
  touch "$store/unpacked"
fi
echo "$store/root/usr/share/fonts"
