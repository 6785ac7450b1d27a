// MicroDelayedCall::Run with 10,000 pending calls.
//   Pending:  none falls due; the cost of advancing and packing every call once.
//   Churn:    about 1 % fall due each run and schedule themselves again from their callback (through the
//             wait queue), the steady state of a busy frame.
// "allocs_per_run" counts heap allocations inside the timed loop (global operator new is replaced
// below); it must read 0 once the record pool has grown to the busiest frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/delayedcall/MicroDelayedCall.h"
#include "engine/loop/FrameLoop.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// Kept out of line, all of them: inlined, malloc/free would read as mismatched with new/delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return ::operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Utils::MicroDelayedCall::MicroDelayedCall;

constexpr int kPendingCalls = 10000;
constexpr float kFrame = 1.0f / 60.0f;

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
    const long long before = allocations.load();
    for (auto _ : state) MicroDelayedCall::Run();
    state.counters["allocs_per_run"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                          benchmark::Counter::kAvgIterations);
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(kPendingCalls),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_RunPending(benchmark::State& state) {
    StartFresh();
    for (int i = 0; i < kPendingCalls; ++i) MicroDelayedCall::DelayedCall(1.0e9f, [] {});
    MeasureRuns(state);
}
BENCHMARK(BM_RunPending);

void BM_RunChurn(benchmark::State& state) {
    StartFresh();
    for (int i = 0; i < kPendingCalls; ++i) {
        const float delay = static_cast<float>(i % 100 + 1) * kFrame;
        MicroDelayedCall::DelayedCall(delay, Repeat{delay});
    }
    for (int i = 0; i < 300; ++i) MicroDelayedCall::Run();  // every delay has come round a few times
    MeasureRuns(state);
}
BENCHMARK(BM_RunChurn);

}  // namespace

BENCHMARK_MAIN();
