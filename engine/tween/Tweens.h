#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

// Every tween made here plays from the next TweenManager::Update on, with the default ease (OutQuad)
// unless given another, and is killed when it completes unless auto-kill is turned off.
//
//   Tweens::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f)
//       .SetEase(Ease::InQuint).OnComplete([&] { source.Stop(); });

// Animate a value reached through a getter and a setter to `end` over `duration` seconds. The value
// type picks the blending: float, double, integers (counters, rounded), and the engine's vectors and
// colours.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T end, float duration) {
    auto core = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end);
    core->SetDuration(duration);
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

// Animate from one fixed value to another, handing each step to `onValue`.
template <class T>
Tween Between(T from, std::type_identity_t<T> to, float duration,
              std::type_identity_t<std::function<void(T)>> onValue) {
    auto core = ValueTween<T>::Between(from, to, std::move(onValue));
    core->SetDuration(duration);
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

// The alpha of anything with a colour (`Color()`, `SetColor()`), bound to it.
template <class T>
Tween ColorAlpha(T& target, float alpha, float duration) {
    return To<float>([&target] { return target.Color().a; },
                     [&target](float a) { target.SetColor(target.Color().WithAlpha(a)); }, alpha, duration)
        .BindTo(target);
}

using Vector3Getter = std::function<Vector3()>;
using Vector3Setter = std::function<void(Vector3)>;

// Knock a vector value by `strength` and let it swing back to rest (see PunchTween).
Tween Punch(Vector3Getter get, Vector3Setter set, Vector3 strength, float duration, int vibrato = 10,
            float elasticity = 1.0f);
// Jolt a vector value around its start (see ShakeTween).
Tween Shake(Vector3Getter get, Vector3Setter set, Vector3 strength, float duration, int vibrato = 10,
            float randomness = 90.0f, bool fadeOut = true);
// Move a position along a Catmull-Rom path through `points`, starting where it is.
Tween Path(Vector3Getter get, Vector3Setter set, std::vector<Vector3> points, float duration,
           int samplesPerSegment = 10);
// Move a position to `end` in `jumps` hops of `height` along y.
Tween Jump(Vector3Getter get, Vector3Setter set, Vector3 end, float height, int jumps, float duration);

// Hands the eased progress, 0 to 1, to `onProgress` over `duration` seconds.
Tween Progress(float duration, std::function<void(float)> onProgress);

// Calls `callback` once after `delay` seconds (real seconds with ignoreTimeScale). Give it an id to
// cancel a group of them with TweenManager::KillById.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

// An empty sequence, to be filled in the same frame.
TweenSequence Sequence();

}  // namespace Engine::Tweens
