/*
 * Runs the panel that offers home or retry. Both buttons go through Leave, which hands the choice
 * to an InterstitialExit shared by the two, so that one press locks them both. When the exit
 * completes, the panel first asks the popup to close and then sends the chosen request. Each
 * showing resets the exit and fades the panel in.
 */
#include "screens/popups/levelend/FinishFailHomeRetrySubPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/popups/levelend/LevelFailRequests.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups::LevelFail {

namespace {

using SDKBinding::Ads::InterstitialAdOrigin;

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FinishFailHomeRetrySubPanel::Initialize() {
    if (auto* button = homeButton.Get())
        Subscribe(button->OnClick(), &FinishFailHomeRetrySubPanel::OnHomeButtonClicked);
    if (auto* button = retryButton.Get())
        Subscribe(button->OnClick(), &FinishFailHomeRetrySubPanel::OnRetryButtonClicked);
    exit_.SetWaysOut({homeButton, retryButton});
}

void FinishFailHomeRetrySubPanel::ShowWithAnimation() {
    // Without the reset, a choice made in an earlier showing would keep both buttons locked.
    exit_.Reset();
    GetGameObject()->SetActive(true);
    fade_.Kill();
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group the panel is simply there at once, with no fade.
    if (group == nullptr) return;
    group->SetInteractable(false);
    group->SetAlpha(0.0f);
    // The callback captures the weak reference, not the raw pointer, so a group destroyed during
    // the fade is skipped.
    fade_ = Engine::UiTweens::Fade(*group, 1.0f, kFadeSeconds).OnComplete([group = canvasGroup] {
        if (auto* shown = group.Get()) shown->SetInteractable(true);
    });
}

void FinishFailHomeRetrySubPanel::Hide() {
    fade_.Kill();
    GetGameObject()->SetActive(false);
}

void FinishFailHomeRetrySubPanel::OnHomeButtonClicked() {
    Leave(InterstitialAdOrigin::finish_fail_to_home, &LevelFailRequests::GoHomeAfterFail);
}

void FinishFailHomeRetrySubPanel::OnRetryButtonClicked() {
    Leave(InterstitialAdOrigin::finish_fail_retry, &LevelFailRequests::Retry);
}

void FinishFailHomeRetrySubPanel::Leave(InterstitialAdOrigin origin, void (*request)()) {
    exit_.Leave(*this, origin, ScreenId::FinishFailPopup, [this, request] {
        RequestClosePopup.Invoke();
        request();
    });
}

}  // namespace UI::Popups::LevelFail
