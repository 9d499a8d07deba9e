#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" --parallel --target brindlecaskorn
exec "$BUILD_DIR/desktop/brindlecaskorn" "$@"
