/*
 * Moves a value along straight lines between random points around its start. Starting the tween
 * reads the start and draws the whole list of offsets; rendering then only interpolates in that
 * list, so seeking to the same progress gives the same value. Completion and a non-silent kill
 * write the captured start back.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"

namespace Engine {

// Jolts are rate times duration, rounded and held to 2..10000: 10 per second over 0.3 s gives 3,
// and 1 over 1 s is raised to 2. A negative duration counts as 0 here.
ShakeTween::ShakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 strength,
                       float duration, int vibrato, float randomness, bool fadeOut)
    : get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      jolts_(static_cast<int>(
          std::clamp(std::round(static_cast<float>(vibrato) * std::max(duration, 0.0f)), 2.0f, 10000.0f))),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {
    SetDuration(duration);
}

void ShakeTween::CaptureStart() {
    start_ = get_();
    // One angle swings the x/y plane, another the z axis; each turns about half a circle per jolt.
    const bool planar = strength_.x != 0.0f || strength_.y != 0.0f;
    const bool depth = strength_.z != 0.0f;
    // An angle without strength draws nothing, so it does not advance the shared generator.
    float planeAngle = planar ? Random::Range(0.0f, 360.0f) : 0.0f;
    float depthAngle = depth ? Random::Range(0.0f, 360.0f) : 0.0f;
    offsets_.assign(static_cast<size_t>(jolts_), Vector3::Zero());
    // Stops one short, leaving the last offset at zero.
    for (int i = 0; i + 1 < jolts_; ++i) {
        if (i > 0) {
            if (planar) planeAngle += 180.0f + Random::Range(-randomness_, randomness_);
            if (depth) depthAngle += 180.0f + Random::Range(-randomness_, randomness_);
        }
        // With 5 jolts the sizes are 1, 0.75, 0.5 and 0.25. At least two jolts keep the divisor
        // above zero.
        const float size = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts_ - 1) : 1.0f;
        offsets_[static_cast<size_t>(i)] = Vector3{strength_.x * std::cos(planeAngle * Math::Deg2Rad),
                                                   strength_.y * std::sin(planeAngle * Math::Deg2Rad),
                                                   strength_.z * std::cos(depthAngle * Math::Deg2Rad)} *
                                           size;
    }
}

void ShakeTween::Render(Playhead, Playhead to, bool) {
    const float t = EasedProgress(to);
    if (IsComplete() || t >= 1.0f || t <= 0.0f) {
        set_(start_);
        return;
    }
    // Straight from one jolt's point to the next, each jolt taking an equal share of the progress.
    const float position = t * static_cast<float>(jolts_);
    // With 3 jolts and t 0.5 the position is 1.5: index 1, halfway from the first point to the
    // second. The min guards against rounding up to the list's size.
    const auto index = std::min(static_cast<size_t>(position), offsets_.size() - 1);
    const Vector3 from = index == 0 ? Vector3::Zero() : offsets_[index - 1];
    set_(start_ + Vector3::LerpUnclamped(from, offsets_[index], position - static_cast<float>(index)));
}

void ShakeTween::KillContent(bool silent) {
    // Before the start, start_ holds nothing read from the value, so it must not be written.
    if (!silent && IsStarted() && !IsComplete()) set_(start_);
}

}  // namespace Engine
