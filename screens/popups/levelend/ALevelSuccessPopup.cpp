/*
 * Carries a won level's popup from a button press to the signal that leaves the level. A press
 * goes through TryLeave, which locks the popup, and then AfterInterstitial, which dispatches the
 * ad request; the request's completion runs one of two finishing methods, which close the popup
 * and dispatch the home or the start request. leaving_ blocks a second press, while showing_ and
 * awaitingInterstitial_ decide whether a completion still counts. On_UIOpen resets the flags and
 * begins a new showing.
 */
#include "screens/popups/levelend/ALevelSuccessPopup.h"

#include <fmt/format.h>

#include <memory>

#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/objects/GameObject.h"
#include "screens/popups/levelend/LevelSuccessRemoteConfig.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/RemoteConfigLoaded.h"

namespace UI::Popups::LevelSuccess {

namespace {

using SDKBinding::Ads::InterstitialAdOrigin;
using Vantor::Utils::Signals;
namespace Gameplay = GameSystem::Gameplay;

constexpr const char* kTag = "LevelSuccessPopup";

}  // namespace

void ALevelSuccessPopup::Awake() {
    PopupBase::Awake();
    if (auto* button = nextLevelButton.Get())
        Subscribe(button->OnClick(), &ALevelSuccessPopup::OnNextLevelClicked);
    if (auto* button = homeButton.Get()) Subscribe(button->OnClick(), &ALevelSuccessPopup::GoBackHome);
    WhenRemoteConfigLoaded(*this, [this] { OnRemoteConfigLoaded(); });
}

void ALevelSuccessPopup::OnRemoteConfigLoaded() {
    // The configuration switches the whole button object, while the press lock only toggles
    // interactability, so reopening the popup does not bring back a button that was hidden here.
    if (auto* button = nextLevelButton.Get())
        button->GetGameObject()->SetActive(LevelSuccessRemoteConfig::IsNextLevelButtonActive);
}

void ALevelSuccessPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // A completion carries the number of its request's showing. If showing 1 asks and the popup
    // then reopens as 2, the late answer finds 1 != 2 and is dropped, even when showing 2 waits
    // for an interstitial of its own.
    ++showing_;
    leaving_ = false;
    awaitingInterstitial_ = false;
    SetWaysOutInteractable(true);
}

void ALevelSuccessPopup::SetWaysOutInteractable(bool interactable) {
    for (Buttons::CustomButton* button :
         {nextLevelButton.Get(), homeButton.Get(), closeButton.Get(), closingBackPanel.Get()})
        if (button != nullptr) button->SetInteractable(interactable);
}

bool ALevelSuccessPopup::TryLeave(const char* way) {
    if (leaving_) {
        ::Common::AppLog::Info(fmt::format("{} ignored: the popup is already on its way out", way), kTag);
        return false;
    }
    // Set before the hook runs, so a way out tried from inside OnWayOutTaken is refused.
    leaving_ = true;
    SetWaysOutInteractable(false);
    OnWayOutTaken();
    return true;
}

void ALevelSuccessPopup::GoBackHome() {
    if (TryLeave("Home")) RequestHomeInterstitial();
}

void ALevelSuccessPopup::OnNextLevelClicked() {
    if (TryLeave("Next level"))
        AfterInterstitial(InterstitialAdOrigin::finish_win_to_next_level,
                          &ALevelSuccessPopup::NextLevelInterFinished);
}

void ALevelSuccessPopup::RequestHomeInterstitial() {
    AfterInterstitial(InterstitialAdOrigin::finish_win_to_home, &ALevelSuccessPopup::GoHomeInterFinished);
}

void ALevelSuccessPopup::AfterInterstitial(InterstitialAdOrigin origin,
                                           void (ALevelSuccessPopup::*finished)()) {
    // Set ahead of the dispatch: a completion that ran inside Dispatch would otherwise look
    // already answered and be ignored.
    awaitingInterstitial_ = true;
    Signals::Get<::Common::RequestPotentialInterstitialAd>().Dispatch(SDKBinding::Ads::InterstitialAdRequest(
        origin, ScreenId(), [self = Engine::WeakRef<ALevelSuccessPopup>(this), showing = showing_, finished] {
            ALevelSuccessPopup* popup = self.Get();
            // Gone with a reload, or answered already: the level was left once.
            if (popup == nullptr || popup->showing_ != showing || !popup->awaitingInterstitial_) return;
            // Cleared before the call, so a repeated completion does nothing, even one that
            // arrives while the finishing method runs.
            popup->awaitingInterstitial_ = false;
            (popup->*finished)();
        }));
}

void ALevelSuccessPopup::GoHomeInterFinished() {
    UI_Close();
    Signals::Get<Gameplay::GoToHome>().Dispatch(std::make_shared<Gameplay::GameplayHomeActionData>(
        Gameplay::GameplayHomeActionDetail::success, true));
}

void ALevelSuccessPopup::NextLevelInterFinished() {
    UI_Close();
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(
        std::make_shared<Gameplay::GameplayStartActionData>(Gameplay::GameplayStartActionDetail::start,
                                                            Gameplay::GameplayStartType::Next,
                                                            GameSystem::LevelSystem::LevelBaseType::Default));
}

}  // namespace UI::Popups::LevelSuccess
