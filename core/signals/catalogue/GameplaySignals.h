#pragma once

// The signals of a level's run (namespace GameSystem::Gameplay) that every layer may hear, one header
// per area, and the two that concern no area of the level. The areas whose payloads are gameplay types
// declare theirs in gameplay/signals/.
#include "core/signals/ASignal.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"

namespace GameSystem::Gameplay {

// Apply the audio settings again (after an ad has played).
VANTOR_SIGNAL(GameSystem.Gameplay, RefreshAudio);
// The no-ads offer popup was opened.
VANTOR_SIGNAL(GameSystem.Gameplay, NoAdsShown);

}  // namespace GameSystem::Gameplay
