#include "app/MenuRewardClaim.h"

#include <fmt/format.h>

#include <memory>

#include "composition/utils/RewardGrants.h"
#include "core/signals/Signals.h"
#include "core/sprites/SpriteDatabase.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/UiDriver.h"
#include "features/progress/RevovaZevuviReward.h"
#include "features/signals/DailyTaskSignals.h"

namespace Game {

namespace {

using GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward;
using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;

// The reward's icon from the consumable icons, as the progress bar's steps show it; none while the
// database is not loaded.
std::shared_ptr<Engine::Sprite> IconOf(RevovaZevuviRewardType type) {
    const auto& database = Common::SpriteDatabase::ConsumableItem();
    const auto item = GameSystem::Common::RewardGrants::ConsumableItemOf(type);
    // No icon is also the result for a reward type that maps to no consumable item, or whose item
    // has no entry in the database.
    if (!database || !item) return nullptr;
    const auto entry = database->Sprites.find(*item);
    return entry != database->Sprites.end() ? entry->second.sprite : nullptr;
}

// Where the reward's icon starts its flight: the middle of the home screen (the page of the paged
// menu, else the single home window).
Engine::Vector2 StartPoint() {
    Engine::UI::UiDriverResult home = Engine::UI::UiDriver::Find("HomePanel");
    if (!home) home = Engine::UI::UiDriver::Find("HomeWindow");
    if (!home) return Engine::Vector2::Zero();
    const Engine::Vector3 position = home.object->GetTransform()->Position();
    return {position.x, position.y};
}

}  // namespace

MenuRewardClaim::MenuRewardClaim(RewardClaimOption claim) : claim_(claim), visit_([this] { Claim(); }) {}

void MenuRewardClaim::Claim() {
    // The consumable is added before the signal is sent, so listeners hear of a reward already
    // granted.
    GameSystem::Common::RewardGrants::RewardAddConsumable(
        claim_.type, GameSystem::Enum::DiffReasonAction::progress_reward_claimed, claim_.amount);
    const Engine::Vector2 point = StartPoint();
    Engine::Log::Info(fmt::format("Reward claimed at the first menu visit: {} {}",
                                  Engine::ToString(claim_.type), claim_.amount));
    Vantor::Utils::Signals::Get<::Common::RewardClaimed>().Dispatch(
        RevovaZevuviReward(claim_.type, claim_.amount, IconOf(claim_.type)), point);
}

}  // namespace Game
