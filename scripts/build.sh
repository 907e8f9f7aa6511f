#!/usr/bin/env bash
# Configures and builds one preset, saying so before the long steps. Sourced.

# build_preset [--tests] [--bench] <preset> [target...]: the whole preset when no target is
# named. With --tests the build also holds the tests (BUILD_TESTING=ON, which needs the test
# packages), with --bench the benchmarks' programs (CODE_EXTRACTOR_BENCHMARKS=ON); a build
# configured without what is asked for is configured again. Without them a build keeps whatever
# it has. The compiler's output is kept in build/<preset>.log and shown only when the build fails.
build_preset() {
  local wanted=()
  while true; do
    case "$1" in
      --tests) wanted+=(BUILD_TESTING) ;;
      --bench) wanted+=(CODE_EXTRACTOR_BENCHMARKS) ;;
      *) break ;;
    esac
    shift
  done
  local preset="$1" log="build/$1.log"
  shift
  mkdir -p build
  local configure=(cmake --preset "$preset") reconfigure=0 option
  [ -f "build/$preset/build.ninja" ] || reconfigure=1
  for option in "${wanted[@]}"; do
    configure+=("-D$option=ON")
    grep -qx "$option:BOOL=ON" "build/$preset/CMakeCache.txt" 2>/dev/null || reconfigure=1
  done
  if [ "$reconfigure" = 1 ]; then
    echo "Configuring the $preset build..."
    if ! "${configure[@]}" >"$log" 2>&1; then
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

# ensure_node_modules <folder>: installs the folder's npm packages exactly as its
# package-lock.json pins them (npm ci), unless that installation is there already.
ensure_node_modules() {
  local folder="$1"
  if [ -f "$folder/node_modules/.package-lock.json" ] &&
    [ ! "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    return 0
  fi
  echo "Installing the npm packages of $folder..."
  local log
  log=$(mktemp)
  if ! (cd "$folder" && npm ci --no-audit --no-fund) >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
