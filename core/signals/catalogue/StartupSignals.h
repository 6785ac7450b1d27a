#pragma once

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// Start-up and application state.
namespace Common {

// The boot scene (or the loading window) has finished loading; the screen manager checks the build
// version and starts the managers.
VANTOR_SIGNAL(Common, LoadingFinished);
// Every manager has run its remote-configuration pass and its initialisation.
VANTOR_SIGNAL(Common, AllManagersInitialized);
// The remote configuration is final for this run (dispatched after the managers are initialised).
VANTOR_SIGNAL(Common, RemoteConfigFetched);
// The previous state, then the new one.
VANTOR_SIGNAL(Common, AppStateChanged, GameSystem::Managers::AppState, GameSystem::Managers::AppState);
// A level left in its pre-fail state is to be concluded as a failure.
VANTOR_SIGNAL(Common, RequestLevelWrapUp);
// Back in the menu after a level; whether the level was won.
VANTOR_SIGNAL(Common, ReturnToMainMenu, bool);

}  // namespace Common
