#pragma once

// Every benchmark program links a replacement of the global allocation functions that counts
// heap allocations (plain, array and over-aligned forms, throwing or not), so a benchmark can report
// how many its timed loop made.
namespace Bench {

long long AllocationCount();

// The allocations from its making to Close(), which a timed loop's counter reports. With
// BENCH_ALLOCATION_STACKS=N in the environment, the call stacks of the first N of them (any thread)
// are kept too, and Close() prints them to stderr, equal stacks grouped, with source lines when
// addr2line is on PATH. The stacks are kept in place: keeping them allocates nothing.
class AllocationWindow {
public:
    AllocationWindow();
    ~AllocationWindow() { Close(); }
    AllocationWindow(const AllocationWindow&) = delete;
    AllocationWindow& operator=(const AllocationWindow&) = delete;

    // The allocations since the window opened; a second call gives the same count.
    long long Close();

private:
    long long start_;
    long long count_ = -1;
    bool capturing_ = false;
};

}  // namespace Bench
