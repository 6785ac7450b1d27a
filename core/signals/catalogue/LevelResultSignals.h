#pragma once

#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// The end of a level (namespace GameSystem::Gameplay).
namespace GameSystem::Gameplay {

// The level ran out of time or mistakes; a continue is possible.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayPreFailed,
              std::shared_ptr<GameSystem::Gameplay::GameplayResultData>);
// The level ended: whether it was won, and its result.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayFinished, bool, std::shared_ptr<GameSystem::Gameplay::GameplayResultData>);
// Set one amount of the current level result to the value.
VANTOR_SIGNAL(GameSystem.Gameplay, AddAmountToGameplayData, GameSystem::Gameplay::GameplayDataType, int32_t);

}  // namespace GameSystem::Gameplay
