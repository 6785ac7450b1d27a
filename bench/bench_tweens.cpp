// TweenManager::Update over running tweens, beside a hand-written loop doing the same work.
//   Baseline: 10,000 records advanced by a plain loop (time, yoyo loops, the same ease function, the
//             same kind of setter).
//   Floats:   10,000 endless yoyo float tweens with that ease and setter. Target: at most 1.5x.
//   Sequences: sequences of three tweens and a callback (no baseline; their allocations and cost).
// "allocs/update" counts heap allocations inside the timed loop; it must read 0, since no tween is
// created or killed there.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Tweens::Sequence;
using Engine::Tweens::To;

constexpr float kStep = 0.016f;
constexpr Engine::Ease kEase = Engine::Ease::InOutQuad;

void CountAllocations(benchmark::State& state, Bench::AllocationWindow& allocations) {
    state.counters["allocs/update"] =
        benchmark::Counter(static_cast<double>(allocations.Close()), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What a tween of one float needs, written by hand.
struct HandTween {
    float start = 0.0f;
    float end = 1.0f;
    float duration = 1.0f;
    float time = 0.0f;
    std::int64_t loop = 0;
    std::function<void(float)> set;
};

void BM_Baseline_HandLoop(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count);
    std::vector<HandTween> tweens(count);
    for (size_t i = 0; i < count; ++i) tweens[i].set = [&value = values[i]](float v) { value = v; };
    const float shape = Engine::DefaultEaseShape(kEase);
    Bench::AllocationWindow allocations;
    for (auto _ : state) {
        for (HandTween& t : tweens) {
            t.time += kStep;
            if (t.time >= t.duration) {
                const float wraps = std::floor(t.time / t.duration);
                t.loop += static_cast<std::int64_t>(wraps);
                t.time -= wraps * t.duration;
            }
            float progress = t.time / t.duration;
            if (t.loop % 2 != 0) progress = 1.0f - progress;
            t.set(t.start + (t.end - t.start) *
                                Engine::EaseValue(kEase, progress, shape, Engine::kDefaultElasticPeriod));
        }
        benchmark::ClobberMemory();
    }
    CountAllocations(state, allocations);
}
BENCHMARK(BM_Baseline_HandLoop)->Arg(1000)->Arg(10000);

// Runs Update in steady state; the tweens loop for ever so none ends during the measurement.
template <class Make>
void MeasureUpdates(benchmark::State& state, Make make) {
    Engine::TweenManager& manager = Engine::TweenManager::Instance();
    manager.Reset();
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& value : values) make(value);
    manager.Update(kStep, kStep);  // every tween starts
    Bench::AllocationWindow allocations;
    for (auto _ : state) {
        manager.Update(kStep, kStep);
        benchmark::ClobberMemory();
    }
    CountAllocations(state, allocations);
    manager.Reset();
}

void BM_Tween_Floats(benchmark::State& state) {
    MeasureUpdates(state, [](float& value) {
        To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(kEase)
            .SetLoops(-1, Engine::LoopMode::Yoyo);
    });
}
BENCHMARK(BM_Tween_Floats)->Arg(1000)->Arg(10000);
const bool floatsCompared = Bench::CompareWithBaseline("BM_Tween_Floats", "BM_Baseline_HandLoop", 1.5);

void BM_Tween_SequencesOfThree(benchmark::State& state) {
    MeasureUpdates(state, [](float& value) {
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
BENCHMARK(BM_Tween_SequencesOfThree)->Arg(100)->Arg(1000);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
