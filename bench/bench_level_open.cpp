// Opening a level of many hidden objects: the map places one view per object from the pool (its
// sprites, box and circle colliders), then the first tap's point cast runs over all of them. The
// objects are spread over the 18 x 18 units of a map, so each overlaps hundreds of others at 10,000.
// "us_per_object" is the opening's time over the object count: it stays flat as the count grows
// when the opening is linear in it.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "bench/support/BaselineRatio.h"
#include "engine/core/Resettables.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Physics.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/map/MapController.h"
#include "gameplay/map/SelectableItem.h"

namespace {

using GameSystem::LevelSystem::LevelDataSO;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::MapSystem::MapController;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;

// A level of the built-in artwork B1-1 with `count` objects drawn with its first outline.
std::shared_ptr<LevelDataSO> LevelOf(int count) {
    auto level = std::make_shared<LevelDataSO>();
    level->levelId = "B1-1";
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-9.0f, 9.0f);
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 at{coordinate(random), coordinate(random), 0.0f};
        level->levelObjects.emplace_back("B1-1_Zibbet_" + std::to_string(i + 1), ObjectType::Zibbet, at, at,
                                         "B1-1_Zibbet_01_Outline", "B1-1_Zibbet_01_Fill");
    }
    return level;
}

void BM_LevelOpen(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    const std::shared_ptr<LevelDataSO> level = LevelOf(objects);
    std::array<Engine::PhysicsHit2D, 4> hits;
    double openingUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Runtime::ResetWorld();
        Engine::Resettables::ResetAll();
        SelectableItem::RegisterTemplate();
        auto* map = Engine::GameObject::Create("Map")->AddComponent<MapController>();
        map->Initialize();
        Engine::Transform* root = Engine::GameObject::Create("Items")->GetTransform();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        map->Prepare(level, root);
        benchmark::DoNotOptimize(Engine::Physics::CastPoint({0.0f, 0.0f}, hits));
        openingUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0)
        state.counters["us_per_object"] = openingUs / static_cast<double>(state.iterations()) / objects;
    Engine::Runtime::ResetWorld();
    Engine::Resettables::ResetAll();
}
BENCHMARK(BM_LevelOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
