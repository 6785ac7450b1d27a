/*
 * Restarts the running level once the player confirms, with a possible interstitial between the
 * press and the restart. Retry locks the popup and hands a completion to the ad request; that
 * completion closes the popup and asks for the gameplay start. Two flags guard this path: locked_
 * turns presses away until the next opening, and awaitingInterstitial_ lets one completion through
 * per retry.
 */
#include "screens/popups/shared/ConfirmationPopup.h"

#include <memory>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "engine/objects/GameObject.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"

namespace UI::Popups::Shared {

namespace {

using GameSystem::Gameplay::GameplayStartActionData;
using GameSystem::Gameplay::GameplayStartActionDetail;
using GameSystem::Gameplay::GameplayStartType;
using Vantor::Utils::Signals;

}  // namespace

void ConfirmationPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = retryButton.Get()) Subscribe(button->OnClick(), &ConfirmationPopup::Retry);
}

void ConfirmationPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    if (auto* warning = lostHealthGo.Get())
        warning->SetActive(GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive);
    // Lifts the lock that the last close or retry left behind; without this a popup opened again
    // would take no presses.
    SetLocked(false);
}

void ConfirmationPopup::OnCloseClicked() {
    // The disabled button is not enough, because the click event can also be raised directly.
    if (locked_) return;
    SetLocked(true);
    PopupBase::OnCloseClicked();
}

void ConfirmationPopup::SetLocked(bool locked) {
    locked_ = locked;
    for (Buttons::CustomButton* button : {retryButton.Get(), closeButton.Get()})
        if (button != nullptr) button->SetInteractable(!locked);
}

void ConfirmationPopup::Retry() {
    if (locked_) return;
    SetLocked(true);
    // Set before the request goes out, so a completion that arrives during the dispatch is
    // accepted and not taken for a second one.
    awaitingInterstitial_ = true;
    Signals::Get<::Common::RequestPotentialInterstitialAd>().Dispatch(SDKBinding::Ads::InterstitialAdRequest(
        SDKBinding::Ads::InterstitialAdOrigin::finish_fail_retry, ::UI::ScreenId::ConfirmationPopup,
        [self = Engine::WeakRef<ConfirmationPopup>(this)] {
            // Only a reload destroys the popup; the reloaded game has no level to restart.
            if (auto* popup = self.Get()) popup->OnInterstitialCompleted();
        }));
}

void ConfirmationPopup::OnInterstitialCompleted() {
    if (!awaitingInterstitial_) {
        ::Common::AppLog::Warning("A second completion of the retry's interstitial is ignored",
                                  "ConfirmationPopup");
        return;
    }
    // Cleared before anything else happens, so a repeated completion stops at the check above and
    // cannot start the level twice.
    awaitingInterstitial_ = false;
    UI_Close();
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<GameplayStartActionData>(
        GameplayStartActionDetail::start_gameplay_window, GameplayStartType::Retry,
        GameSystem::LevelSystem::LevelBaseType::Default));
}

}  // namespace UI::Popups::Shared
