#pragma once

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

// Hints inside a level (namespace GameSystem::Gameplay). Objects are the map's views, valid for the
// dispatch.
namespace GameSystem::Gameplay {

// Show a hint: the hint button was pressed, or a continue grants hints.
VANTOR_SIGNAL(GameSystem.Gameplay, HintClicked);
// The map chose this object for the hint.
VANTOR_SIGNAL(GameSystem.Gameplay, HintRequested, GameSystem::RevovaZevuvi::MapSystem::SelectableItem*);
// A hint was spent on this object; true when the object lies outside the camera's view.
VANTOR_SIGNAL(GameSystem.Gameplay, HintUsed, bool, GameSystem::RevovaZevuvi::MapSystem::SelectableItem*);
// The object now shows its hint.
VANTOR_SIGNAL(GameSystem.Gameplay, HintedItem, GameSystem::RevovaZevuvi::MapSystem::SelectableItem*);
// The hints owned changed outside the level's own use; the hint counter shows the saved amount again.
VANTOR_SIGNAL(GameSystem.Gameplay, HintAmountUpdated);
// The fly-in of a hint bought inside the level started, then ended.
VANTOR_SIGNAL(GameSystem.Gameplay, HintAnimStarted);
VANTOR_SIGNAL(GameSystem.Gameplay, HintAnimFinished);

}  // namespace GameSystem::Gameplay
