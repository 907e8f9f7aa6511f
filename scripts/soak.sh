#!/usr/bin/env bash
# The long random-action soak of one program: builds it and gives it seeded random user actions
# (10,000 by default), printing memory at the start and after 2,000, 5,000 and every 10,000
# actions. Exits non-zero on a crash, an unasked end of the program or a wrong text.
#   scripts/soak.sh linux|windows|windows-x86 [actions] [seed]    # windows: the x64 program
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build.sh

target="${1:-}"
actions="${2:-10000}"
seed="${3:-1}"
case "$target" in
  linux)
    ensure_packages run-linux test
    build_preset linux code-extractor
    exec env CODE_EXTRACTOR="$PWD/build/linux/code-extractor" SOAK_ACTIONS="$actions" \
      SOAK_SEED="$seed" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 tests/process/soak_test.py -v
    ;;
  windows | windows-x86)
    ensure_packages run-linux run-windows test
    build_preset --tests "$target" code-extractor soak
    exec scripts/wine-run.sh "build/$target/tests/win32/soak/soak.exe" \
      "$PWD/build/$target/code-extractor.exe" --actions="$actions" --seed="$seed" --paste-kb=64
    ;;
  *)
    echo "usage: scripts/soak.sh linux|windows|windows-x86 [actions] [seed]" >&2
    exit 2
    ;;
esac
