// Signal dispatch beside plain loops with the same listener bodies: member and lambda listeners
// against a loop over std::function, virtual-method listeners against a loop of virtual calls.
// "allocs_per_dispatch" counts heap allocations made inside the timed loop; "per_listener" is the
// time per listener call; "x_baseline" is the CPU time over the baseline's with the same arguments.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "core/signals/Signals.h"

namespace BenchSignals {
VANTOR_SIGNAL(BenchSignals, Tick, int);

// Outside the anonymous namespace, so that the compiler cannot know every override and turn the
// baseline's virtual calls into direct ones; noipa keeps the body from being inlined into the loop.
struct VirtualListener {
    virtual ~VirtualListener() = default;
    virtual void OnTick(int value) = 0;
};
struct VirtualCounter final : VirtualListener {
    long long total = 0;
    [[gnu::noipa]] void OnTick(int value) override { total += value; }
};
}  // namespace BenchSignals

namespace {

using BenchSignals::Tick;
using BenchSignals::VirtualCounter;
using BenchSignals::VirtualListener;
using Vantor::Utils::Signals;

constexpr double kTargetRatio = 1.5;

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

std::vector<std::unique_ptr<VirtualListener>> MakeVirtualListeners(benchmark::State& state) {
    std::vector<std::unique_ptr<VirtualListener>> listeners;
    for (int64_t i = 0; i < state.range(0); ++i) listeners.push_back(std::make_unique<VirtualCounter>());
    return listeners;
}

// Dispatches `tick` in the timed loop, after one dispatch that leaves the list as it stays.
void TimeDispatch(benchmark::State& state, Tick& tick) {
    tick.Dispatch(1);
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        tick.Dispatch(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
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

void BM_Baseline_VirtualLoop(benchmark::State& state) {
    const auto listeners = MakeVirtualListeners(state);
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        for (const auto& listener : listeners) listener->OnTick(1);
        benchmark::ClobberMemory();
    }
    Report(state, before);
}

// Owner + member function, the way components subscribe.
void BM_Signal_MemberListeners(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    for (auto& owner : owners) Signals::Get<Tick>().AddListener(&owner, &Listener::OnTick);
    TimeDispatch(state, Signals::Get<Tick>());
    benchmark::DoNotOptimize(owners.data());
    Signals::RemoveAll();
}

// Owner + key + lambda: the callable is stored apart, like the baseline's.
void BM_Signal_LambdaListeners(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    for (auto& owner : owners)
        Signals::Get<Tick>().AddListener(&owner, "tick", [&owner](int value) { owner.OnTick(value); });
    TimeDispatch(state, Signals::Get<Tick>());
    benchmark::DoNotOptimize(owners.data());
    Signals::RemoveAll();
}

// Owner + virtual method (an interface the listener implements).
void BM_Signal_VirtualListeners(benchmark::State& state) {
    Signals::RemoveAll();
    const auto listeners = MakeVirtualListeners(state);
    for (const auto& listener : listeners)
        Signals::Get<Tick>().AddListener(listener.get(), &VirtualListener::OnTick);
    TimeDispatch(state, Signals::Get<Tick>());
    Signals::RemoveAll();
}

// Subscribed through handles, as components do: the same list, so the same cost.
void BM_Signal_SubscribedListeners(benchmark::State& state) {
    Signals::RemoveAll();
    std::vector<Listener> owners(static_cast<size_t>(state.range(0)));
    std::vector<Engine::Subscription> subscriptions;
    for (auto& owner : owners) subscriptions.push_back(Signals::Get<Tick>().Subscribe(&owner, &Listener::OnTick));
    TimeDispatch(state, Signals::Get<Tick>());
    benchmark::DoNotOptimize(owners.data());
    subscriptions.clear();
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

// Most dispatches of a frame reach nobody.
void BM_Signal_NoListener(benchmark::State& state) {
    Signals::RemoveAll();
    TimeDispatch(state, Signals::Get<Tick>());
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

#define LISTENER_COUNTS Arg(1)->Arg(5)->Arg(50)
BENCHMARK(BM_Baseline_StdFunctionLoop)->LISTENER_COUNTS;
BENCHMARK(BM_Baseline_VirtualLoop)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_MemberListeners)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_LambdaListeners)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_VirtualListeners)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_SubscribedListeners)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_GetThenDispatch)->LISTENER_COUNTS;
BENCHMARK(BM_Signal_NoListener)->Arg(0);  // Report reads the listener count from the argument
BENCHMARK(BM_Signal_ListChangedBeforeEachDispatch)->Arg(5);

const bool compared = Bench::CompareWithBaseline("BM_Signal_MemberListeners", "BM_Baseline_StdFunctionLoop",
                                                 kTargetRatio) &&
                      Bench::CompareWithBaseline("BM_Signal_LambdaListeners", "BM_Baseline_StdFunctionLoop",
                                                 kTargetRatio) &&
                      Bench::CompareWithBaseline("BM_Signal_SubscribedListeners",
                                                 "BM_Baseline_StdFunctionLoop", kTargetRatio) &&
                      Bench::CompareWithBaseline("BM_Signal_GetThenDispatch", "BM_Baseline_StdFunctionLoop",
                                                 kTargetRatio) &&
                      Bench::CompareWithBaseline("BM_Signal_VirtualListeners", "BM_Baseline_VirtualLoop",
                                                 kTargetRatio);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
