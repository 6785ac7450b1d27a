/*
 * Attaches an allocation count to a benchmark's counters, divided by its iterations through
 * kAvgIterations.
 */
#include "bench/support/AllocationReport.h"

namespace Bench {

void ReportAllocations(benchmark::State& state, long long count, const char* name) {
    state.counters[name] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}

}  // namespace Bench
