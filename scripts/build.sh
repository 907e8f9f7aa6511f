#!/usr/bin/env bash
# Configures and builds one preset, saying so before the long steps. Sourced.

# build_preset <preset> [target...]: the whole preset when no target is named. The compiler's
# output is kept in build/<preset>.log and shown only when the build fails.
build_preset() {
  local preset="$1" log="build/$1.log"
  shift
  mkdir -p build
  if [ ! -f "build/$preset/build.ninja" ]; then
    echo "Configuring the $preset build..."
    if ! cmake --preset "$preset" >"$log" 2>&1; then
      cat "$log" >&2
      return 1
    fi
    echo "Building the $preset program (the first build takes a few minutes)..."
  else
    echo "Building the $preset program..."
  fi
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  if ! cmake --build --preset "$preset" "${targets[@]}" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    return 1
  fi
}
