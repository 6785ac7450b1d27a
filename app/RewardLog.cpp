/*
 * Turns the signals and events of the reward run into log lines. Construction subscribes to two
 * global signals: the one for initialized managers leads to a lookup of the current reward manager
 * and subscriptions to its queue and group events, the one for state changes reports the end of a
 * run. Each path ends in Write, which puts the prefix and the frame number before the text, and
 * the group lines add a snapshot of the counters.
 */
#include "app/RewardLog.h"

#include <fmt/format.h>

#include <string>

#include "app/bot/RunningLevel.h"
#include "core/data/DiffInfo.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/currency/MenuGoldCollectibleHud.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "economy/rewards/RewardManager.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"

namespace Game {

namespace {

using UI::RewardSystem::RewardManager;
using UI::RewardSystem::RewardManagerState;
using UI::RewardSystem::RewardRunner;
using UI::RewardSystem::RewardRunnerGroup;

// What the menu bar's counters show beside what is saved ("-" without a counter).
std::string Counters() {
    using GameSystem::SaveSystem::GlobalSaveData;
    const UI::Currency::Gold::MenuGoldCollectibleHud* gold = Bot::RunningLevel::GoldCounter();
    const UI::Currency::MenuHealthCollectibleHud* lives = Bot::RunningLevel::LivesCounter();
    // The label is read only when the lives counter exists, and it can be missing itself; either
    // way the shown lives become "-".
    const Engine::UI::TextLabel* livesText = lives != nullptr ? lives->amountText.Get() : nullptr;
    return fmt::format("gold shown {} saved {}, lives shown {} saved {}",
                       gold != nullptr ? std::to_string(gold->CurrentAmount()) : "-",
                       GlobalSaveData::Gold->Amount(), livesText != nullptr ? livesText->Text() : "-",
                       GlobalSaveData::Health->Amount());
}

}  // namespace

RewardLog::RewardLog()
    : managersReady_(Vantor::Utils::Signals::Get<::Common::AllManagersInitialized>().Subscribe(
          [this] { FindManager(); })),
      runState_(Vantor::Utils::Signals::Get<UI::Common::RewardManagerStateChanged>().Subscribe(
          [](RewardManagerState, RewardManagerState next) {
              // Only the state being entered counts, so the line comes whatever state the run was
              // in before.
              if (next == RewardManagerState::Finished) Write("run ends");
          })) {}

void RewardLog::FindManager() {
    // The subscriptions to an earlier manager are dropped before the lookup, so the list holds
    // those of one manager at most, and none when no manager is found.
    managerEvents_.clear();
    RewardManager* manager = Bot::RunningLevel::RewardRun();
    if (manager == nullptr) return;
    managerEvents_.push_back(manager->onRewardQueued.Subscribe(
        [](const RewardRunner& runner, const GameSystem::Data::DiffInfo& diff) {
            Write(fmt::format("queued {} key {} reason {}", runner.Id(), runner.Priority(),
                              Engine::ToString(diff.diffReason)));
        }));
    managerEvents_.push_back(manager->onGroupStarted.Subscribe([](int32_t key, const RewardRunnerGroup&) {
        Write(fmt::format("group {} starts: {}", key, Counters()));
    }));
    managerEvents_.push_back(manager->onGroupFinished.Subscribe([](int32_t key, const RewardRunnerGroup&) {
        Write(fmt::format("group {} ends: {}", key, Counters()));
    }));
}

void RewardLog::Write(std::string_view text) {
    Engine::Log::Info(fmt::format("{}frame {} {}", kPrefix, Engine::Time::FrameCount(), text));
}

}  // namespace Game
