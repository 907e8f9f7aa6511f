#!/usr/bin/env bash
# Makes every package twice with the README's package commands, as a user makes them: in two
# clones of this checkout's committed state at different paths, one after the other, with no
# SOURCE_DATE_EPOCH in the environment; then compares what the two made byte for byte, the
# packages and the programs they ship as they are (the two Windows programs, the page). Prints each
# file's checksum and ends with status 1 when any pair differs.
#
#   scripts/build_twice.sh [--keep]       # --keep leaves the clones in build/build-twice
#   scripts/build_twice.sh --tested-first  # CI: the first set is this checkout's own, made from
#                                          # the builds ./test has tested; one clone makes the other
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
source scripts/packages.sh

keep=0
tested_first=0
case "$#:${1:-}" in
  0:) ;;
  1:--keep) keep=1 ;;
  1:--tested-first) tested_first=1 ;;
  *)
    echo "usage: scripts/build_twice.sh [--keep | --tested-first]" >&2
    exit 2
    ;;
esac

out="$checkout/build/build-twice"
# Different depths and folder names: nothing of the path may reach the packages.
clones=("$out/first/code-extractor" "$out/second/somewhere/else")
# With --tested-first the checkout's own build folders give the first set: the packages the
# tested programs make must be the bytes a user's clone makes.
[ "$tested_first" = 0 ] || clones=("$checkout" "$out/second/somewhere/else")
presets=(linux windows windows-x86 web)
ensure_packages run-linux run-windows run-web
rm -rf "$out"
mkdir -p "$out"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes are not part of the check; it builds $(git rev-parse --short HEAD)."
fi

# Both build the same commit; each clone is made just before its build, so its files' times
# differ from the other's.
commit=$(git rev-parse HEAD)
started_all=$SECONDS
for clone in "${clones[@]}"; do
  configure=(cmake --preset)
  log_base="$clone"
  if [ "$clone" = "$checkout" ]; then
    # Its builds keep the options ./test gave them; the package target adds only the packages.
    configure=(true)
    log_base="$out/checkout"
  else
    git clone --quiet --no-checkout "$checkout" "$clone"
    git -C "$clone" checkout --quiet "$commit"
  fi
  for preset in "${presets[@]}"; do
    started=$SECONDS
    log="$log_base.$preset.log"
    if ! (cd "$clone" && unset SOURCE_DATE_EPOCH &&
      "${configure[@]}" "$preset" && cmake --build --preset "$preset" --target package) \
      >"$log" 2>&1; then
      tail -n 40 "$log" >&2
      echo "FAILED: the $preset packages in $clone (log: $log)" >&2
      exit 1
    fi
    printf '%-8s %4d s  %s\n' "$preset" $((SECONDS - started)) "$clone"
  done
done

# What a user downloads, and the programs shipped as they are built.
made() {
  (cd "$1" && find build/linux build/windows build/windows-x86 build/web -maxdepth 1 -type f \
    \( -name 'code-extractor[-_]*.deb' -o -name 'code-extractor-*.tar.gz' \
    -o -name 'code-extractor-*.zip' -o -name code-extractor.exe \
    -o -name code-extractor.html \) | sort)
}
first=$(made "${clones[0]}")
second=$(made "${clones[1]}")
status=0
if [ "$first" != "$second" ]; then
  echo "FAILED: the two builds made different files:" >&2
  diff <(echo "$first") <(echo "$second") >&2 || true
  status=1
fi
report="$out/checksums.txt"
: >"$report"
while read -r file; do
  sum=$(sha256sum "${clones[0]}/$file" | cut -d' ' -f1)
  if cmp -s "${clones[0]}/$file" "${clones[1]}/$file"; then
    printf '%s  %s  same\n' "$sum" "$file" | tee -a "$report"
  else
    printf '%s  %s  DIFFERS: %s\n' "$sum" "$file" \
      "$(cmp "${clones[0]}/$file" "${clones[1]}/$file" 2>&1 | head -1)" | tee -a "$report"
    status=1
  fi
done <<<"$first"
[ "$(wc -l <<<"$first")" -ge 8 ] || {
  echo "FAILED: expected at least eight files to compare, found: $first" >&2
  status=1
}
echo "Both builds took $((SECONDS - started_all)) s."
if [ "$keep" = 1 ] || [ "$status" != 0 ]; then
  echo "The clones are kept in $out."
else
  rm -rf "$out/first" "$out/second"
fi
[ "$status" = 0 ] && echo "Both builds made the same bytes."
exit "$status"
