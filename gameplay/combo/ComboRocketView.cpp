/*
 * Plays the rocket view in two parts joined by a signal. Show pops the view up, holds it and asks
 * for leave to launch; the answer reaches Launch, which hands over the icon and shrinks the view.
 * The show_ counter ties an answer to the animation that asked, because StopAnimation raises it
 * and an older answer then no longer matches.
 */
#include "gameplay/combo/ComboRocketView.h"

#include <functional>
#include <utility>

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/signals/ComboSignals.h"

namespace UI::Windows::Gameplay::ComboUISystem {

namespace {

constexpr float kStartScale = 0.5f;
constexpr float kPopScale = 1.6f;
constexpr float kPopDuration = 0.3f;
constexpr float kSettleDuration = 0.1f;
constexpr float kHoldDuration = 0.15f;
constexpr float kShrinkDuration = 0.23f;

}  // namespace

void ComboRocketView::OnGet() {
    // Launch hides the icon, so a view that is used again must turn it back on.
    if (rocketIconTransform != nullptr) rocketIconTransform->GetGameObject()->SetActive(true);
}

void ComboRocketView::Show(Engine::Vector3 position, std::function<void(Engine::Transform*)> onSendRocket,
                           std::function<void()> onComplete) {
    Engine::Transform& transform = *GetTransform();
    transform.SetPosition(position);
    transform.SetLocalScale(Engine::Vector3(kStartScale, kStartScale, kStartScale));
    // Both callbacks are kept as members because the launch may come long after Show has returned.
    onSendRocket_ = std::move(onSendRocket);
    onComplete_ = std::move(onComplete);

    auto sequence = Engine::Tweens::Sequence();
    sequence.Then(Engine::TransformTweens::Scale(transform, kPopScale, kPopDuration).SetEase(Engine::Ease::Linear))
        .Then(Engine::TransformTweens::Scale(transform, 1.0f, kSettleDuration).SetEase(Engine::Ease::Linear))
        .ThenWait(kHoldDuration)
        .OnComplete([this] { RequestLaunch(); });
    Play(sequence.AsTween());
}

void ComboRocketView::RequestLaunch() {
    // The tutorial may answer frames later, or never before the level ends: the answer launches only
    // while this view still shows the same rocket, and only once (the launch starts a new animation).
    Vantor::Utils::Signals::Get<GameSystem::Gameplay::RequestComboRocketTutorial>().Dispatch(
        [view = Engine::WeakRef<ComboRocketView>(this), show = show_] {
            if (ComboRocketView* alive = view.Get()) alive->Launch(show);
        });
}

void ComboRocketView::Launch(uint64_t show) {
    // If show_ was 4 when the launch was requested, one StopAnimation makes it 5 and the answer
    // carrying 4 is dropped.
    if (show != show_) return;
    if (rocketIconTransform != nullptr) rocketIconTransform->GetGameObject()->SetActive(false);
    if (onSendRocket_) onSendRocket_(rocketIconTransform);
    auto shrink = Engine::TransformTweens::Scale(*GetTransform(), 0.0f, kShrinkDuration).SetEase(Engine::Ease::InSine);
    shrink.OnComplete([this] {
        // Moved to a local first, so a callback that shows this view again can store a new
        // onComplete_ without replacing the function being run.
        if (auto done = std::move(onComplete_)) done();
    });
    Play(shrink);
}

void ComboRocketView::StopAnimation() {
    ComboView::StopAnimation();
    ++show_;
}

}  // namespace UI::Windows::Gameplay::ComboUISystem
