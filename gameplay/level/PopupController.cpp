/*
 * Keeps the set of open popups from two signals and raises a pause or resume when it stops or
 * starts being empty. Dispose clears the set without raising a resume.
 */
#include "gameplay/level/PopupController.h"

#include <algorithm>

#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Managers {

using Vantor::Utils::Signals;

void PopupController::Prepare() {
    popupOpened_ = Signals::Get<UI::Common::PopupOpened>().Subscribe(this, &PopupController::OnPopupOpened);
    popupClosed_ = Signals::Get<UI::Common::PopupClosed>().Subscribe(this, &PopupController::OnPopupClosed);
}

void PopupController::Dispose() {
    _screens.clear();
    popupOpened_.Reset();
    popupClosed_.Reset();
}

void PopupController::OnPopupOpened(UI::ScreenId screenId) {
    // Tested before the id is added, so only the step from none to one pauses; during the event
    // the list is still empty.
    if (_screens.empty()) OnPausedLevel.Invoke();
    if (std::find(_screens.begin(), _screens.end(), screenId) == _screens.end()) _screens.push_back(screenId);
}

void PopupController::OnPopupClosed(UI::ScreenId screenId) {
    const auto it = std::find(_screens.begin(), _screens.end(), screenId);
    // An id that is not recorded, such as a popup opened before Prepare, must not trigger a
    // resume.
    if (it == _screens.end()) return;
    _screens.erase(it);
    const AppManagerBase* app = AppManagerBase::Instance();
    if (_screens.empty() && app != nullptr && app->CurrentAppState() == AppState::Gameplay) OnResumedLevel.Invoke();
}

}  // namespace GameSystem::Managers
