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
game="$root/build/release/app/game_app"
# The default data folder only when the caller names none: the game takes the option once.
for arg in "$@"; do
  case "$arg" in
    --data-dir | --data-dir=*) exec "$game" "$@" ;;
  esac
done
exec "$game" --data-dir "${GAME_DATA_DIR:-$HOME/.local/share/hidden-object-game}" "$@"
