#!/usr/bin/env bash
# Sets up the machine, builds the dev preset (AddressSanitizer + UBSan) and runs every test: first each
# test executable once whole in shuffled order, so that state leaking from one test into another shows
# (CTest runs every test in a process of its own), then CTest, whose summary stays the last line.
# GAME_TEST_SEED=N replays the shuffled order of an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"

seed="${GAME_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
logs="build/dev/shuffled-runs"
rm -rf "$logs" && mkdir -p "$logs"
mapfile -t executables < <(ctest --preset dev -N -V | sed -n 's/^[0-9]*: Test command: \([^ ][^ ]*\).*/\1/p' | sort -u)
echo "Whole shuffled runs of ${#executables[@]} test executables, seed $seed (replay: GAME_TEST_SEED=$seed)"
pids=()
for exe in "${executables[@]}"; do
  GAME_ASSETS_DIR="$PWD/assets" "$exe" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$(basename "$exe").log" 2>&1 &
  pids+=($!)
done
passed=0
failed=0
for i in "${!executables[@]}"; do
  name="$(basename "${executables[$i]}")"
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "Shuffled whole run of $name FAILED (seed $seed); the end of $logs/$name.log:"
    tail -n 40 "$logs/$name.log"
  fi
done
echo "Shuffled whole runs: $passed passed, $failed failed"

status=0
ctest --preset dev -j "$(nproc)" || status=$?
if [ "$failed" -ne 0 ]; then
  echo "Shuffled whole runs with seed $seed: $passed passed, $failed failed"
  exit 1
fi
exit "$status"
