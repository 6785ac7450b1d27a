#pragma once

#include <memory>
#include <string>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// The run of a level, from its start request to the way home (namespace GameSystem::Gameplay).
namespace GameSystem::Gameplay {

// The gameplay state moved: the old state, then the new one.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayStateChanged, GameSystem::Enum::GameplayState,
              GameSystem::Enum::GameplayState);
// A level has been built and prepared (never for a continue).
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayPrepared,
              std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>);
// The level has started, right after it was prepared.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayStarted,
              std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>);
// The pre-failed level was continued.
VANTOR_SIGNAL(GameSystem.Gameplay, GameplayContinued,
              std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>);
// The id of the level being prepared.
VANTOR_SIGNAL(GameSystem.Gameplay, LevelNameDecided, std::string);
// The level became playable: the intro or, without one, the transition into the level has ended.
VANTOR_SIGNAL(GameSystem.Gameplay, ReadyToGameplay);
// The transition into a level ended and its intro is due.
VANTOR_SIGNAL(GameSystem.Gameplay, TransitionCompleted);
// Leave the level for the menu; the gameplay window runs the transition, then sends the home request.
VANTOR_SIGNAL(GameSystem.Gameplay, GoToHome, std::shared_ptr<GameSystem::Gameplay::GameplayHomeActionData>);

}  // namespace GameSystem::Gameplay
