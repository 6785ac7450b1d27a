#include "ui/animations/NotificationMarker.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Buttons {

// Stopped while still active, so the sequence of the shown state goes with its rotation (stopping
// after the state is stored would leave both behind, and each showing would add a paused sequence).
void NotificationMarker::SetState(bool isActive) {
    if (!isActive) Stop();
    isActive_ = isActive;
    GetGameObject()->SetActive(isActive);
    if (isActive) BuildSequence();
}

void NotificationMarker::Play() {
    if (isActive_) sequence_.Restart();
}

void NotificationMarker::Stop() {
    if (!isActive_ || !sequence_.IsActive()) return;
    sequence_.Kill();
    GetTransform()->SetLocalEulerAngles(Engine::Vector3::Zero());
}

void NotificationMarker::BuildSequence() {
    sequence_.Kill();
    Engine::Transform& marker = *GetTransform();
    using Engine::TransformTweens::RotateZ;
    constexpr auto kMode = Engine::RotateMode::ThroughAngles;
    constexpr auto kLocal = Engine::TweenSpace::Local;
    sequence_ =
        Engine::Tweens::Sequence()
            .Then(RotateZ(marker, rotationAngle_, duration_, kMode, kLocal).SetEase(Engine::Ease::InOutSine))
            .Then(RotateZ(marker, -rotationAngle_, duration_, kMode, kLocal)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(loopCount_, Engine::LoopMode::Yoyo))
            .Then(RotateZ(marker, 0.0f, duration_, kMode, kLocal).SetEase(Engine::Ease::InOutSine))
            .SetEase(Engine::Ease::OutSine)
            .LinkTo(*GetGameObject())
            .SetAutoKill(false);
    sequence_.Pause();
}

}  // namespace UI::Buttons
