#pragma once

#include <memory>
#include <vector>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// Chests.
namespace Common {

// Create a random chest of the given kind.
VANTOR_SIGNAL(Common, GenerateGenericChest, GameSystem::ChestSystem::ChestType,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// Create a chest with fixed contents.
VANTOR_SIGNAL(Common, GeneratePredefinedChest, std::shared_ptr<GameSystem::ChestSystem::DiffedChestData>);
// A chest waits to be opened; the screen manager queues the chest-opening popup.
VANTOR_SIGNAL(Common, ChestToBeOpened, GameSystem::ChestSystem::ChestType);
// Open a chest at once, without waiting for the menu.
VANTOR_SIGNAL(Common, OpenChestInstant, GameSystem::ChestSystem::ChestType);
// A chest was opened: its kind, its contents, the change record.
VANTOR_SIGNAL(Common, ChestOpened, GameSystem::ChestSystem::ChestType,
              std::vector<std::shared_ptr<GameSystem::Data::RewardData::ConsumableRewardData>>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// A level-chest or star-chest event reward was granted: which progress kind, the change record.
VANTOR_SIGNAL(Common, ChestEventRewardClaimedGiven, GameSystem::Enum::ProgressItemType,
              std::shared_ptr<GameSystem::Data::DiffInfo>);

}  // namespace Common
