// One headless frame with many updating components, timed routines and loop tasks, and the heap
// allocations a steady-state frame makes (the "allocs/frame" counter; the target is 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Task.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacement operator new below pairs with these free() calls; g++ cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        Engine::FrameLoop::Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Runtime::ResetWorld();
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
