// A menu frame of the whole game while a finger drags the paged menu's row of pages back and forth
// across the screen (the scroll view's move, its value signals to the scroll layer and the navigation
// bar, the highlight's move; the drag began before the timed loop, so the home page's neighbours are
// drawn), beside the same menu frame idle, in the same program. Targets: the drag frame at most 1.5x
// the idle frame ("x_baseline"), and no allocation made by the drag ("allocs_per_frame" as the idle
// frame's, whose few come from the game's own timers over the same frames).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationReport.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameToMenu.h"
#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/input/TouchScreen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "screens/menu/MainMenuScrollLayer.h"
#include "ui/signals/MenuSignals.h"

namespace {

using Bench::kFrameSeconds;
using UI::Windows::MainMenu::MainMenuScrollLayer;
namespace fs = std::filesystem;

constexpr int kWarmUpFrames = 60;
// Both cases run the same frames, so that what the idle menu allocates on its timers counts alike.
constexpr int kMeasuredFrames = 30000;
constexpr double kTargetRatio = 1.5;
// The finger sweeps this far a frame between a tenth and nine tenths of the screen's width, at a
// height with no button of the home page.
constexpr float kSweepStep = 40.0f;
constexpr float kSweepHeight = 0.75f;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_main_menu";
    return folder;
}

// The game in its menu, settled on the home page; its scroll layer, or null after a skip.
const MainMenuScrollLayer* StartMenuOrSkip(benchmark::State& state) {
    std::string error;
    if (Bench::StartGameInMenu(Folder(), error)) {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) Engine::FrameLoop::Step(kFrameSeconds);
        if (const auto* layer = Bench::FindInGameScene<MainMenuScrollLayer>();
            layer != nullptr && layer->SelectedIndex() >= 0)
            return layer;
        error = "the menu has no paged layout";
    }
    state.SkipWithError(error.c_str());
    Bench::EndGame(Folder());
    return nullptr;
}

void BM_Baseline_IdleMenuFrame(benchmark::State& state) {
    if (StartMenuOrSkip(state) == nullptr) return;
    Bench::AllocationWindow allocations;
    for (auto _ : state) Engine::FrameLoop::Step(kFrameSeconds);
    Bench::ReportAllocations(state, allocations.Close());
    Bench::EndGame(Folder());
}

void BM_Frame_MenuDrag(benchmark::State& state) {
    const MainMenuScrollLayer* layer = StartMenuOrSkip(state);
    if (layer == nullptr) return;
    const int startPage = layer->SelectedIndex();
    const float width = static_cast<float>(Engine::Platform::ScreenWidth());
    const float y = kSweepHeight * static_cast<float>(Engine::Platform::ScreenHeight());
    float x = width / 2.0f;
    float direction = -1.0f;
    const int finger = 0;
    Engine::TouchScreen::Begin(finger, {x, y});
    Engine::FrameLoop::Step(kFrameSeconds);
    const auto dragFrame = [&] {
        x += direction * kSweepStep;
        if (x <= 0.1f * width || x >= 0.9f * width) direction = -direction;
        Engine::TouchScreen::Move(finger, {x, y});
        Engine::FrameLoop::Step(kFrameSeconds);
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) dragFrame();

    long long scrollSignals = 0;
    Engine::Subscription counter =
        Vantor::Utils::Signals::Get<::Common::MainMenuScrollValueChangedSignal>().Subscribe(
            [&scrollSignals](float) { ++scrollSignals; });
    Bench::AllocationWindow allocations;
    for (auto _ : state) dragFrame();
    Bench::ReportAllocations(state, allocations.Close());
    state.counters["allocs_target"] = 0;
    // Every drag frame moved the row and the bar's highlight.
    state.counters["scroll_signals_per_frame"] =
        benchmark::Counter(static_cast<double>(scrollSignals), benchmark::Counter::kAvgIterations);
    if (scrollSignals < state.iterations() || layer->SelectedIndex() != startPage)
        state.SkipWithError("the finger did not drag the row of pages");
    counter.Reset();
    Bench::EndGame(Folder());
}

}  // namespace

BENCHMARK(BM_Baseline_IdleMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
BENCHMARK(BM_Frame_MenuDrag)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
const bool dragCompared =
    Bench::CompareWithBaseline("BM_Frame_MenuDrag", "BM_Baseline_IdleMenuFrame", kTargetRatio);

BENCH_MAIN_WITH_BASELINES();
