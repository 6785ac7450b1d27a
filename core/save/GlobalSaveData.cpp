/*
 * Implements the setters, item listeners and daily allowances of the player's global save record.
 * Setters, item changes and allowance updates all end in HandleValueChange, which dispatches the
 * signal that marks the record as changed. The item subscriptions live in one static array that
 * Initialize fills and that Destroy or the world reset empties.
 */
#include "core/save/GlobalSaveData.h"

#include <array>
#include <limits>
#include <utility>

#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/utilities/TimeManager.h"

namespace GameSystem::SaveSystem {

namespace {

using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;
using RevovaZevuvi::RevovaZevuviRemoteConfig;

// One watch per item field; the world reset ends them with everything else.
std::array<Engine::Subscription, 7>& ItemWatches() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::array<Engine::Subscription, 7> watches;
    return watches;
}

void EndItemWatches() {
    for (auto& watch : ItemWatches()) watch.Reset();
}

// The variable exists only for its initialiser, which registers the reset at program start.
[[maybe_unused]] const bool kWatchResetRegistered =
    Engine::Resettables::Register("GameSystem.SaveSystem.GlobalSaveData.ItemWatches", &EndItemWatches);

}  // namespace

void GlobalSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void GlobalSaveData::Initialize() {
    // Ends earlier watches first, so calling Initialize again does not leave an item with two
    // listeners.
    EndItemWatches();
    auto& watches = ItemWatches();
    // The indices must stay within the array's size of 7; another watched item needs a larger
    // array too.
    watches[0] = Gold.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
    watches[1] = Health.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
    watches[2] = Level.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
    watches[3] = Star.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
    watches[4] = Hint.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
    watches[5] = Rocket.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
    watches[6] = UnlimitedLive.Ref().PropertyChanged.Subscribe(&GlobalSaveData::OnItemChanged);
}

void GlobalSaveData::Destroy() {
    EndItemWatches();
}

void GlobalSaveData::OnItemChanged(std::string_view) {
    HandleValueChange();
}

void GlobalSaveData::SetIsGameplayFinished(bool value) {
    // The value is stored before the signal goes out, so a listener already reads the new one.
    // There is no comparison with the old value: setting the same value dispatches as well.
    isGameplayFinished = value;
    HandleValueChange();
}

void GlobalSaveData::SetCurrentLevelFinishStatus(LevelSystem::LevelFinishStatus value) {
    _currentLevelFinishStatus = value;
    HandleValueChange();
}

void GlobalSaveData::SetLevelPlayed(bool value) {
    _levelPlayed = value;
    HandleValueChange();
}

void GlobalSaveData::SetLastSequentialLevelId(std::optional<std::string> value) {
    _lastSequentialLevelId = std::move(value);
    HandleValueChange();
}

void GlobalSaveData::SetLastSequentialLevelDifficulty(LevelSystem::LevelDifficulty value) {
    _lastSequentialLevelDifficulty = value;
    HandleValueChange();
}

int32_t GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit() {
    return RemainingAllowance(RemainingCoinEcoPlayOnDailyRvLimit.Ref(), LastPlayOnDailyRvLimitResetTime,
                              RevovaZevuviRemoteConfig::CoinEcoPlayOnDailyRvLimit);
}

void GlobalSaveData::DecreaseCoinEcoPlayOnDailyRvLimit() {
    UseAllowance(RemainingCoinEcoPlayOnDailyRvLimit.Ref(), LastPlayOnDailyRvLimitResetTime.Ref());
}

int32_t GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit() {
    return RemainingAllowance(RemainingCoinEcoHintDailyRvLimit.Ref(), LastHintDailyRvLimitResetTime,
                              RevovaZevuviRemoteConfig::CoinEcoRvHintBoosterDailyLimit);
}

void GlobalSaveData::DecreaseCoinEcoHintDailyRvLimit() {
    UseAllowance(RemainingCoinEcoHintDailyRvLimit.Ref(), LastHintDailyRvLimitResetTime.Ref());
}

int32_t GlobalSaveData::RemainingAllowance(int32_t& remaining, const Engine::DateTime& lastUse, int32_t dailyLimit) {
    // Compares calendar dates, not elapsed hours: a use at 23:50 and a query at 00:10 the next day
    // are one full day apart and refill. A clock set back gives a negative span and no refill.
    const Engine::TimeSpan sinceLastUse = TimeManager::GetSystemTime().Date() - lastUse.Date();
    if (sinceLastUse.Ticks() >= Engine::TimeSpan::TicksPerDay) {
        // lastUse is not touched here, so until the next use each query that day sets the count to
        // the current limit again.
        remaining = dailyLimit;
        HandleValueChange();
    }
    return remaining;
}

void GlobalSaveData::UseAllowance(int32_t& remaining, Engine::DateTime& lastUse) {
    // The count may go below zero, for example from 0 to -1; the check only prevents signed
    // overflow at the smallest value.
    if (remaining > std::numeric_limits<int32_t>::min()) --remaining;
    // Stamping today's date stops further refills until tomorrow, so on a new day the remaining
    // count has to be queried before a use is recorded.
    lastUse = TimeManager::GetSystemTime();
    HandleValueChange();
}

}  // namespace GameSystem::SaveSystem
