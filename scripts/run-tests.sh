#!/usr/bin/env bash
# Sets up the machine, builds the dev preset (AddressSanitizer + UBSan) and runs every test: first each
# test executable once whole in shuffled order, so that state leaking from one test into another shows
# (CTest runs every test in a process of its own), then CTest. Each phase's wall time is printed at
# the end, also when a phase fails; the test summary stays the last line.
# GAME_TEST_SEED=N replays the shuffled order of an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."

phase_names=()
phase_seconds=()
phase_name=""
phase_start=""
times_printed=0

# start_phase NAME : ends the running phase, if any, and starts timing NAME
start_phase() {
  end_phase
  phase_name="$1"
  phase_start="$EPOCHREALTIME"
}

end_phase() {
  [ -n "$phase_name" ] || return 0
  phase_names+=("$phase_name")
  phase_seconds+=("$(awk -v a="$phase_start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')")
  phase_name=""
}

print_phase_times() {
  [ "$times_printed" -eq 0 ] || return 0
  times_printed=1
  end_phase
  local total=0 i
  echo "Wall time per phase:"
  for i in "${!phase_names[@]}"; do
    printf '  %-22s %8s s\n' "${phase_names[$i]}" "${phase_seconds[$i]}"
    total="$(awk -v a="$total" -v b="${phase_seconds[$i]}" 'BEGIN { printf "%.1f", a + b }')"
  done
  printf '  %-22s %8s s\n' "total" "$total"
}
trap print_phase_times EXIT

start_phase "setup"
scripts/setup.sh
start_phase "configure"
cmake --preset dev >/dev/null
start_phase "build"
cmake --build --preset dev -j "$(nproc)"

start_phase "shuffled whole runs"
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

start_phase "ctest"
status=0
ctest --preset dev -j "$(nproc)" | tee build/dev/ctest.log || status=$?
summary="$(grep -E '^[0-9]+% tests passed' build/dev/ctest.log | tail -n 1 || true)"
print_phase_times
if [ "$failed" -ne 0 ]; then
  echo "Shuffled whole runs with seed $seed: $passed passed, $failed failed"
  exit 1
fi
echo "${summary:-ctest printed no summary}"
exit "$status"
