/*
 * Connects the clicks on a screen's buttons to the level actions and keeps the screen from sending
 * two requests at once. Bind() stores the screen and subscribes to the clicks, Open() frees the
 * buttons, and Press() locks them and runs the action, directly or after an ad. Two pieces of
 * state share the work: the lock stops further presses, and the awaited action stops a second
 * answer to the same ad.
 */
#include "screens/placeholders/PlaceholderButtons.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "screens/placeholders/LevelButtonActions.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/RewardedAds.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Placeholders {

namespace {

using SDKBinding::Ads::InterstitialAdOrigin;

constexpr const char* kTag = "PlaceholderButtons";

// Takes the name and not the screen, because the screen no longer exists when this is called.
void LogScreenGone(const std::string& name, ButtonAction pressed) {
    ::Common::AppLog::Info(
        fmt::format("{}: the screen is gone, the answer to {} is dropped", name, Engine::ToString(pressed)),
        kTag);
}

}  // namespace

// The bindings have to be filled in before this call; a button that no longer exists is passed
// over. Clearing first makes a second call replace the listeners instead of doubling them. The
// handlers capture this, so the object must stay at its address while they are subscribed.
void PlaceholderButtons::Bind(Screen screen) {
    screen_ = std::move(screen);
    clicks_.clear();
    for (const Binding& binding : bindings)
        if (Buttons::CustomButton* button = binding.button.Get())
            clicks_.push_back(
                button->OnClick().Subscribe([this, action = binding.action] { Press(action); }));
}

void PlaceholderButtons::Open() {
    SetLocked(false);
    // Judged anew at each opening, because the allowance and the continue count can change in
    // between.
    for (const Binding& binding : bindings)
        if (binding.action == ButtonAction::RewardedContinue)
            if (Buttons::CustomButton* button = binding.button.Get())
                button->GetGameObject()->SetActive(LevelButtonActions::IsRewardedContinueOffered());
}

// Close buttons are left out, so a screen can be closed while a request is under way. The flag is
// needed beside the buttons' own state because Press() can also be called without a click on a
// bound button, as PlaceholderPopup does for its close button.
void PlaceholderButtons::SetLocked(bool locked) {
    locked_ = locked;
    for (const Binding& binding : bindings)
        if (binding.action != ButtonAction::Close)
            if (Buttons::CustomButton* button = binding.button.Get()) button->SetInteractable(!locked);
}

void PlaceholderButtons::Press(ButtonAction action) {
    // Handled before the lock is looked at, so a locked screen can still be closed, and closing
    // leaves the lock as it was.
    if (action == ButtonAction::Close) {
        if (screen_.close) screen_.close();
        return;
    }
    if (locked_) {
        ::Common::AppLog::Info(fmt::format("{}: {} ignored, the last request is under way", screen_.name,
                                           Engine::ToString(action)),
                               kTag);
        return;
    }
    // Locked before the action runs, so a press that arrives during a dispatch is already refused.
    // The cases that start nothing release it again: a refused play, too little gold and an
    // unwatched ad.
    SetLocked(true);
    switch (action) {
        case ButtonAction::Play:
            if (!LevelButtonActions::Play()) SetLocked(false);
            break;
        case ButtonAction::Next:
            AfterInterstitial(action, InterstitialAdOrigin::finish_win_to_next_level,
                              &LevelButtonActions::Next);
            break;
        case ButtonAction::Retry:
            AfterInterstitial(action, InterstitialAdOrigin::finish_fail_retry, &LevelButtonActions::Retry);
            break;
        case ButtonAction::CoinContinue:
            // CoinContinue closes the screen itself, hence the argument. It returns false before
            // anything is sent, so unlocking then cannot lead to a second payment.
            if (!LevelButtonActions::CoinContinue(screen_.close)) {
                ::Common::AppLog::Info(fmt::format("{}: the gold does not cover the continue ({})",
                                                   screen_.name, LevelButtonActions::ContinuePrice()),
                                       kTag);
                SetLocked(false);
            }
            break;
        case ButtonAction::HomeAfterSuccess:
            AfterInterstitial(action, InterstitialAdOrigin::finish_win_to_home,
                              &LevelButtonActions::HomeAfterSuccess);
            break;
        case ButtonAction::HomeAfterFail:
            AfterInterstitial(action, InterstitialAdOrigin::finish_fail_to_home,
                              &LevelButtonActions::HomeAfterFail);
            break;
        case ButtonAction::GiveUp:
            // The failure is recorded at the press, whatever becomes of the ad.
            LevelButtonActions::GiveUp();
            AfterInterstitial(action, InterstitialAdOrigin::finish_fail_to_home,
                              &LevelButtonActions::HomeAfterFail);
            break;
        case ButtonAction::RewardedContinue:
            RequestRewardedContinue();
            break;
        // Already dealt with by the early return above; listed so that the switch names each
        // action.
        case ButtonAction::Close:
            break;
    }
}

void PlaceholderButtons::AfterInterstitial(ButtonAction pressed, InterstitialAdOrigin origin,
                                           void (*action)()) {
    // Set before the dispatch: a completion that came within it would otherwise be refused by
    // TakeAnswer().
    awaiting_ = pressed;
    // The owner reference and the name are copied into the callback because this object may be
    // gone when it runs. Nothing of this may be read there before the owner test.
    Vantor::Utils::Signals::Get<::Common::RequestPotentialInterstitialAd>().Dispatch(
        SDKBinding::Ads::InterstitialAdRequest(
            origin, CurrentId(), [this, owner = screen_.owner, name = screen_.name, pressed, action] {
                if (!owner) {
                    LogScreenGone(name, pressed);
                    return;
                }
                // The lock stays on after the action; a new opening of the screen releases it.
                if (TakeAnswer(pressed)) action();
            }));
}

void PlaceholderButtons::RequestRewardedContinue() {
    // Being constexpr and passed by value, it can be used in the callbacks without a capture.
    constexpr ButtonAction pressed = ButtonAction::RewardedContinue;
    awaiting_ = pressed;
    // The owner goes along with the request instead of being tested in the callback, which uses
    // this directly and so must not run once the owner is gone.
    SDKBinding::Ads::RewardedAds::Request(
        SDKBinding::Ads::RewardedAdOrigin::finish_fail_continue, CurrentId(), screen_.owner.Get(),
        [this](bool watched) {
            if (!TakeAnswer(pressed)) return;
            if (watched) {
                LevelButtonActions::RewardedContinue(screen_.close);
                return;
            }
            ::Common::AppLog::Info(fmt::format("{}: the rewarded continue was not watched", screen_.name),
                                   kTag);
            // Only an unwatched ad frees the buttons here; after a continue they stay locked.
            SetLocked(false);
        });
}

ScreenId PlaceholderButtons::CurrentId() const {
    return screen_.id ? screen_.id() : ScreenId::None;
}

// An empty awaiting_ equals no action. With Next awaited, the first answer for Next clears it and
// returns true; a second one finds it empty and returns false.
bool PlaceholderButtons::TakeAnswer(ButtonAction pressed) {
    if (awaiting_ != pressed) {
        ::Common::AppLog::Warning(
            fmt::format("{}: a second answer to {} is ignored", screen_.name, Engine::ToString(pressed)),
            kTag);
        return false;
    }
    awaiting_.reset();
    return true;
}

}  // namespace UI::Placeholders
