#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "engine/Forward.h"
#include "gameplay/Forward.h"

// The combo of quick finds and its rockets (namespace GameSystem::Gameplay). Positions are world
// points; objects and transforms are the scene's, valid for the dispatch.
namespace GameSystem::Gameplay {

// Show the combo text for this combo at a point; whether it shows the number.
VANTOR_SIGNAL(GameSystem.Gameplay, ComboTextRequested, int32_t, Engine::Vector3,
              GameSystem::RevovaZevuvi::ObjectType, bool);
VANTOR_SIGNAL(GameSystem.Gameplay, ComboNumberRequested, int32_t, Engine::Vector3);
// Turn the combo text at this point into a rocket.
VANTOR_SIGNAL(GameSystem.Gameplay, ComboTextToRocketRequested, Engine::Vector3);
// The combo count went back to zero.
VANTOR_SIGNAL(GameSystem.Gameplay, ComboCountReset);
// Fire a combo rocket from this point; the source transform.
VANTOR_SIGNAL(GameSystem.Gameplay, RocketWithPositionRequested, Engine::Vector3, Engine::Transform*);
// The targets chosen for a combo rocket, and its source transform.
VANTOR_SIGNAL(GameSystem.Gameplay, ComboRocketUsed,
              std::vector<GameSystem::RevovaZevuvi::MapSystem::SelectableItem*>, Engine::Transform*);
// Play the side effect of a combo rocket hit.
VANTOR_SIGNAL(GameSystem.Gameplay, RequestSideRocketEffect);
// Show the combo-rocket adaptive tutorial, then call back.
VANTOR_SIGNAL(GameSystem.Gameplay, RequestComboRocketTutorial, std::function<void()>);

}  // namespace GameSystem::Gameplay
