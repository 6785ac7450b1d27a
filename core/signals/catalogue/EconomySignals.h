#pragma once

#include <functional>
#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// The economy. Requests are applied by the application object alone; "Given" signals report what was
// applied. Earn requests are answered only through their optional result callback (an empty function
// means none), told true once the grant is applied; a requester that wants its grant shown dispatches
// the Given signal itself.
namespace Common {

// Grant a consumable (gold, lives, hints, rockets, unlimited lives).
VANTOR_SIGNAL(Common, ConsumableEarned, std::shared_ptr<GameSystem::Data::RewardSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>, std::function<void(bool)>);
// A consumable grant was applied; counters animate it and analytics reports it.
VANTOR_SIGNAL(Common, ConsumableEarnedGiven, std::shared_ptr<GameSystem::Data::RewardSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// Spend a consumable.
VANTOR_SIGNAL(Common, ConsumableConsumed, std::shared_ptr<GameSystem::Data::RewardSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// A spend was applied; carries the request's own payload.
VANTOR_SIGNAL(Common, ConsumableConsumedGiven, std::shared_ptr<GameSystem::Data::RewardSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// Grant a frame or an avatar.
VANTOR_SIGNAL(Common, NonConsumableEarned, std::shared_ptr<GameSystem::Data::RewardSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>, std::function<void(bool)>);
// A frame or avatar from a store pack was granted.
VANTOR_SIGNAL(Common, NonConsumableEarnedGiven, std::shared_ptr<GameSystem::Data::RewardSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// Add levels or stars.
VANTOR_SIGNAL(Common, ProgressEarned, std::shared_ptr<GameSystem::Data::ProgressSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// Levels or stars were added; carries the request's own payload.
VANTOR_SIGNAL(Common, ProgressEarnedGiven, std::shared_ptr<GameSystem::Data::ProgressSignalMeta>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// An item's saved amount changed; the analytics binding sends it.
VANTOR_SIGNAL(Common, ItemDiff, SDKBinding::Analytics::DiffEventPayload);
// The unlimited-lives period ended.
VANTOR_SIGNAL(Common, UnlimitedHealthTimedOut);
// A level start was refused because no life is left.
VANTOR_SIGNAL(Common, PlayerNoHealth);
// The no-ads state was bought.
VANTOR_SIGNAL(Common, NoAdsPurchased);

}  // namespace Common
