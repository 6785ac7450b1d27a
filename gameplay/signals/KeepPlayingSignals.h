#pragma once

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

namespace GameSystem::Gameplay {

// A continue was granted with this tier's extra time and hints.
VANTOR_SIGNAL(GameSystem.Gameplay, KeepPlayingInitiated, GameSystem::KeepPlaying::KeepPlayingRemoteData);

}  // namespace GameSystem::Gameplay
