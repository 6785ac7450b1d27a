/*
 * Registers this popup's rule each time the application state changes to the menu, whatever state
 * it came from; a change to another state does nothing.
 */
#include "app/DebugPopupEnforcer.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"

namespace Game {

void DebugPopupEnforcer::Awake() {
    Subscribe(Vantor::Utils::Signals::Get<::Common::AppStateChanged>(),
              &DebugPopupEnforcer::OnAppStateChanged);
}

void DebugPopupEnforcer::OnAppStateChanged(GameSystem::Managers::AppState,
                                           GameSystem::Managers::AppState next) {
    if (next == GameSystem::Managers::AppState::Menu) RegisterForcePopup();
}

}  // namespace Game
