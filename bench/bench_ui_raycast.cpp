// One tap on the interface in the full frame: every screen registered, the home window and the currency
// panel shown, and the daily reward popup open on top, every transition over.
//   FlatLoop:     the baseline, the candidates' screen rects copied once into a plain array and tested
//                 from the top down until the first holds the point.
//   Raycast:      UiPointerRouter::Raycast at the centre of the popup's close button. Target: at most
//                 3x the flat loop.
//   TreeWalk:     the same ray walking the trees themselves (no cache), for reference.
//   RoutedTap:    a tap on the popup's content (down in one frame, up the next) routed to its handlers,
//                 two frames; the close button would close the popup. Target: no allocation.
//   IdleFrame:    one frame of the same interface with no finger down. Target: no allocation.
// "allocs_per_frame" counts the heap allocations of the timed loop over its frames and must read 0.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameSaveStore.h"
#include "composition/boot/GameScenes.h"
#include "engine/core/Resettables.h"
#include "engine/input/TouchScreen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiPointerRouter.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiRaycastWalk.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UISettings.h"

namespace {

using Engine::UI::UiDriver;
using Engine::UI::UiPointerRouter;
using Engine::UI::UiRaycast;
using Engine::UI::UiRect;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTransitionFrames = 60;  // one second: every fade of the settings is shorter
constexpr int kTapFrames = 2;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_ui_raycast";
    return folder;
}

Engine::Vector2 CentreOf(std::string_view path) {
    const Engine::UI::UiDriverResult found = UiDriver::Find(path);
    if (!found) return {-1, -1};
    return static_cast<const UiRect*>(found.object->GetTransform())->ScreenRect().Center();
}

void Settle() {
    for (int i = 0; i < kTransitionFrames; ++i) Engine::FrameLoop::Step(kFrame);
}

// The full frame with the popup open; `error` says why when it is not.
struct Interface {
    Engine::Vector2 button;   // the popup's close button
    Engine::Vector2 content;  // a point of the popup's content off the close button
    std::string error;

    Interface() {
        Bench::OpenGameSaveStore(Folder());
        Startup::GameScenes::RegisterScreenTemplates();
        Vantor::UIFramework::UIFrame* frame = Vantor::UIFramework::UISettings::Load()->CreateUIInstance(true);
        if (frame == nullptr) {
            error = "the frame was not created";
            return;
        }
        Engine::FrameLoop::Step(kFrame);
        if (!frame->OpenWindow("HomeWindow") || !frame->ShowPanel("CurrencyPanel"))
            error = "the menu did not open";
        Settle();
        if (!frame->OpenWindow("DailyRewardPopup")) error = "the popup did not open";
        Settle();
        if (const auto clickable = UiDriver::CheckClickable("DailyRewardPopup/CloseButton"); !clickable)
            error = clickable.error;
        button = CentreOf("DailyRewardPopup/CloseButton");
        content = CentreOf("DailyRewardPopup/Content/Title");
    }

    ~Interface() {
        Engine::Runtime::ResetWorld();
        Engine::Resettables::ResetAll();
        fs::remove_all(Folder());
    }

    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    bool Ready(benchmark::State& state) const {
        if (!error.empty()) state.SkipWithError(error.c_str());
        return error.empty();
    }
};

void ReportAllocations(benchmark::State& state, long long before, int framesPerIteration) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / framesPerIteration,
                           benchmark::Counter::kAvgIterations);
}

void BM_UiRaycast_FlatLoop(benchmark::State& state) {
    const Interface ui;
    if (!ui.Ready(state)) return;
    std::vector<Engine::Rect> rects;
    for (const Engine::UI::RaycastCandidate& candidate : UiRaycast::Candidates())
        rects.push_back(candidate.screenRect);
    state.counters["rects"] = static_cast<double>(rects.size());
    state.counters["canvases"] = static_cast<double>(Engine::UI::Canvas::All().size());
    Engine::Vector2 point = ui.button;
    for (auto _ : state) {
        benchmark::DoNotOptimize(point);
        size_t hit = rects.size();
        for (size_t i = rects.size(); i-- > 0;) {
            if (rects[i].Contains(point)) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_UiRaycast_FlatLoop);

void BM_UiRaycast_Raycast(benchmark::State& state) {
    const Interface ui;
    if (!ui.Ready(state)) return;
    Engine::Vector2 point = ui.button;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(UiPointerRouter::Raycast(point));
    }
    ReportAllocations(state, before, 1);
}
BENCHMARK(BM_UiRaycast_Raycast);
const bool raycastCompared = Bench::CompareWithBaseline("BM_UiRaycast_Raycast", "BM_UiRaycast_FlatLoop", 3.0);

void BM_UiRaycast_TreeWalk(benchmark::State& state) {
    const Interface ui;
    if (!ui.Ready(state)) return;
    Engine::Vector2 point = ui.button;
    for (auto _ : state) {
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(Engine::UI::UiRaycastWalk::Cast(point));
    }
}
BENCHMARK(BM_UiRaycast_TreeWalk);
const bool walkCompared = Bench::CompareWithBaseline("BM_UiRaycast_TreeWalk", "BM_UiRaycast_FlatLoop");

void BM_UiRaycast_RoutedTap(benchmark::State& state) {
    const Interface ui;
    if (!ui.Ready(state)) return;
    const auto tap = [&] {
        Engine::TouchScreen::Tap(ui.content);
        for (int i = 0; i < kTapFrames; ++i) Engine::FrameLoop::Step(kFrame);
    };
    tap();  // the first tap grows the lists it uses
    const long long before = Bench::AllocationCount();
    for (auto _ : state) tap();
    ReportAllocations(state, before, kTapFrames);
}
BENCHMARK(BM_UiRaycast_RoutedTap);

void BM_UiRaycast_IdleFrame(benchmark::State& state) {
    const Interface ui;
    if (!ui.Ready(state)) return;
    const long long before = Bench::AllocationCount();
    for (auto _ : state) Engine::FrameLoop::Step(kFrame);
    ReportAllocations(state, before, 1);
}
BENCHMARK(BM_UiRaycast_IdleFrame);

}  // namespace

BENCH_MAIN_WITH_BASELINES();
