/*
 * Reacts to start, finish and home requests through one saved count of continues. A continue looks
 * up the tier for the current count, sends a hint grant, announces the tier and only then raises
 * the count, so the first continue gets the first tier. Retry, finish and most ways home set the
 * count back to zero. The count itself is unbounded; only the lookup confines it to the list.
 */
#include "gameplay/keepplaying/KeepPlayingManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/containers/NullableJsonParser.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/signals/KeepPlayingSignals.h"

namespace GameSystem::KeepPlaying {

using Gameplay::GameplayHomeActionDetail;
using Gameplay::GameplayStartActionDetail;
using Vantor::Utils::Signals;

namespace {

// GetKeepPlayingData indexes the result without a check for emptiness, so the fallback text has to
// yield at least one tier.
std::vector<KeepPlayingRemoteData> TiersOrDefault() {
    auto tiers = KeepPlayingRemoteConfig::KeepPlayingRemoteDataList();
    if (!tiers.empty()) return tiers;
    ::Common::AppLog::Error("The keep playing tiers do not parse or hold no tier; the default tiers are used",
                            "GetKeepPlayingData");
    // Parses the field's built-in default, not its current value, which has just failed to give a
    // tier.
    return ::Common::NullableJsonParser<std::vector<KeepPlayingRemoteData>>::Parse(
        KeepPlayingRemoteConfig::KeepPlayingRemoteDataJson.Default());
}

bool IsContinue(GameplayStartActionDetail detail) {
    return detail == GameplayStartActionDetail::continue_with_currency ||
           detail == GameplayStartActionDetail::continue_with_ad ||
           detail == GameplayStartActionDetail::continue_with_iap;
}

}  // namespace

KeepPlayingRemoteData KeepPlayingManager::GetKeepPlayingData() {
    const auto tiers = TiersOrDefault();
    // With five tiers last is 4: a count of 2 picks index 2, a count of 7 picks index 4, and a
    // negative count picks index 0.
    const auto last = static_cast<int32_t>(tiers.size()) - 1;
    return tiers[static_cast<size_t>(std::clamp(KeepPlayingSaveData::KeepPlayingCount.Get(), 0, last))];
}

void KeepPlayingManager::GiveReward(int32_t amount) {
    auto meta = std::make_shared<Data::RewardSignalMeta>(
        std::make_shared<Data::RewardData::ConsumableRewardData>(Enum::ConsumableItemType::Hint, amount,
                                                                 Enum::CountType::Amount),
        /*preventAnimation*/ true);
    auto diff = std::make_shared<Data::DiffInfo>(Enum::DiffReason::buy_hint,
                                                 Enum::DiffReasonAction::buy_hint_currency);
    // The reply may come later or not at all, so the callback holds its own shared references to
    // both records. A false reply ends here without a report.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, [meta, diff](bool success) {
        if (success) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
    });
}

void KeepPlayingManager::Awake() {
    Subscribe(Signals::Get<::Common::RequestGameplayStartAction>(),
              &KeepPlayingManager::OnGameplayStartAction);
    Subscribe(Signals::Get<::Common::RequestGameplayFinishAction>(),
              &KeepPlayingManager::OnGameplayFinishAction);
    Subscribe(Signals::Get<::Common::RequestGameplayHomeAction>(), &KeepPlayingManager::OnGameplayHomeAction);
}

// A request without its record is refused by the application object, which hears it next.
void KeepPlayingManager::OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data) {
    if (!data) return;
    // Tested before the detail, so a retry that carries a continue detail still resets the count
    // and grants nothing.
    if (data->StartType() == Gameplay::GameplayStartType::Retry) {
        KeepPlayingSaveData::KeepPlayingCount = 0;
        return;
    }
    const GameplayStartActionDetail detail = data->ActionDetail();
    if (!IsContinue(detail)) return;
    // Read before the count goes up: at count 0 the player gets tier 0, and the next lookup gives
    // tier 1.
    const KeepPlayingRemoteData tier = GetKeepPlayingData();
    GiveReward(tier.hint);
    Signals::Get<Gameplay::KeepPlayingInitiated>().Dispatch(tier);
    // A continue after an offer purchase keeps the tier.
    if (detail != GameplayStartActionDetail::continue_with_iap) ++KeepPlayingSaveData::KeepPlayingCount;
}

// The record is not looked at, so a win, a failure and a request without a record all reset the
// count.
void KeepPlayingManager::OnGameplayFinishAction(std::shared_ptr<Gameplay::GameplayFinishActionData>) {
    KeepPlayingSaveData::KeepPlayingCount = 0;
}

// Quitting from the level's settings keeps the count, so leaving that way does not bring back the
// first tier. A missing record keeps it too.
void KeepPlayingManager::OnGameplayHomeAction(std::shared_ptr<Gameplay::GameplayHomeActionData> data) {
    if (data && data->ActionDetail() != GameplayHomeActionDetail::in_game_settings_quit)
        KeepPlayingSaveData::KeepPlayingCount = 0;
}

}  // namespace GameSystem::KeepPlaying
