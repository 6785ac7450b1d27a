// A menu frame of the whole game while the reward run plays: 8 coins and a heart in flight to the menu
// bar's counters and the gold counter counting, beside the same menu frame idle, in the same program.
// The flights are tuned slow and the count long, so that the measured frames (a fixed number) stay
// inside them.
// "added_ms" on the run case is its mean frame time minus the idle frame's last one (target: at most
// 0.05 ms); "allocs_per_frame" counts the heap allocations of the timed loop after warm-up frames,
// "allocating_frames" the share of frames that allocated at all and "text_frames" the share of frames
// in which the gold counter's whole number changed (target: allocations only in those frames).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatio.h"
#include "bench/support/GameToMenu.h"
#include "composition/boot/GameScenes.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "economy/currency/CollectibleHudItemData.h"
#include "economy/currency/GoldCurrencyHudRewardController.h"
#include "economy/currency/HealthCollectibleHudItemData.h"
#include "economy/currency/HealthCurrencyHudRewardController.h"
#include "economy/currency/MenuGoldCollectibleHud.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using UI::Currency::MenuHealthCollectibleHud;
using UI::Currency::Gold::CollectibleHudItemData;
using UI::Currency::Gold::HealthCollectibleHudItemData;
using UI::Currency::Gold::MenuGoldCollectibleHud;
using UI::RewardControllers::GoldCurrencyHudRewardController;
using UI::RewardControllers::HealthCurrencyHudRewardController;
using Vantor::Utils::Signals;
namespace fs = std::filesystem;

constexpr double kTargetAddedMs = 0.05;
constexpr int kWarmUpFrames = 60;
// Frames measured: 500 game seconds, inside the flights and the count.
constexpr int kMeasuredFrames = 30000;
constexpr int kCoins = 25;  // 8 coins of 3.125
constexpr int kUnlimitedMinutes = 30;
// The count: this many coins spent, counted down over this many seconds.
constexpr int kCountedCoins = 1000;
constexpr float kCountSeconds = 600.0f;
// Units a second: no item arrives while measured.
constexpr float kSlowSpeed = 1e-4f;

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_reward_run";
    return folder;
}

// Both cases show the lives counter: lives are on.
bool StartOrSkip(benchmark::State& state) {
    GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
    std::string error;
    if (Bench::StartGameInMenu(Folder(), error)) return true;
    state.SkipWithError(error.c_str());
    Bench::EndGame(Folder());
    return false;
}

template <class Data>
std::shared_ptr<const Data> Slow(const Data& tuning) {
    CollectibleHudItemData::Values values = tuning.GetValues();
    values.firstMoveSpeed = kSlowSpeed;
    values.secondMoveSpeed = kSlowSpeed;
    return std::make_shared<const Data>(values);
}

// A grant as the economy applies and announces it, from the store.
void Grant(ConsumableItemType type, int amount, CountType count) {
    auto meta =
        std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(type, amount, count));
    auto diff = std::make_shared<DiffInfo>(GameSystem::Enum::DiffReason::store,
                                           GameSystem::Enum::DiffReasonAction::buy);
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
    Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
}

int FlyingItems(const MenuGoldCollectibleHud& gold, const MenuHealthCollectibleHud& lives) {
    int items = 0;
    for (const UI::Currency::CollectibleHudBase* counter :
         {static_cast<const UI::Currency::CollectibleHudBase*>(&gold),
          static_cast<const UI::Currency::CollectibleHudBase*>(&lives)})
        for (const auto& [id, info] : counter->RunningAnimations()) items += info->UndeliveredItemCount();
    return items;
}

// The coins and the heart in flight and the gold counter counting; an error text otherwise.
std::optional<std::string> StartRewardRun(MenuGoldCollectibleHud*& gold, MenuHealthCollectibleHud*& lives) {
    auto* goldController = Bench::FindInGameScene<GoldCurrencyHudRewardController>();
    auto* livesController = Bench::FindInGameScene<HealthCurrencyHudRewardController>();
    gold = Bench::FindInGameScene<MenuGoldCollectibleHud>();
    lives = Bench::FindInGameScene<MenuHealthCollectibleHud>();
    if (goldController == nullptr || livesController == nullptr || gold == nullptr || lives == nullptr)
        return "the menu bar's counters or their controllers are missing";
    if (goldController->itemData == nullptr || livesController->itemData == nullptr)
        return "a controller has no fly tuning";
    goldController->itemData = Slow(*goldController->itemData);
    livesController->itemData = Slow(*livesController->itemData);
    Grant(ConsumableItemType::Gold, kCoins, CountType::Amount);
    Grant(ConsumableItemType::Health, kUnlimitedMinutes, CountType::Infinite);
    // The coins and the lives are two groups: the second start plays the lives beside the coins.
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    if (!Bench::StepFramesUntil([&] { return FlyingItems(*gold, *lives) == 9; }))
        return "the 9 items never flew";
    gold->increaseAmountTweenDuration = kCountSeconds;
    Signals::Get<::Common::ConsumableConsumedGiven>().Dispatch(
        std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(
            ConsumableItemType::Gold, kCountedCoins, CountType::Amount)),
        nullptr);
    Engine::FrameLoop::Step(Bench::kFrameSeconds);
    if (!gold->IsCounting()) return "the gold counter does not count";
    return std::nullopt;
}

// Menu frames; their mean wall time in ms, with the allocations of the loop.
double RunFrames(benchmark::State& state, const MenuGoldCollectibleHud* gold) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Engine::FrameLoop::Step(Bench::kFrameSeconds);
    long long allocatingFrames = 0;
    long long textFrames = 0;
    int64_t shown = gold != nullptr ? gold->CurrentAmount() : 0;
    Bench::AllocationWindow allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long long before = Bench::AllocationCount();
        Engine::FrameLoop::Step(Bench::kFrameSeconds);
        if (Bench::AllocationCount() != before) ++allocatingFrames;
        if (gold != nullptr && gold->CurrentAmount() != shown) {
            shown = gold->CurrentAmount();
            ++textFrames;
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.Close()), benchmark::Counter::kAvgIterations);
    state.counters["allocating_frames"] =
        benchmark::Counter(static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations);
    state.counters["text_frames"] =
        benchmark::Counter(static_cast<double>(textFrames), benchmark::Counter::kAvgIterations);
    return state.iterations() > 0 ? ms / static_cast<double>(state.iterations()) : 0.0;
}

// The last mean of the idle menu frame, for the run case's added time.
std::optional<double> idleFrameMs;

void BM_Baseline_MenuFrameIdle(benchmark::State& state) {
    if (!StartOrSkip(state)) return;
    idleFrameMs = RunFrames(state, nullptr);
    Bench::EndGame(Folder());
}

void BM_MenuFrame_RewardRunInFlight(benchmark::State& state) {
    if (!StartOrSkip(state)) return;
    MenuGoldCollectibleHud* gold = nullptr;
    MenuHealthCollectibleHud* lives = nullptr;
    if (const auto error = StartRewardRun(gold, lives)) {
        state.SkipWithError(error->c_str());
        Bench::EndGame(Folder());
        return;
    }
    const double frameMs = RunFrames(state, gold);
    if (FlyingItems(*gold, *lives) != 9 || !gold->IsCounting())
        state.SkipWithError("an item landed or the count ended while measured");
    if (idleFrameMs) {
        state.counters["added_ms"] = frameMs - *idleFrameMs;
        state.counters["added_target_ms"] = kTargetAddedMs;
    }
    Bench::EndGame(Folder());
}

}  // namespace

BENCHMARK(BM_Baseline_MenuFrameIdle)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
BENCHMARK(BM_MenuFrame_RewardRunInFlight)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
const bool runCompared =
    Bench::CompareWithBaseline("BM_MenuFrame_RewardRunInFlight", "BM_Baseline_MenuFrameIdle");

BENCH_MAIN_WITH_BASELINES();
