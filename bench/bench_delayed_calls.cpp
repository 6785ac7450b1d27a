// MicroDelayedCall::Run with 10,000 pending calls.
//   Pending:  none falls due; the cost of advancing and packing every call once.
//   Churn:    1 % (100 calls) fall due in every run and schedule themselves again from their callback
//             (through the wait queue) for 100 frames later: the steady state of a busy game.
// "allocs_per_run" counts heap allocations inside the timed loop (global operator new is replaced
// below); it must read 0 once the record pool has grown to the busiest frame.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "engine/loop/FrameLoop.h"

namespace {

using Utils::MicroDelayedCall::MicroDelayedCall;

constexpr int kPendingCalls = 10000;
// A frame step exact in binary: sums of steps meet the delays exactly, so the churn is periodic.
constexpr float kFrame = 1.0f / 64.0f;

// Schedules itself again with the same delay; small and trivially copyable, so std::function keeps it
// in its own buffer.
struct Repeat {
    float delay;
    void operator()() const { MicroDelayedCall::DelayedCall(delay, Repeat{delay}); }
};

void StartFresh() {
    MicroDelayedCall::ResetStaticVariables();
    Engine::FrameLoop::Step(kFrame);  // every Run then advances by one frame of game time
}

void MeasureRuns(benchmark::State& state) {
    const long long before = Bench::AllocationCount();
    for (auto _ : state) MicroDelayedCall::Run();
    state.counters["allocs_per_run"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(kPendingCalls),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RunPending(benchmark::State& state) {
    StartFresh();
    for (int i = 0; i < kPendingCalls; ++i) MicroDelayedCall::DelayedCall(1.0e9f, [] {});
    MeasureRuns(state);
}
BENCHMARK(BM_RunPending);

void BM_RunChurn(benchmark::State& state) {
    StartFresh();
    for (int i = 0; i < kPendingCalls; ++i)
        MicroDelayedCall::DelayedCall(static_cast<float>(i % 100 + 1) * kFrame, Repeat{100 * kFrame});
    for (int i = 0; i < 300; ++i) MicroDelayedCall::Run();  // every call has come round a few times
    MeasureRuns(state);
}
BENCHMARK(BM_RunChurn);

}  // namespace

BENCHMARK_MAIN();
