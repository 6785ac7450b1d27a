/*
 * Turns each choice on a level-fail popup into a signal with its data object, and keeps no state
 * of its own. Starts, the way home and spending are sent without waiting for a result. Refilling
 * lives is the exception: it waits for the grant's answer before it announces the lives.
 */
#include "screens/popups/levelend/LevelFailRequests.h"

#include <algorithm>
#include <memory>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "gameplay/lives/PlayerHealthManager.h"

namespace UI::Popups::LevelFail {

namespace {

using namespace GameSystem;
using Gameplay::GameplayStartActionData;
using Gameplay::GameplayStartType;
using Vantor::Utils::Signals;

// Wraps an amount of one item for the economy signals. The final true asks for no animation.
std::shared_ptr<Data::RewardSignalMeta> Meta(Enum::ConsumableItemType type, int32_t amount) {
    return std::make_shared<Data::RewardSignalMeta>(
        std::make_shared<Data::RewardData::ConsumableRewardData>(type, amount, Enum::CountType::Amount),
        true);
}

void Start(Gameplay::GameplayStartActionDetail detail, GameplayStartType type) {
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(
        std::make_shared<GameplayStartActionData>(detail, type, LevelSystem::LevelBaseType::Default));
}

}  // namespace

void LevelFailRequests::Continue(Gameplay::GameplayStartActionDetail detail) {
    Start(detail, GameplayStartType::Continue);
}

void LevelFailRequests::Retry() {
    Start(Gameplay::GameplayStartActionDetail::start, GameplayStartType::Retry);
}

void LevelFailRequests::GoHomeAfterFail() {
    Signals::Get<Gameplay::GoToHome>().Dispatch(
        std::make_shared<Gameplay::GameplayHomeActionData>(Gameplay::GameplayHomeActionDetail::fail, false));
}

void LevelFailRequests::SpendGold(int32_t amount, Enum::DiffReasonAction action) {
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        Meta(Enum::ConsumableItemType::Gold, amount),
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_fail, action));
}

void LevelFailRequests::RefillLives() {
    // With a maximum of 5 and 3 lives left, 2 are granted. A count above the maximum gives a
    // negative difference, which is raised to 0 below, and the grant is then still sent with
    // amount 0.
    const int64_t missing = Items::PlayerHealthRemoteConfigs::MaxPlayerHealth.Get() -
                            Managers::PlayerHealthManager::CurrentHealth();
    const auto meta =
        Meta(Enum::ConsumableItemType::Health, static_cast<int32_t>(std::max<int64_t>(missing, 0)));
    const auto diff =
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_fail, Enum::DiffReasonAction::refill_health);
    // The callback shares ownership of meta and diff, so the announcement carries the same two
    // objects however late the answer comes. A refused grant is not announced.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, [meta, diff](bool applied) {
        if (applied) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
    });
}

}  // namespace UI::Popups::LevelFail
