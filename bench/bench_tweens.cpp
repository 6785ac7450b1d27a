// TweenManager::Update over N running tweens: plain float tweens, and sequences of moves with
// callbacks. Target: no heap allocation in an update where no tween was created or killed
// ("allocs/update" must read 0).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Tweens::Sequence;
using Engine::Tweens::To;

// Runs Update in steady state; the tweens loop for ever so none ends during the measurement.
template <class Make>
void Measure(benchmark::State& state, Make make) {
    Engine::TweenManager& manager = Engine::TweenManager::Instance();
    manager.Reset();
    const auto count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count));
    for (float& value : values) make(value);
    manager.Update(0.016f, 0.016f);  // every tween starts
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        manager.Update(0.016f, 0.016f);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/update"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * count);
    manager.Reset();
}

void FloatTweens(benchmark::State& state) {
    Measure(state, [](float& value) {
        To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(-1, Engine::LoopMode::Yoyo)
            .OnUpdate([] {});
    });
}

void SequencesOfThree(benchmark::State& state) {
    Measure(state, [](float& value) {
        const auto get = [&value] { return value; };
        const auto set = [&value](float v) { value = v; };
        Sequence()
            .Then(To<float>(get, set, 1.0f, 0.5f))
            .ThenCall([] {})
            .Then(To<float>(get, set, 0.0f, 0.5f).SetEase(Engine::Ease::OutBack))
            .AlongWith(To<float>(get, set, 2.0f, 0.25f).SetDelay(0.1f))
            .SetLoops(-1);
    });
}

}  // namespace

BENCHMARK(FloatTweens)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(SequencesOfThree)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_MAIN();
