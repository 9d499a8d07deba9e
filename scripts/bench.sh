#!/usr/bin/env bash
# Release build of the benchmarks, then runs them: ./scripts/bench.sh [program-name-part] [benchmark args]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build/bench}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBC_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel 4
filter=${1:-}
[ $# -gt 0 ] && shift
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for program in "$BUILD_DIR"/bench/*_bench; do
  [ -x "$program" ] || continue
  case "$(basename "$program")" in *"$filter"*) ;; *) continue;; esac
  echo "== $(basename "$program")"
  "$program" "$@"
done
