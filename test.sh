#!/usr/bin/env bash
# Installs what is missing, builds the test tree (AddressSanitizer + UBSan) and runs every test.
# Extra arguments go to ctest, e.g. ./test.sh -R Scheduler
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build/test}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBC_SANITIZE=ON -DBC_BUILD_TESTS=ON \
  -DBC_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
