#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UBSan) in build/fuzz and runs them.
#
#   scripts/fuzz.sh [target] [seconds]    every target (or one, e.g. "picture"), 60 s each
#   FUZZ_JOBS=4 scripts/fuzz.sh           runs up to 4 targets at once (default 1)
#
# Seeds are the generated pack's files and the test fixtures of each parser; what a run adds is
# kept in build/fuzz/corpus/<target>/ for the next one. A finding (crash, leak, undefined
# behaviour, time-out, a memory blow-up) is written to build/fuzz/findings/<target>/, its log
# beside it, and the script exits 1. Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

TARGET=${1:-all}
SECONDS_EACH=${2:-60}
JOBS=${FUZZ_JOBS:-1}
BUILD_DIR=${FUZZ_BUILD_DIR:-build/fuzz}

./scripts/setup.sh
missing=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "fuzz: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBC_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel --target fuzz_targets

PACK=$BUILD_DIR/resources
FIXTURES=tests/fixtures
SEEDS=tests/fuzz/seeds
DICTS=tests/fuzz/dicts

# target: seed files (globs) | dictionary
declare -A SEED_GLOBS=(
  [plist]="$FIXTURES/engine/atlas/*.plist $FIXTURES/engine/particles/*.plist $PACK/**/*.plist"
  [bmfont]="$PACK/**/*.fnt $FIXTURES/engine/fonts/*.fnt"
  [font_table]="$PACK/Font/fonts.json"
  [picture]="$PACK/**/*.bin $PACK/**/*.png $FIXTURES/engine/**/*.png"
  [particles]="$FIXTURES/engine/particles/*.plist"
  [game_dat]="resources/data/game.json"
  [battle_dat]="$PACK/battle.dat resources/data/battle.json"
  [tuning_update]="resources/data/game.json"
  [server_reply]="$FIXTURES/net/*.json"
  [preferences]="$SEEDS/preferences/*"
  [device_ids]="$SEEDS/device_ids/*"
  [settings]="resources/settings.json"
  [strings]="$PACK/**/*.xml"
  [script]="$SEEDS/script/*"
  [flash]="$PACK/flash/*.xml $FIXTURES/flash/**/*.xml"
  [battle_upload]="$FIXTURES/vs/*.gz $FIXTURES/vs/*.bin"
)
declare -A DICT=(
  [plist]=xml [bmfont]=fnt [font_table]=json [picture]=picture [particles]=xml [game_dat]=json
  [battle_dat]=json [tuning_update]=json [server_reply]=json [preferences]=json [device_ids]=json
  [settings]=json [strings]=xml [flash]=flash
)
ALL=(plist bmfont font_table picture particles game_dat battle_dat tuning_update server_reply preferences
     device_ids settings strings script flash battle_upload)

if [ "$TARGET" = all ]; then
  TARGETS=("${ALL[@]}")
elif [ -n "${SEED_GLOBS[$TARGET]+x}" ]; then
  TARGETS=("$TARGET")
else
  echo "fuzz: unknown target \"$TARGET\" (one of: ${ALL[*]})" >&2
  exit 2
fi

# Runs one target; its output goes to findings/<target>/run.log. Exit status 0: no finding.
run_target() {
  local name=$1
  local exe=$BUILD_DIR/tests/fuzz/fuzz_$name
  local corpus=$BUILD_DIR/corpus/$name
  local seeds=$BUILD_DIR/seeds/$name
  local findings=$BUILD_DIR/findings/$name
  # The targets' scratch files: a crash leaves them behind, the next run clears them.
  local scratch=$BUILD_DIR/tmp/$name
  rm -rf "$seeds" "$findings" "$scratch"
  mkdir -p "$corpus" "$seeds" "$findings" "$scratch"
  shopt -s globstar nullglob
  local file
  # shellcheck disable=SC2086 # the globs are meant to expand
  for file in ${SEED_GLOBS[$name]}; do cp "$file" "$seeds/"; done
  shopt -u globstar nullglob
  local args=(-max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536
              -print_final_stats=1 -artifact_prefix="$findings/")
  if [ -n "${DICT[$name]:-}" ]; then args+=(-dict="$DICTS/${DICT[$name]}.dict"); fi
  if ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TMPDIR="$scratch" \
      "$exe" "${args[@]}" "$corpus" "$seeds" >"$findings/run.log" 2>&1; then
    echo "fuzz: $name: no finding ($(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$findings/run.log" | grep -o '[0-9]*$') runs)"
    return 0
  fi
  echo "fuzz: $name: FINDING, see $findings/ ($(grep -m1 -E 'ERROR:|runtime error|Timeout|out-of-memory' "$findings/run.log" || true))"
  return 1
}

status=0
running=0
for name in "${TARGETS[@]}"; do
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
