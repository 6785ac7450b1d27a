/*
 * Runs the tooltip's show as one tween sequence: grow and fade in, hold, shrink and fade out, then
 * send the finished signal. Opening the panel with properties and receiving a request signal both
 * end in Play. Play replaces a running sequence, so a show that is cut short never reports its
 * end.
 */
#include "screens/menu/FeatureLockedInformationPanel.h"

#include "core/audio/AudioEnum.h"
#include "core/audio/AudioManager.h"
#include "core/haptics/HapticHelper.h"
#include "core/signals/Signals.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "screens/signals/FeatureLockedSignals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu {

using Vantor::Utils::Signals;

void FeatureLockedInformationPanel::Awake() {
    APanelController::Awake();
    // Null when the transform is not a UiRect; Play then leaves the position alone.
    rectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    Subscribe(Signals::Get<::UI::Common::RequestFeatureLockedAnimation>(),
              &FeatureLockedInformationPanel::OnRequestFeatureLockedAnimation);
}

void FeatureLockedInformationPanel::OnDestroy() {
    showSequence_.Kill();
    APanelController::OnDestroy();
}

void FeatureLockedInformationPanel::On_UIOpen() {
    if (const auto& properties = Properties()) Play(*properties);
}

void FeatureLockedInformationPanel::OnRequestFeatureLockedAnimation(
    std::shared_ptr<FeatureLockedInformationPanelProperties> properties) {
    if (properties != nullptr) Play(*properties);
}

void FeatureLockedInformationPanel::Play(const FeatureLockedInformationPanelProperties& properties) {
    if (auto* label = description.Get()) label->SetText(properties.textToShow);
    if (auto* rect = rectTransform_.Get()) rect->SetAnchoredPosition(properties.anchoredPosition);
    Audio::AudioManager::PlaySound(Audio::AudioEnum::LockedButton);
    ::Common::HapticHelper::Play(::Common::HapticType::MediumImpact);

    // Must be read before Kill, which ends the running show and would lose the answer.
    const bool restarted = showSequence_.IsPlaying();
    showSequence_.Kill();
    Engine::Transform* transform = GetTransform();
    // The restart values are fixed, whatever point the old show had reached: a tooltip held at
    // scale 1 drops to 0.85 and alpha 0.4 instead of vanishing first.
    transform->SetLocalScale(Engine::Vector3::One() * (restarted ? kRestartScale : kStartScale));
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (group != nullptr) group->SetAlpha(restarted ? kRestartAlpha : 0.0f);

    // Then adds a step after the last one and AlongWith runs beside it, so a full show takes 0.2 +
    // 0.9 + 0.4 = 1.5 seconds.
    showSequence_ = Engine::Tweens::Sequence();
    showSequence_.Then(
        Engine::TransformTweens::Scale(*transform, 1.0f, kShowDuration).SetEase(Engine::Ease::OutSine));
    if (group != nullptr)
        showSequence_.AlongWith(
            Engine::UiTweens::Fade(*group, 1.0f, kShowDuration).SetEase(Engine::Ease::OutSine));
    showSequence_.ThenWait(kHoldDuration);
    showSequence_.Then(Engine::TransformTweens::Scale(*transform, kStartScale, kHideDuration)
                           .SetEase(Engine::Ease::OutSine));
    if (group != nullptr)
        showSequence_.AlongWith(
            Engine::UiTweens::Fade(*group, 0.0f, kHideDuration).SetEase(Engine::Ease::OutSine));
    // As the last step, this runs only when the show was not replaced or destroyed before its end.
    showSequence_.ThenCall([] { Signals::Get<::UI::Common::FeatureLockedAnimationFinished>().Dispatch(); })
        .BindTo(*this);
}

}  // namespace UI::Windows::MainMenu
