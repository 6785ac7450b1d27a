#pragma once

// Every benchmark program links a replacement of the global allocation functions that counts
// heap allocations (plain, array and over-aligned forms, throwing or not), so a benchmark can report
// how many its timed loop made.
namespace Bench {

long long AllocationCount();

}  // namespace Bench
