#pragma once

#include "core/signals/ASignal.h"
#include "engine/Forward.h"

// A level's countdown and mistakes (namespace GameSystem::Gameplay).
namespace GameSystem::Gameplay {

// The countdown started (true) or stopped (false).
VANTOR_SIGNAL(GameSystem.Gameplay, TimeStateChanged, bool);
// The remaining time changed: every frame while the countdown runs, and when it is set or extended.
VANTOR_SIGNAL(GameSystem.Gameplay, TimeUpdated);
// The number of mistakes left changed.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayUserMistakeUpdated);
// A tap found nothing: a mistake at this world point.
VANTOR_SIGNAL(GameSystem.Gameplay, UserDidMistake, Engine::Vector3);

}  // namespace GameSystem::Gameplay
