// The frame loop beside a raw loop doing the same calls.
//   Baseline: 300 virtual calls of an empty Update through base pointers.
//   Updates:  the Update pass over 300 components with an empty Update. Target: at most 2x.
//   Frame:    one whole headless frame with many updating components, timed routines and loop tasks;
//             "allocs/frame" counts the heap allocations a steady-state frame makes (the target is 0).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/Task.h"

// Outside the anonymous namespace, so that the compiler cannot know every override and drop the calls;
// noipa keeps it from finding the bodies empty.
namespace BenchFrameLoop {

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

struct EmptyUpdatable : Updatable {
    [[gnu::noipa]] void Update() override {}
};

class EmptyUpdate : public Engine::Component {
protected:
    [[gnu::noipa]] void Update() override {}
};

}  // namespace BenchFrameLoop

namespace {

using BenchFrameLoop::EmptyUpdatable;
using BenchFrameLoop::EmptyUpdate;
using BenchFrameLoop::Updatable;

constexpr float kStep = 1.0f / 60.0f;

void BM_Baseline_VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<EmptyUpdatable>());
    for (auto _ : state) {
        for (const auto& item : items) item->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Baseline_VirtualCalls)->Arg(300);

void BM_Frame_UpdatePass(benchmark::State& state) {
    Engine::Runtime::ResetWorld();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("updater")->AddComponent<EmptyUpdate>();
    Engine::FrameLoop::Step(kStep);  // Start calls and list merges happen here
    for (auto _ : state) {
        Engine::Lifecycle::RunUpdatePhase();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Runtime::ResetWorld();
}
BENCHMARK(BM_Frame_UpdatePass)->Arg(300);
const bool updatesCompared = Bench::CompareWithBaseline("BM_Frame_UpdatePass", "BM_Baseline_VirtualCalls", 2.0);

class Spinner : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void Start() override { StartRoutine(Tick()); }
    void Update() override { angle += 1.0f; }

private:
    Engine::Routine Tick() {
        while (true) {
            co_await Engine::Wait::NextFrame();
            angle -= 0.5f;
        }
    }
};

class Idle : public Engine::Component {};

Engine::Task<> Loop(int* counter) {
    while (true) {
        co_await Engine::Tasks::NextFrame();
        ++*counter;
    }
}

void BM_FrameStep(benchmark::State& state) {
    Engine::Runtime::ResetWorld();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("spinner");
        go->AddComponent<Spinner>();
        go->AddComponent<Idle>();
    }
    int taskTicks = 0;
    for (int i = 0; i < count / 10; ++i) Loop(&taskTicks).Forget();
    Engine::FrameLoop::StepFrames(3, kStep);  // Start calls and list merges happen here

    const long long before = Bench::AllocationCount();
    for (auto _ : state) Engine::FrameLoop::Step(kStep);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Runtime::ResetWorld();
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
