#pragma once

#include <vector>

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

// The finder, which reveals the last objects after a rewarded ad (namespace GameSystem::Gameplay).
// Objects are the map's views, valid for the dispatch.
namespace GameSystem::Gameplay {

// The finder may be offered now: few enough targets are left and a rewarded ad is ready.
VANTOR_SIGNAL(GameSystem.Gameplay, FinderActivated);
// Use the finder (after its rewarded ad).
VANTOR_SIGNAL(GameSystem.Gameplay, FinderRequested);
// The objects the finder will reveal.
VANTOR_SIGNAL(GameSystem.Gameplay, FinderUsed,
              std::vector<GameSystem::RevovaZevuvi::MapSystem::SelectableItem*>);
// The finder has revealed all its objects.
VANTOR_SIGNAL(GameSystem.Gameplay, FinderCompleted);
// The finder widget was shown (true) or hidden.
VANTOR_SIGNAL(GameSystem.Gameplay, FinderWidgetShown, bool);

}  // namespace GameSystem::Gameplay
