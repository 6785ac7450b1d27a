#pragma once

#include <vector>

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

// The rockets fired at the start of a level (namespace GameSystem::Gameplay). Objects are the map's
// views, valid for the dispatch.
namespace GameSystem::Gameplay {

// Rockets are owned and not yet used in this level: the rocket run may start.
VANTOR_SIGNAL(GameSystem.Gameplay, RocketActivated);
// Fire the rockets.
VANTOR_SIGNAL(GameSystem.Gameplay, RocketRequested);
// The targets chosen for the rockets.
VANTOR_SIGNAL(GameSystem.Gameplay, RocketUsed,
              std::vector<GameSystem::RevovaZevuvi::MapSystem::SelectableItem*>);
// The rocket run is over.
VANTOR_SIGNAL(GameSystem.Gameplay, RocketUsageFinished);
// The rocket adaptive tutorial was dismissed.
VANTOR_SIGNAL(GameSystem.Gameplay, RocketTutorialCompleted);

}  // namespace GameSystem::Gameplay
