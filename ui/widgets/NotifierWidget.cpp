/*
 * Builds one looping wobble sequence up front and then only restarts or pauses it. Awake must come
 * before the first Play, because it creates the sequence; isPlaying_ makes repeated Play and Stop
 * calls harmless to a wobble under way.
 */
#include "ui/widgets/NotifierWidget.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Widgets {

namespace {

constexpr int kSwings = 3;  // back and forth between the two sides

Engine::Tween TurnTo(Engine::Transform& transform, float degrees, float seconds) {
    return Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, degrees}, seconds,
                                           Engine::RotateMode::Shortest, Engine::TweenSpace::Local)
        .SetEase(Engine::Ease::InOutSine);
}

}  // namespace

void NotifierWidget::Awake() {
    Engine::Transform& transform = *GetTransform();
    seq_ = Engine::Tweens::Sequence();
    // With an angle of 20 the turns go to 20, -20, 20, -20 and 0. The odd number of yoyo loops is
    // what ends the middle part on the negative side.
    seq_.Then(TurnTo(transform, rotationAngle, duration))
        .Then(TurnTo(transform, -rotationAngle, duration).SetLoops(kSwings, Engine::LoopMode::Yoyo))
        .Then(TurnTo(transform, 0.0f, duration))
        .SetEase(Engine::Ease::OutSine);
    // Without auto-kill off, the sequence might not be there for a later Restart.
    seq_.ThenWait(loopDelay).SetLoops(-1).SetAutoKill(false).LinkTo(*this);
    seq_.Pause();
}

void NotifierWidget::OnEnable() {
    if (autoPlayOnEnable) Play();
}

void NotifierWidget::OnDisable() {
    Stop();
}

void NotifierWidget::OnDestroy() {
    seq_.Kill();
}

void NotifierWidget::Play() {
    if (isPlaying_) return;
    seq_.Restart();
    isPlaying_ = true;
}

void NotifierWidget::Stop() {
    if (!isPlaying_) return;
    // The flag falls even when the sequence is no longer active; only the pause and the rotation
    // are skipped then.
    isPlaying_ = false;
    if (!seq_.IsActive()) return;
    seq_.Pause();
    GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
}

}  // namespace UI::Widgets
