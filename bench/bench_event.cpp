// Engine::Event dispatch beside a plain loop over std::function (the baseline), with 0, 1, 5 and 50
// listeners. Target: at most 2x the baseline per listener, and no heap allocation in a dispatch whose
// listener list did not change ("allocs/dispatch" must read 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "engine/events/Event.h"

// Counting replacements of the global allocation functions. GCC pairs its built-in idea of
// operator new with the free() below and warns; the pairing is ours and consistent.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Receiver {
    long long total = 0;
    void On(int v) { total += v; }
};

void PlainFunctionLoop(benchmark::State& state) {
    const auto listeners = static_cast<int>(state.range(0));
    std::vector<Receiver> receivers(static_cast<size_t>(listeners));
    std::vector<std::function<void(int)>> functions;
    for (auto& r : receivers) functions.emplace_back([&r](int v) { r.On(v); });
    for (auto _ : state) {
        for (const auto& f : functions) f(1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * listeners);
}

void EventDispatch(benchmark::State& state) {
    const auto listeners = static_cast<int>(state.range(0));
    std::vector<Receiver> receivers(static_cast<size_t>(listeners));
    Engine::Event<int> event;
    for (auto& r : receivers) event.Add(&r, &Receiver::On);
    event.Invoke(1);
    const long long before = allocations.load();
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/dispatch"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * listeners);
}

void EventDispatchOfLambdas(benchmark::State& state) {
    const auto listeners = static_cast<int>(state.range(0));
    std::vector<Receiver> receivers(static_cast<size_t>(listeners));
    Engine::Event<int> event;
    for (auto& r : receivers) event.Add(&r, "on", [&r](int v) { r.On(v); });
    const long long before = allocations.load();
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/dispatch"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * listeners);
}

}  // namespace

BENCHMARK(PlainFunctionLoop)->Arg(0)->Arg(1)->Arg(5)->Arg(50);
BENCHMARK(EventDispatch)->Arg(0)->Arg(1)->Arg(5)->Arg(50);
BENCHMARK(EventDispatchOfLambdas)->Arg(0)->Arg(1)->Arg(5)->Arg(50);
BENCHMARK_MAIN();
