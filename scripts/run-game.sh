#!/usr/bin/env bash
# Sets up the machine, builds the release preset and runs the game headless.
# Extra arguments go to the game (see --help); relative paths in them are taken from the caller's folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/setup.sh
  cmake --preset release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
  cmake --build --preset release -j "$(nproc)" --target game_app ingestion_server
)
# The game itself picks the default data folder when --data-dir is missing or empty.
exec "$root/build/release/app/game_app" "$@"
