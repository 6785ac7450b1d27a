/*
 * Turns a caller's callbacks and numbers into a running tween. A factory builds a core on the
 * heap, hands its ownership to the single TweenManager and wraps what Add returns in a small
 * handle. The manager then drives the core from its update, so a caller may drop the handle and
 * the tween still plays.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"

namespace Engine::Tweens {

namespace {
// Nothing to show: only the timing and the callbacks.
class CallTween final : public TweenCore {
protected:
    void Render(Playhead, Playhead, bool) override {}
};
}  // namespace

Tween Punch(Vector3Getter get, Vector3Setter set, Vector3 strength, float duration, int vibrato,
            float elasticity) {
    return Tween(TweenManager::Instance().Add(std::make_unique<PunchTween>(
        std::move(get), std::move(set), strength, duration, vibrato, elasticity)));
}

Tween Shake(Vector3Getter get, Vector3Setter set, Vector3 strength, float duration, int vibrato,
            float randomness, bool fadeOut) {
    return Tween(TweenManager::Instance().Add(std::make_unique<ShakeTween>(
        std::move(get), std::move(set), strength, duration, vibrato, randomness, fadeOut)));
}

Tween Path(Vector3Getter get, Vector3Setter set, std::vector<Vector3> points, float duration,
           int samplesPerSegment) {
    return Tween(TweenManager::Instance().Add(std::make_unique<PathTween>(
        std::move(get), std::move(set), std::move(points), duration, samplesPerSegment)));
}

Tween Jump(Vector3Getter get, Vector3Setter set, Vector3 end, float height, int jumps, float duration) {
    return Tween(TweenManager::Instance().Add(
        std::make_unique<JumpTween>(std::move(get), std::move(set), end, height, jumps, duration)));
}

Tween Progress(float duration, std::function<void(float)> onProgress) {
    // With ends 0 and 1 the blended value is the eased fraction itself: a quarter of the way
    // through a linear ease, onProgress gets 0.25.
    return Between(0.0f, 1.0f, duration, std::move(onProgress));
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is carried by the delay and the callback by completion, so the core needs no value
    // to blend. Everything is set before the move into Add, because the local pointer is null
    // afterwards.
    auto core = std::make_unique<CallTween>();
    core->SetDelay(delay);
    core->SetIgnoreTimeScale(ignoreTimeScale);
    core->SetOnComplete(std::move(callback));
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

TweenSequence Sequence() {
    return TweenSequence(TweenManager::Instance().Add(std::make_unique<SequenceCore>()));
}

}  // namespace Engine::Tweens
