#pragma once

#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

// The map's hidden objects and targets (namespace GameSystem::Gameplay). Objects are the map's views,
// valid for the dispatch.
namespace GameSystem::Gameplay {

// The level's target count per object type, in the order the types first appear, once the hidden
// objects are placed.
VANTOR_SIGNAL(
    GameSystem.Gameplay, MapInitialized,
    std::shared_ptr<const ::Common::InsertionOrderedMap<GameSystem::RevovaZevuvi::ObjectType, int32_t>>);
// How many objects of a type have been found (at placement and after each find).
VANTOR_SIGNAL(GameSystem.Gameplay, TargetCountUpdated, GameSystem::RevovaZevuvi::ObjectType, int32_t);
// A booster found this object.
VANTOR_SIGNAL(GameSystem.Gameplay, ItemSelected, GameSystem::RevovaZevuvi::MapSystem::SelectableItem*);
// An object not found before has just been found; true when it was the last target.
VANTOR_SIGNAL(GameSystem.Gameplay, NonSelectedItemSelected,
              GameSystem::RevovaZevuvi::MapSystem::SelectableItem*, bool);
// The screen margins covered at the bottom (panel or banner) and at the top changed.
VANTOR_SIGNAL(GameSystem.Gameplay, MapMarginsChanged, float, float);

}  // namespace GameSystem::Gameplay
