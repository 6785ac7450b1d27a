#pragma once

#include "core/signals/ASignal.h"
#include "features/Forward.h"

// Gated features. The payload is the feature itself, which outlives the dispatch.
namespace Common {

// A feature registers itself with the unlock manager during its initialisation.
VANTOR_SIGNAL(Common, AddUnlockable, GameSystem::UnlockSystem::IUnlockable*);
// A feature became locked or unlocked.
VANTOR_SIGNAL(Common, LockChanged, GameSystem::UnlockSystem::IUnlockable*);

}  // namespace Common
