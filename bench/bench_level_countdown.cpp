// A frame of a level whose countdown runs (the remaining time saved by field and TimeUpdated dispatched
// every frame) beside a frame of the same level with the countdown held, in the same program. The
// countdown may add at most two plain SQLite upserts of the same record bytes per frame, so its
// baseline is the held frame plus two such upserts. "allocs_per_frame" counts the heap allocations of
// the timed loop (target: 0; the field saved every frame is found without copying the member list).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameSaveStore.h"
#include "bench/support/PlainUpsert.h"
#include "composition/boot/GameScenes.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/SaveManagerHelper.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/core/Resettables.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "gameplay/level/sequential/SequentialLevel.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace {

using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// Far more seconds than any run takes frames: the countdown never reaches zero.
constexpr float kEndlessSeconds = 1.0e5f;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_level_countdown";
    return folder;
}

void OpenStore() {
    Bench::OpenGameSaveStore(Folder());
    SaveManager::LoadClass<GlobalSaveData>();
    SaveManager::LoadClass<RevovaZevuviSaveData>();
}

void CloseStore() {
    Engine::Runtime::ResetWorld();
    Engine::Resettables::ResetAll();
    fs::remove_all(Folder());
}

// The second level (no first-level tutorial), started as the play button starts it; with
// `runCountdown` the first touch starts its countdown.
void StartLevel(bool runCountdown) {
    OpenStore();
    Engine::GameObject::Create("AutoSave")->AddComponent<GameSystem::SaveSystem::SaveManagerHelper>();
    GlobalSaveData::Initialize();
    GlobalSaveData::Level = GameSystem::Items::LevelItem(2);
    auto* gameplay = Startup::GameScenes::BuildLevelSystem(nullptr);
    gameplay->OnRemoteConfigLoaded();
    gameplay->Initialize();
    gameplay->OnGameplayStartAction(std::make_shared<GameSystem::Gameplay::GameplayStartActionData>(
        GameSystem::Gameplay::GameplayStartActionDetail::start, GameSystem::Gameplay::GameplayStartType::Start,
        GameSystem::LevelSystem::LevelBaseType::Default));
    RevovaZevuviSaveData::SetCurrentRemainingTime(kEndlessSeconds);
    if (runCountdown) Vantor::Utils::Signals::Get<::Common::InputPointerDown>().Dispatch(Engine::Vector2{0.0f, 0.0f});
    Engine::FrameLoop::Step(kFrame);
}

// The record's member texts with the remaining time at `seconds`.
std::string RecordBytes(float seconds) {
    RevovaZevuviSaveData::SetCurrentRemainingTime(seconds);
    std::map<std::string, std::string> members;
    for (auto* member : RevovaZevuviSaveData::Descriptor().Members()) members[member->Key()] = member->ToJsonText();
    return nlohmann::json(members).dump();
}

void ReportAllocations(benchmark::State& state, Bench::AllocationWindow& allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.Close()), benchmark::Counter::kAvgIterations);
}

void BM_Baseline_HeldFramePlusTwoUpserts(benchmark::State& state) {
    StartLevel(false);
    // Two texts that differ as consecutive frames do: SQLite skips a row rewritten with equal bytes.
    const std::string first = RecordBytes(kEndlessSeconds);
    const std::string second = RecordBytes(kEndlessSeconds - kFrame);
    Bench::PlainUpsert store(Folder() / "plain");
    constexpr std::string_view kRowId = "user_GameSystem.RevovaZevuvi.SaveSystem.RevovaZevuviSaveData_prod";
    Bench::AllocationWindow allocations;
    for (auto _ : state) {
        store.Write(kRowId, first);
        store.Write(kRowId, second);
        Engine::FrameLoop::Step(kFrame);
    }
    ReportAllocations(state, allocations);
    state.counters["record_bytes"] = static_cast<double>(first.size());
    CloseStore();
}

void BM_Countdown_HeldFrame(benchmark::State& state) {
    StartLevel(false);
    Bench::AllocationWindow allocations;
    for (auto _ : state) Engine::FrameLoop::Step(kFrame);
    ReportAllocations(state, allocations);
    CloseStore();
}

void BM_Countdown_RunningFrame(benchmark::State& state) {
    StartLevel(true);
    Bench::AllocationWindow allocations;
    for (auto _ : state) Engine::FrameLoop::Step(kFrame);
    ReportAllocations(state, allocations);
    if (RevovaZevuviSaveData::CurrentRemainingTime() >= kEndlessSeconds) state.SkipWithError("the countdown did not run");
    CloseStore();
}

}  // namespace

BENCHMARK(BM_Baseline_HeldFramePlusTwoUpserts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Countdown_HeldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Countdown_RunningFrame)->Unit(benchmark::kMicrosecond);
const bool countdownCompared =
    Bench::CompareWithBaseline("BM_Countdown_RunningFrame", "BM_Baseline_HeldFramePlusTwoUpserts", 1.0);

BENCH_MAIN_WITH_BASELINES();
