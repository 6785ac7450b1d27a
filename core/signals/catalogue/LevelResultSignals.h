#pragma once

#include <memory>

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

// The end of a level (namespace GameSystem::Gameplay).
namespace GameSystem::Gameplay {

// The level ended: whether it was won, and its result.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayFinished, bool, std::shared_ptr<GameSystem::Gameplay::GameplayResultData>);

}  // namespace GameSystem::Gameplay
