/*
 * Takes the player home or into a retry: both handlers go through Leave, which gives exit_ the ad
 * origin and a callback that closes the popup and then sends the request.
 */
#include "screens/popups/levelend/FinishFailRedirectPopup.h"

#include "screens/popups/levelend/LevelFailRequests.h"

namespace UI::Popups::LevelFail {

void FinishFailRedirectPopup::Awake() {
    AFinishFailPopup::Awake();
    if (auto* button = homeButton.Get())
        Subscribe(button->OnClick(), &FinishFailRedirectPopup::OnCloseClicked);
    if (auto* button = retryButton.Get())
        Subscribe(button->OnClick(), &FinishFailRedirectPopup::OnRetryClicked);
    exit_.SetWaysOut({homeButton, retryButton, closeButton});
}

void FinishFailRedirectPopup::On_UIOpen() {
    AFinishFailPopup::On_UIOpen();
    // Makes the ways out usable again when the same popup object opens another time.
    exit_.Reset();
}

void FinishFailRedirectPopup::OnCloseClicked() {
    Leave(SDKBinding::Ads::InterstitialAdOrigin::finish_fail_to_home, &LevelFailRequests::GoHomeAfterFail);
}

void FinishFailRedirectPopup::OnRetryClicked() {
    Leave(SDKBinding::Ads::InterstitialAdOrigin::finish_fail_retry, &LevelFailRequests::Retry);
}

void FinishFailRedirectPopup::Leave(SDKBinding::Ads::InterstitialAdOrigin origin, void (*request)()) {
    // The callback holds this, so the popup must still exist when exit_ runs it.
    exit_.Leave(*this, origin, ScreenId::FinishFailRedirectPopup, [this, request] {
        UI_Close();
        request();
    });
}

}  // namespace UI::Popups::LevelFail
