#pragma once

// Every signal of a level's run (namespace GameSystem::Gameplay), one header per area, and the two
// that concern no area of the level.
#include "core/signals/ASignal.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"

namespace GameSystem::Gameplay {

// Apply the audio settings again (after an ad has played).
VANTOR_SIGNAL(GameSystem.Gameplay, RefreshAudio);
// The no-ads offer popup was opened.
VANTOR_SIGNAL(GameSystem.Gameplay, NoAdsShown);

}  // namespace GameSystem::Gameplay
