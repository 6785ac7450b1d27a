#!/usr/bin/env bash
# Sets up the machine, builds the dev preset (AddressSanitizer + UBSan) and runs every test through
# CTest: each test executable is one CTest test that runs all its tests in one process in shuffled
# order, so that state leaking from one test into another shows. The seed is printed;
# GAME_TEST_SEED=N replays that order. Each phase's wall time is printed at the end, also when a phase
# fails; CTest's summary stays the last line.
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
    printf '  %-28s %8s s\n' "${phase_names[$i]}" "${phase_seconds[$i]}"
    total="$(awk -v a="$total" -v b="${phase_seconds[$i]}" 'BEGIN { printf "%.1f", a + b }')"
  done
  printf '  %-28s %8s s\n' "total" "$total"
}
trap print_phase_times EXIT

start_phase "setup"
scripts/setup.sh
start_phase "configure"
cmake --preset dev >/dev/null
start_phase "build"
cmake --build --preset dev -j "$(nproc)"

start_phase "tests (whole, shuffled)"
seed="${GAME_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
echo "Every test executable once whole in shuffled order, seed $seed (replay: GAME_TEST_SEED=$seed)"
log="build/dev/ctest.log"
status=0
GTEST_RANDOM_SEED="$seed" ctest --preset dev -j "$(nproc)" | tee "$log" || status=$?
# The test cases each executable ran, from GoogleTest's own summaries in CTest's full log.
cases="$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' build/dev/Testing/Temporary/LastTest.log |
  awk '{ n += $1 } END { print n + 0 }')"
summary="$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)"
print_phase_times
echo "$cases test cases ran in shuffled order, seed $seed (replay: GAME_TEST_SEED=$seed)"
echo "${summary:-CTest printed no summary}"
exit "$status"
