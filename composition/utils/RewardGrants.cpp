/*
 * Grants avatars and boosters by building a reward meta and a diff and dispatching them as economy
 * signals. An avatar is checked against the profile record first; a booster is first translated by
 * GrantOf, which also answers the plain lookup. Balances and the record are not written here, so
 * the effect of a grant depends on the listeners.
 */
#include "composition/utils/RewardGrants.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "features/profile/ProfileCreationSaveData.h"
#include "gameplay/signals/HintSignals.h"

namespace GameSystem::Common {

namespace {

using RewardType = RevovaZevuvi::Reward::RevovaZevuviRewardType;
using Vantor::Utils::Signals;

// What one booster type turns into: the item and how its amount is counted go into the reward
// data, the reason into the diff.
struct ConsumableGrant {
    Enum::ConsumableItemType itemType;
    Enum::CountType countType;
    Enum::DiffReason reason;
};

// AppUtils.cpp has a mapping of its own with the same rows, so a change here does not reach the
// grants made there.
std::optional<ConsumableGrant> GrantOf(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Hint:
            return ConsumableGrant{Enum::ConsumableItemType::Hint, Enum::CountType::Amount,
                                   Enum::DiffReason::hint};
        case RewardType::Rocket:
            return ConsumableGrant{Enum::ConsumableItemType::Rocket, Enum::CountType::Amount,
                                   Enum::DiffReason::rocket};
        case RewardType::UnlimitedLive:
            return ConsumableGrant{Enum::ConsumableItemType::UnlimitedLive, Enum::CountType::Infinite,
                                   Enum::DiffReason::unlimited_live};
        default:
            return std::nullopt;
    }
}

}  // namespace

void RewardGrants::UnlockAvatar(int32_t avatarId) {
    using Modules::ProfileCreate::ProfileCreationSaveData;
    const auto& statuses = ProfileCreationSaveData::AvatarUnlockStatusDict.Get();
    const auto status = statuses.find(avatarId);
    // Both an unknown id and an avatar already unlocked end here without a signal. The flag is
    // only read, so repeated calls keep sending until the record changes.
    if (status == statuses.end() || status->second.unlocked) return;
    auto reward = std::make_shared<Data::RewardData::NonConsumableRewardData>(
        Enum::NonConsumableItemType::Avatar, avatarId);
    Signals::Get<::Common::NonConsumableEarned>().Dispatch(
        std::make_shared<Data::RewardSignalMeta>(std::move(reward), /*preventAnimation*/ true),
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::avatar,
                                         Enum::DiffReasonAction::collection_avatar_unlock),
        nullptr);
}

std::optional<Enum::ConsumableItemType> RewardGrants::ConsumableItemOf(RewardType rewardType) {
    const auto grant = GrantOf(rewardType);
    if (!grant) return std::nullopt;
    return grant->itemType;
}

void RewardGrants::RewardAddConsumable(RevovaZevuvi::Reward::RevovaZevuviRewardType rewardType,
                                       Enum::DiffReasonAction diffReasonAction, int32_t amount) {
    // The try spans building the objects and all dispatches: a std::exception caught here is
    // logged, and signals not yet sent are dropped.
    try {
        const auto grant = GrantOf(rewardType);
        if (!grant) return;
        auto meta =
            std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
                grant->itemType, amount, grant->countType));
        auto diff = std::make_shared<Data::DiffInfo>(grant->reason, diffReasonAction);
        Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
        // Goes out after both earned signals, and for hints alone; rockets and unlimited lives end
        // with the two above.
        if (rewardType == RewardType::Hint) Signals::Get<Gameplay::HintAmountUpdated>().Dispatch();
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(e.what(), "RewardAddConsumable");
    }
}

}  // namespace GameSystem::Common
