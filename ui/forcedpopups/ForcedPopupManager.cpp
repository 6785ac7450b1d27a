#include "ui/forcedpopups/ForcedPopupManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/reflect/EnumMacro.h"
#include "ui/forcedpopups/ForcedPopupRemoteConfig.h"
#include "ui/forcedpopups/IPopupEnforcer.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::ForcedPopupSystem {

namespace {
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;
}  // namespace

void ForcedPopupManager::Awake() {
    Subscribe(Signals::Get<UI::Common::AddPopupEnforcer>(), &ForcedPopupManager::OnAddPopupEnforcer);
    Subscribe(Signals::Get<UI::Common::RemovePopupEnforcer>(), &ForcedPopupManager::OnRemovePopupEnforcer);
    Subscribe(Signals::Get<::Common::ReturnToMainMenu>(), &ForcedPopupManager::OnReturnToMainMenu);
    Subscribe(Signals::Get<::Common::Midnight>(), &ForcedPopupManager::OnMidnight);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &ForcedPopupManager::OnAppStateChanged);
}

void ForcedPopupManager::OnAddPopupEnforcer(IPopupEnforcer* enforcer) {
    if (enforcer == nullptr) return;
    if (std::find(popupEnforcers_.begin(), popupEnforcers_.end(), enforcer) == popupEnforcers_.end())
        popupEnforcers_.push_back(enforcer);
    // Equal priorities keep their order of announcement.
    std::stable_sort(popupEnforcers_.begin(), popupEnforcers_.end(), [](const IPopupEnforcer* a, const IPopupEnforcer* b) {
        return Engine::ToUnderlying(a->PopupPriority()) < Engine::ToUnderlying(b->PopupPriority());
    });
    const int32_t maxCount = std::max<int32_t>(ForcedPopupRemoteConfig::MaxEnforcedPopupCount, 0);
    if (popupEnforcers_.size() > static_cast<std::size_t>(maxCount)) popupEnforcers_.resize(static_cast<std::size_t>(maxCount));
}

void ForcedPopupManager::OnRemovePopupEnforcer(IPopupEnforcer* enforcer) {
    std::erase(popupEnforcers_, enforcer);
    // A rule that withdraws (or is destroyed) while a check runs is not asked any more.
    std::replace(checking_.begin(), checking_.end(), enforcer, static_cast<IPopupEnforcer*>(nullptr));
}

void ForcedPopupManager::OnReturnToMainMenu(bool /*success*/) { CheckAllForcedPopups(); }

void ForcedPopupManager::OnMidnight() { CheckAllForcedPopups(); }

void ForcedPopupManager::OnAppStateChanged(AppState previous, AppState current) {
    // The return from a level is checked on ReturnToMainMenu, which follows it.
    if (previous == AppState::Loading && current == AppState::Menu) CheckAllForcedPopups();
}

void ForcedPopupManager::CheckAllForcedPopups() {
    // Taken first: a forced popup may start at once, and whatever announces itself meanwhile waits
    // for the next check.
    checking_ = std::exchange(popupEnforcers_, {});
    for (std::size_t i = 0; i < checking_.size(); ++i)
        if (IPopupEnforcer* enforcer = checking_[i]; enforcer != nullptr && enforcer->CanEnforcePopup()) enforcer->ForcePopup();
    checking_.clear();
}

}  // namespace UI::ForcedPopupSystem
