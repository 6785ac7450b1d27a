// The chest popup's animation players in a steady frame.
//   Baseline: a frame with the chest's objects standing still (a skeleton without model, a runner
//             without timeline, two anchors following nothing).
//   Idle:     the same frame with the idle playing: the looping timeline on the chest's skeleton (an
//             animation whose event fires every pass), the two anchors on its "Particle" bone, at
//             8x speed so that passes, events and clip starts come often. "allocs/frame" counts the
//             heap allocations of the timed frames (the target is 0); the added time per frame is
//             the difference of the two.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/render/BoneAnchor.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonView.h"
#include "engine/render/TimelineRunner.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::shared_ptr<Engine::SkeletonModel> Chest() {
    auto model = std::make_shared<Engine::SkeletonModel>();
    model->name = "Chest";
    model->skins = {"Small"};
    model->bones = {{"Root", {0.0f, 0.0f}}, {"Particle", {0.0f, 60.0f}}};
    model->animations = {{"Idle", 0.25f, {{"Shine", 0.1f}}}};
    return model;
}

std::shared_ptr<Engine::TimelineModel> Idle() {
    auto timeline = std::make_shared<Engine::TimelineModel>();
    timeline->name = "Idle";
    timeline->duration = 0.25f;
    timeline->tracks = {{"Chest", false, {{"Idle", 0.0f, true, 0}}, {}}};
    timeline->markers = {{"Pulse", 0.1f}};
    return timeline;
}

void RunChestFrames(benchmark::State& state, bool playing) {
    Engine::Runtime::ResetWorld();
    Engine::GameObject* popup = Engine::GameObject::Create("Popup");
    auto* skeleton =
        Engine::GameObject::Create("Chest", popup->GetTransform())->AddComponent<Engine::SkeletonView>();
    auto* runner = popup->AddComponent<Engine::TimelineRunner>();
    auto* reactions = popup->AddComponent<Engine::SignalReactions>();
    Engine::BoneAnchor* anchors[] = {
        Engine::GameObject::Create("Glow", popup->GetTransform())->AddComponent<Engine::BoneAnchor>(),
        Engine::GameObject::Create("Burst", popup->GetTransform())->AddComponent<Engine::BoneAnchor>()};
    int heard = 0;
    if (playing) {
        skeleton->SetModel(Chest());
        skeleton->SetSkin("Small");
        skeleton->AnimationEvent.Add(
            [&heard](const Engine::SkeletonTrackEntry&, const Engine::SkeletonEvent&) { ++heard; });
        reactions->Reaction("Pulse").Add([&heard] { ++heard; });
        runner->SetAsset(Idle());
        runner->Bind("Chest", skeleton);
        runner->SetSignalReceiver(reactions);
        runner->SetWrap(Engine::TimelineWrap::Loop);
        runner->Play();
        for (Engine::BoneAnchor* anchor : anchors) anchor->Follow(skeleton, "Particle");
    }
    Engine::FrameLoop::StepFrames(3, kStep);  // first frames: Start calls and list merges

    const long long before = Bench::AllocationCount();
    for (auto _ : state) Engine::FrameLoop::Step(kStep * 8.0f);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(heard);
    Engine::Runtime::ResetWorld();
}

void BM_Baseline_ChestStill(benchmark::State& state) {
    RunChestFrames(state, false);
}
BENCHMARK(BM_Baseline_ChestStill);

void BM_ChestIdle(benchmark::State& state) {
    RunChestFrames(state, true);
}
BENCHMARK(BM_ChestIdle);
const bool idleCompared = Bench::CompareWithBaseline("BM_ChestIdle", "BM_Baseline_ChestStill");

}  // namespace

BENCH_MAIN_WITH_BASELINES();
