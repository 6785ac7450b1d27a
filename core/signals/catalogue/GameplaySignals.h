#pragma once

#include "core/signals/ASignal.h"

// Signals of a level's run (namespace GameSystem::Gameplay).
namespace GameSystem::Gameplay {

// The hints owned changed outside the level's own use; the hint counter shows the saved amount again.
VANTOR_SIGNAL(GameSystem.Gameplay, HintAmountUpdated);

}  // namespace GameSystem::Gameplay
