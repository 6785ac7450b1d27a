// A frame of a running timed level in the whole game (boot, menu, the home screen's play on the second
// level) with the in-level window's HUD widgets prepared, beside the same frame after the window
// disposed them, in the same program. The countdown is kept between 46 and 44 s left, so the timer
// text turns once a second and no warning or flash runs. "added_ms" on the HUD case is its mean frame
// time minus the bare frame's last one (target: at most 0.05 ms); "allocs_per_frame" counts the heap
// allocations of the timed loop at 45 s left, and the steady case counts them after a second of
// frames, with the share of frames that allocated at all (target: 0 per frame in which nothing happens).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationReport.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameToMenu.h"
#include "composition/managers/AppManager.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/input/TouchScreen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/ui/widgets/WidgetBase.h"
#include "gameplay/ui/window/GameplayWindow.h"
#include "screens/menu/HomeCommon.h"

namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Managers::AppManager;
using GameSystem::Managers::AppState;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using UI::Windows::Gameplay::GameplayWindow;
namespace fs = std::filesystem;

using Bench::kFrameSeconds;
using Bench::CurrentState;
using Bench::StepFramesUntil;
constexpr float kSecondsLeftHigh = 46.0f;
constexpr float kSecondsLeftLow = 44.0f;
constexpr double kTargetAddedMs = 0.05;
constexpr int kWarmUpFrames = 60;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_gameplay_hud";
    return folder;
}

GameplayState CurrentGameplayState() {
    const AppManager* app = AppManager::Instance();
    return app != nullptr && app->gameplayManager != nullptr ? app->gameplayManager->CurrentGameplayState()
                                                             : GameplayState::None;
}

GameplayWindow* FindWindow() {
    const Engine::UI::UiDriverResult found = Engine::UI::UiDriver::Find("GameplayWindow");
    return found ? found.object->GetComponent<GameplayWindow>() : nullptr;
}

bool AllWidgetsPrepared(const GameplayWindow& window) {
    for (const auto* widget : window.Widgets())
        if (!widget->IsPrepared()) return false;
    return !window.Widgets().empty();
}

// The game started on a fresh folder, then the second level (past the first-level tutorial) played
// from the home screen with its countdown running; the window, or an error text.
GameplayWindow* StartTimedLevel(std::string& error) {
    if (!Bench::StartGameInMenu(Folder(), error)) return nullptr;
    GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(2);
    if (!StepFramesUntil([] {
            return UI::Windows::MainMenu::HomeCommon::IsCurrentLevelContentReady() &&
                   Engine::UI::UiDriver::Click("HomePanel/PlayButton").Ok();
        }))
        return error = "the home screen's play took no tap", nullptr;
    // The tap lands over the next two frames; until then the first level's window and state, left
    // from the tutorial, would pass for the new level's, which would then start inside the measurement.
    if (!StepFramesUntil([] { return Engine::TouchScreen::Idle() && CurrentState() == AppState::Gameplay; }))
        return error = "the home screen's play started no level", nullptr;
    GameplayWindow* window = nullptr;
    if (!StepFramesUntil([&window] {
            window = FindWindow();
            return CurrentGameplayState() == GameplayState::UserControl && window != nullptr &&
                   AllWidgetsPrepared(*window);
        }))
        return error = window == nullptr ? "no gameplay window" : "the HUD never got ready", nullptr;
    // The first touch starts the countdown.
    Vantor::Utils::Signals::Get<::Common::InputPointerDown>().Dispatch(Engine::Vector2{0.0f, 0.0f});
    RevovaZevuviSaveData::SetCurrentRemainingTime(kSecondsLeftHigh);
    Engine::FrameLoop::Step(kFrameSeconds);
    return window;
}

void EndGame() { Bench::EndGame(Folder()); }

// The window of a started timed level; null once a failed start has skipped the case and ended the game.
GameplayWindow* StartTimedLevelOrSkip(benchmark::State& state) {
    std::string error;
    GameplayWindow* window = StartTimedLevel(error);
    if (window != nullptr) return window;
    state.SkipWithError(error.c_str());
    EndGame();
    return nullptr;
}

// A frame with the countdown kept between 46 and 44 s left.
void StepLevelFrame() {
    if (RevovaZevuviSaveData::CurrentRemainingTime() < kSecondsLeftLow)
        RevovaZevuviSaveData::SetCurrentRemainingTime(kSecondsLeftHigh);
    Engine::FrameLoop::Step(kFrameSeconds);
}

// Level frames; their mean wall time in ms.
double RunFrames(benchmark::State& state) {
    Bench::AllocationWindow allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) StepLevelFrame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Bench::ReportAllocations(state, allocations.Close());
    return state.iterations() > 0 ? ms / static_cast<double>(state.iterations()) : 0.0;
}

// The last mean of the frame without the HUD, for the HUD case's added time.
std::optional<double> bareFrameMs;

void BM_Baseline_FrameWithWidgetsUnprepared(benchmark::State& state) {
    GameplayWindow* window = StartTimedLevelOrSkip(state);
    if (window == nullptr) return;
    window->DisposeWidgets();
    bareFrameMs = RunFrames(state);
    EndGame();
}

void BM_Frame_FullHud(benchmark::State& state) {
    GameplayWindow* window = StartTimedLevelOrSkip(state);
    if (window == nullptr) return;
    const double frameMs = RunFrames(state);
    if (!AllWidgetsPrepared(*window)) state.SkipWithError("a widget was disposed while measured");
    if (bareFrameMs) {
        state.counters["added_ms"] = frameMs - *bareFrameMs;
        state.counters["added_target_ms"] = kTargetAddedMs;
    }
    EndGame();
}

// Steady frames with the HUD, after a second of frames so that the start's one-off work (call lists
// taking the level's new components) stays out. A frame in which nothing happens allocates nothing
// (target 0); what is left comes from events on timers over the long run, not from frames:
// "allocating_frames" is the share of frames that allocated at all (the level's ready-to-play
// entry of the hint widget, the remote values' answer, the offline ad loads' retries with their
// failure events every 64 s at most).
void BM_Frame_FullHudSteadyAllocations(benchmark::State& state) {
    GameplayWindow* window = StartTimedLevelOrSkip(state);
    if (window == nullptr) return;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) StepLevelFrame();
    long long allocatingFrames = 0;
    Bench::AllocationWindow allocations;
    for (auto _ : state) {
        const long long before = Bench::AllocationCount();
        StepLevelFrame();
        if (Bench::AllocationCount() != before) ++allocatingFrames;
    }
    Bench::ReportAllocations(state, allocations.Close());
    state.counters["allocating_frames"] =
        benchmark::Counter(static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations);
    state.counters["allocs_target"] = 0;
    EndGame();
}

}  // namespace

BENCHMARK(BM_Baseline_FrameWithWidgetsUnprepared)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_FullHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_FullHudSteadyAllocations)->Unit(benchmark::kMicrosecond);
const bool hudCompared = Bench::CompareWithBaseline("BM_Frame_FullHud", "BM_Baseline_FrameWithWidgetsUnprepared");

BENCH_MAIN_WITH_BASELINES();
