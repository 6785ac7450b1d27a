// Physics::CastPoint over 40 box colliders (a level's hidden objects, several overlapping the point),
// into a 4-hit buffer.
//   Still:      nothing moved since the last cast; the bodies are only compared with their objects.
//   PinchStep:  every collider's edge radius changed since the last cast (a pinch frame), so every
//               body's shape is rewritten and its broad-phase box moved before the query.
//   RayCast:    Physics::Raycast along the view through the same point, nothing moved.
// "allocs_per_run" counts heap allocations inside the timed loop; it must read 0.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "engine/core/Resettables.h"
#include "engine/math/Ray.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int kColliders = 40;

std::vector<Engine::BoxCollider2D*> MakeLevel() {
    Engine::Resettables::ResetAll();
    std::vector<Engine::BoxCollider2D*> boxes;
    for (int i = 0; i < kColliders; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Item");
        object->GetTransform()->SetPosition(
            {static_cast<float>(i % 8) * 0.75f, static_cast<float>(i / 8) * 0.75f, 0.0f});
        auto* box = object->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({1.0f, 1.0f});
        boxes.push_back(box);
    }
    return boxes;
}

template <class Frame>
void CountAllocations(benchmark::State& state, const Frame& frame) {
    for (int i = 0; i < 100; ++i) frame();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs_per_run"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    Engine::Resettables::ResetAll();
}

void Cast(benchmark::State& state, bool changeRadii) {
    const std::vector<Engine::BoxCollider2D*> boxes = MakeLevel();
    std::array<Engine::PhysicsHit2D, 4> hits;
    float radius = 0.0f;
    CountAllocations(state, [&] {
        if (changeRadii) {
            radius = radius > 0.5f ? 0.0f : radius + 0.01f;
            for (Engine::BoxCollider2D* box : boxes) box->SetEdgeRadius(radius);
        }
        benchmark::DoNotOptimize(Engine::Physics::CastPoint({1.5f, 1.5f}, hits));
    });
}

void BM_PointCast_Still(benchmark::State& state) {
    Cast(state, false);
}
BENCHMARK(BM_PointCast_Still);

void BM_PointCast_PinchStep(benchmark::State& state) {
    Cast(state, true);
}
BENCHMARK(BM_PointCast_PinchStep);

void BM_RayCast(benchmark::State& state) {
    MakeLevel();
    const Engine::Ray ray({1.5f, 1.5f, -10.0f}, {0.0f, 0.0f, 1.0f});
    Engine::PhysicsRayHit hit;
    CountAllocations(state, [&] {
        benchmark::DoNotOptimize(Engine::Physics::Raycast(ray, 100.0f, Engine::Physics::kAllLayers, hit));
    });
}
BENCHMARK(BM_RayCast);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
