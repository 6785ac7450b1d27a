#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

// Reports `count` allocations of the timed loop as the counter `name`, per iteration.
void ReportAllocations(benchmark::State& state, long long count, const char* name = "allocs_per_frame");

}  // namespace Bench
