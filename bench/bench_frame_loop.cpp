// One headless frame with many updating components, timed routines and loop tasks, and the heap
// allocations a steady-state frame makes (the "allocs/frame" counter; the target is 0).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Task.h"

namespace {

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
    Engine::FrameLoop::StepFrames(3, 1.0f / 60.0f);  // Start calls and list merges happen here

    const long before = Bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        Engine::FrameLoop::Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames));
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Runtime::ResetWorld();
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
