// Signal dispatch against the plain baseline: a loop over std::function, with the same listener body.
// "allocs_per_dispatch" counts heap allocations made inside the timed loop (global operator new is
// replaced below); "per_listener" is the time per listener call.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "core/signals/Signals.h"

namespace BenchSignals {
VANTOR_SIGNAL(BenchSignals, Tick, int);
}  // namespace BenchSignals

namespace {

using BenchSignals::Tick;
using Vantor::Utils::Signals;

struct Listener {
    long long total = 0;
    void OnTick(int value) { total += value; }
};

void Report(benchmark::State& state, long long allocationsBefore) {
    const auto listeners = state.range(0);
    state.counters["allocs_per_dispatch"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
    if (listeners > 0)
        state.counters["per_listener"] =
            benchmark::Counter(static_cast<double>(listeners),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Baseline_StdFunctionLoop(benchmark::State& state) {
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(int)>> callbacks;
    for (auto& owner : owners) callbacks.emplace_back([&owner](int value) { owner.OnTick(value); });
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        for (auto& callback : callbacks) callback(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
    benchmark::DoNotOptimize(owners.data());
}

// Owner + member function, the way components subscribe.
void BM_Signal_MemberListeners(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    for (auto& owner : owners) Signals::Get<Tick>().AddListener(&owner, &Listener::OnTick);
    auto& tick = Signals::Get<Tick>();
    tick.Dispatch(1);  // the list stays unchanged from here on
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        tick.Dispatch(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
    benchmark::DoNotOptimize(owners.data());
    Signals::RemoveAll();
}

// Owner + key + lambda: the callable sits in a std::function, like the baseline's.
void BM_Signal_LambdaListeners(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    for (auto& owner : owners)
        Signals::Get<Tick>().AddListener(&owner, "tick", [&owner](int value) { owner.OnTick(value); });
    auto& tick = Signals::Get<Tick>();
    tick.Dispatch(1);
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        tick.Dispatch(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
    benchmark::DoNotOptimize(owners.data());
    Signals::RemoveAll();
}

// As callers write it: the hub lookup on every dispatch.
void BM_Signal_GetThenDispatch(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    for (auto& owner : owners) Signals::Get<Tick>().AddListener(&owner, &Listener::OnTick);
    Signals::Get<Tick>().Dispatch(1);
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        Signals::Get<Tick>().Dispatch(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
    benchmark::DoNotOptimize(owners.data());
    Signals::RemoveAll();
}

// Control for the allocation counter: a lambda listener added and removed before every dispatch
// (adding a callable allocates), so the counter must read about one here.
void BM_Signal_ListChangedBeforeEachDispatch(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    for (auto& owner : owners) Signals::Get<Tick>().AddListener(&owner, &Listener::OnTick);
    Listener extra;
    auto& tick = Signals::Get<Tick>();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        tick.AddListener(&extra, "extra", [&extra](int value) { extra.OnTick(value); });
        tick.Dispatch(1);
        tick.RemoveListener(&extra, "extra");
        benchmark::ClobberMemory();
    }
    Report(state, before);
    benchmark::DoNotOptimize(owners.data());
    Signals::RemoveAll();
}

#define LISTENER_COUNTS Arg(0)->Arg(1)->Arg(5)->Arg(50)
BENCHMARK(BM_Baseline_StdFunctionLoop)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_MemberListeners)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_LambdaListeners)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_GetThenDispatch)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_ListChangedBeforeEachDispatch)->Arg(5);

}  // namespace

BENCHMARK_MAIN();
