// MicroDelayedCall::Run with 10,000 pending calls, each beside a hand-written loop over the same
// number of records (advance, check due, fire the due ones through std::function).
//   Pending:  none falls due; the cost of advancing and packing every call once.
//   Churn:    1 % (100 calls) fall due in every run and schedule themselves again from their callback
//             (through the wait queue) for 100 frames later: the steady state of a busy game.
// "allocs_per_run" counts heap allocations inside the timed loop; it must read 0 once the record pool
// has grown to the busiest frame.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "engine/loop/FrameLoop.h"

namespace {

using Utils::MicroDelayedCall::MicroDelayedCall;

constexpr int kPendingCalls = 10000;
// A frame step exact in binary: sums of steps meet the delays exactly, so the churn is periodic.
constexpr float kFrame = 1.0f / 64.0f;
constexpr float kChurnDelay = 100 * kFrame;

float FirstDelay(int i) {
    return static_cast<float>(i % 100 + 1) * kFrame;
}

void CountPerRun(benchmark::State& state, long long allocationsBefore) {
    state.counters["allocs_per_run"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(kPendingCalls),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A pending call written by hand.
struct HandCall {
    float passed = 0.0f;
    float duration = 0.0f;
    std::function<void()> callback;
};

void RunHandCalls(benchmark::State& state, std::vector<HandCall>& calls, int warmUpRuns) {
    const auto run = [&calls] {
        for (HandCall& call : calls) {
            call.passed += kFrame;
            if (call.passed < call.duration) continue;
            call.callback();
            call.passed = 0.0f;
            call.duration = kChurnDelay;
        }
    };
    for (int i = 0; i < warmUpRuns; ++i) run();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        run();
        benchmark::ClobberMemory();
    }
    CountPerRun(state, before);
}

void BM_Baseline_HandPending(benchmark::State& state) {
    std::vector<HandCall> calls(kPendingCalls, HandCall{0.0f, 1.0e9f, [] {}});
    RunHandCalls(state, calls, 0);
}
BENCHMARK(BM_Baseline_HandPending);

void BM_Baseline_HandChurn(benchmark::State& state) {
    int fired = 0;
    std::vector<HandCall> calls;
    for (int i = 0; i < kPendingCalls; ++i) calls.push_back({0.0f, FirstDelay(i), [&fired] { ++fired; }});
    RunHandCalls(state, calls, 300);
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_Baseline_HandChurn);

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
    CountPerRun(state, before);
}

void BM_Delayed_RunPending(benchmark::State& state) {
    StartFresh();
    for (int i = 0; i < kPendingCalls; ++i) MicroDelayedCall::DelayedCall(1.0e9f, [] {});
    MeasureRuns(state);
}
BENCHMARK(BM_Delayed_RunPending);
const bool pendingCompared = Bench::CompareWithBaseline("BM_Delayed_RunPending", "BM_Baseline_HandPending");

void BM_Delayed_RunChurn(benchmark::State& state) {
    StartFresh();
    for (int i = 0; i < kPendingCalls; ++i) MicroDelayedCall::DelayedCall(FirstDelay(i), Repeat{kChurnDelay});
    for (int i = 0; i < 300; ++i) MicroDelayedCall::Run();  // every call has come round a few times
    MeasureRuns(state);
}
BENCHMARK(BM_Delayed_RunChurn);
const bool churnCompared = Bench::CompareWithBaseline("BM_Delayed_RunChurn", "BM_Baseline_HandChurn");

}  // namespace

BENCH_MAIN_WITH_BASELINES();
