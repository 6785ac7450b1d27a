/*
 * Runs the pause before an interstitial: opening resets the views, starts the CountDown routine
 * and pauses input. The routine updates the text once a second while a tween drains the circle,
 * then dispatches the ad request with a completion that leads to OnInterFinished. That resumes
 * input and asks the popup to close. The routine and the tween have separate handles, and
 * StopCountDown ends both.
 */
#include "sdk/binding/adbreak/AdBreakPopup.h"

#include <string>

#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/utils/Extensions.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "sdk/binding/adbreak/AdBreakRemoteConfig.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"

namespace GameSystem::AdBreakSystem {

namespace {
using InputSystem::InputState;
using Vantor::Utils::Signals;
}  // namespace

int AdBreakPopup::CountDownFrom() {
    return AdBreakRemoteConfig::AdBreakCountDownTime;
}

void AdBreakPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* text = countDownText.Get()) text->SetText(std::to_string(CountDownFrom()));
    if (auto* circle = countDownCircle.Get()) circle->SetFillAmount(1.0f);
    // Ends what an earlier opening may have left running, since the next line overwrites the only
    // handle to that routine.
    StopCountDown();
    countDown_ = StartRoutine(CountDown());
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
}

void AdBreakPopup::On_UIClose() {
    PopupBase::On_UIClose();
    StopCountDown();
}

void AdBreakPopup::StopCountDown() {
    ::Common::Extensions::StopAndClearTimedRoutine(*this, countDown_);
    fillTween_.Kill();
}

Engine::Routine AdBreakPopup::CountDown() {
    // Read once, so text, fill and loop agree for the whole run. With 0 the loop is skipped and
    // the request follows without a wait.
    const int from = CountDownFrom();
    Engine::UI::Image* circle = countDownCircle.Get();
    if (circle != nullptr) {
        fillTween_ = Engine::Tweens::To<float>([circle] { return circle->FillAmount(); },
                                               [circle](float fill) { circle->SetFillAmount(fill); }, 0.0f,
                                               static_cast<float>(from));
        fillTween_.SetEase(Engine::Ease::Linear).BindTo(*circle);
    }
    for (int i = 0; i < from; ++i) {
        if (auto* text = countDownText.Get()) text->SetText(std::to_string(from - i));
        // Puts the circle back on the tween's straight line each second: with from = 3 and i = 1
        // it is 1 - 1/3, about 0.67.
        if (auto* image = countDownCircle.Get()) image->SetFillAmount(1.0f - static_cast<float>(i) / from);
        co_await Engine::Wait::Seconds(1.0f);
    }
    fillTween_.Kill();
    if (auto* text = countDownText.Get()) text->SetText("0");
    // The answer may come after a reload destroyed the popup.
    Engine::WeakRef<AdBreakPopup> self(this);
    Signals::Get<::Common::RequestPotentialInterstitialAd>().Dispatch(SDKBinding::Ads::InterstitialAdRequest(
        SDKBinding::Ads::InterstitialAdOrigin::ad_break, ScreenId(), [self] {
            if (auto* popup = self.Get()) popup->OnInterFinished();
        }));
}

void AdBreakPopup::OnInterFinished() {
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    UI_Close();
}

}  // namespace GameSystem::AdBreakSystem
