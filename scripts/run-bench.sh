#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program in bench/ on one pinned core, five
# repetitions each, reporting their mean and median. A case measured against a baseline in the same
# program shows its ratio beside it ("x_baseline": CPU time, or real time where the case says so, as
# the network put does), and the run ends with every ratio found. On a busy machine add
# --benchmark_enable_random_interleaving=true, so a case and its baseline share the same load.
# BENCH_CPU picks the core (default: the last one). Arguments go to every program after the defaults,
# so they may override them (e.g. --benchmark_filter=Dispatch --benchmark_repetitions=1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release -DGAME_BUILD_BENCH=ON -DGAME_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release -j "$(nproc)"

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${BENCH_CPU:-$(($(nproc) - 1))}"); fi
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")" | tee -a "$output"
  "${pin[@]}" "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" | tee -a "$output"
done

echo
echo "Ratios beside their baselines:"
grep -iE '^== |ratio|baseline' "$output" | grep -vE '_(mean|stddev|cv) ' || true
