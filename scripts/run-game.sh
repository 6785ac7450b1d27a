#!/usr/bin/env bash
# Sets up the machine, builds the release preset and runs the game headless.
# Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release -j "$(nproc)" --target game_app
exec build/release/app/game_app --data-dir "${GAME_DATA_DIR:-$HOME/.local/share/hidden-object-game}" "$@"
