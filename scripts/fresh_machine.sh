#!/usr/bin/env bash
# Tries the README's first commands as a new user would: on a fresh Debian 12 root (mmdebstrap's
# minbase with git added, nothing else) it clones this checkout's committed state and runs
# `./run`, the Linux package commands, `./run --windows`, the Windows package commands (x86 and
# x64), `./run --web` and the web package command, each of which must end well; the program's
# screenshots are copied out. The root is run in a private mount namespace with /proc, /sys, /dev and a
# private /tmp, and removed afterwards.
#
#   scripts/fresh_machine.sh [--keep]      # --keep leaves the root in build/fresh-machine/root
#
# Needs root. The base root is made once per set of package sources and kept in
# ${FRESH_MACHINE_CACHE:-/var/cache/code-extractor}. The sources are this machine's own: its apt
# sources files that name Debian 12 (bookworm), as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
source scripts/packages.sh

keep=0
case "${1:-}" in
  "") ;;
  --keep) keep=1 ;;
  *)
    echo "usage: scripts/fresh_machine.sh [--keep]" >&2
    exit 2
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "The fresh-machine check makes a root file system and mounts into it: run it as root." >&2
  exit 2
fi

out="$checkout/build/fresh-machine"
root="$out/root"
cache="${FRESH_MACHINE_CACHE:-/var/cache/code-extractor}"
# The steps, each run in the fresh root's clone; a step's screenshot is copied out under its name.
steps=(
  "linux|./run"
  "linux-packages|cmake --preset linux && cmake --build --preset linux --target package"
  "windows|./run --windows"
  "windows-package|cmake --preset windows-x86 && cmake --build --preset windows-x86 --target package"
  "windows-x64-package|cmake --preset windows && cmake --build --preset windows --target package"
  "web|./run --web"
  "web-package|cmake --preset web && cmake --build --preset web --target package"
)

# This machine's apt sources files that name Debian 12, one-line or deb822, given to mmdebstrap
# as they are; the root's apt then uses them too.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
  /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && grep -qE '^[^#]*\bbookworm\b' "$file" && sources+=("$file")
done
if [ ${#sources[@]} -eq 0 ]; then
  echo "This machine's apt sources name no Debian 12 (bookworm) mirror to build a root from." >&2
  exit 1
fi

ensure_packages fresh-machine
mkdir -p "$cache" "$out"
base="$cache/bookworm-minbase-git-$(cat "${sources[@]}" | md5sum | cut -c1-12).tar"
if [ ! -f "$base" ]; then
  echo "Making a Debian 12 base root (mmdebstrap minbase and git; once, a minute or two)..."
  started=$SECONDS
  # Written straight to a tarball, which is unpacked below with its owners by number: the
  # root's users (apt's _apt among them) need not match this machine's.
  if ! mmdebstrap --variant=minbase --include=git bookworm "${base%.tar}.part.tar" \
    "${sources[@]}" >"$out/mmdebstrap.log" 2>&1; then
    tail -n 30 "$out/mmdebstrap.log" >&2
    rm -f "${base%.tar}.part.tar"
    exit 1
  fi
  mv "${base%.tar}.part.tar" "$base"
  echo "The base root took $((SECONDS - started)) s; kept as $base"
fi

# Nothing may be mounted under the root when it is removed; mounts are made only inside the
# private namespaces below, so this guards against a namespace that outlived its step.
remove_root() {
  if grep -q " $root/" /proc/mounts; then
    echo "Something is still mounted under $root; not removing it." >&2
    return 1
  fi
  rm -rf "$root"
}

remove_root
mkdir -p "$root"
tar --numeric-owner -C "$root" -xf "$base"
chmod 755 "$root"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet "$checkout" "$root/root/code-extractor"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes are not part of the check; it runs $(git rev-parse --short HEAD)."
fi

# Runs one shell command in the root's clone, in a private mount namespace, with the
# environment of a plain login and no display.
in_root() {
  unshare --mount --propagation private -- /bin/bash -c '
    set -e
    root=$1
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      /bin/bash -c "cd /root/code-extractor && $2"' in_root "$root" "$1"
}

report="$out/times.txt"
: >"$report"
status=0
for step in "${steps[@]}"; do
  name=${step%%|*}
  command=${step#*|}
  echo "== $name: $command"
  started=$SECONDS
  if ! in_root "$command"; then
    echo "FAILED in the fresh root: $command" >&2
    status=1
    break
  fi
  printf '%-16s %4d s  %s\n' "$name" $((SECONDS - started)) "$command" | tee -a "$report"
  screenshot="$root/root/code-extractor/code-extractor.png"
  if [[ "$command" == ./run* ]]; then
    # A picture of the window has many colours; an empty screen has one.
    if [ ! -s "$screenshot" ] ||
      [ "$(in_root "convert code-extractor.png -format %k info:")" -lt 16 ]; then
      echo "FAILED: $command left no screenshot of the window" >&2
      status=1
      break
    fi
    mv "$screenshot" "$out/$name.png"
    echo "screenshot: $out/$name.png"
  fi
done

if [ "$status" = 0 ]; then
  for package in build/linux/code-extractor_*.deb build/linux/code-extractor-*.tar.gz \
    build/windows-x86/code-extractor-*-x86.zip build/windows/code-extractor-*-x64.zip \
    build/web/code-extractor-*-web.zip; do
    compgen -G "$root/root/code-extractor/$package" >/dev/null || {
      echo "FAILED: no $package was made in the fresh root" >&2
      status=1
    }
  done
fi
echo "Installed in the fresh root: $(chroot "$root" dpkg-query -W -f '.' | wc -c) packages," \
  "$(du -sh --exclude=./proc --exclude=./sys --exclude=./dev "$root" | cut -f1) on disk"
if [ "$keep" = 1 ] || [ "$status" != 0 ]; then
  echo "The root is kept in $root."
else
  remove_root
fi
[ "$status" = 0 ] && echo "The fresh machine built and ran all three programs."
exit "$status"
