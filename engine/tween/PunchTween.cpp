/*
 * Swings a value around its start with a fading sine wave and leaves it exactly at the start on
 * completion.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/MathUtil.h"

namespace Engine {

// vibrato counts swings per second: 10 over 0.5 s makes 5 swings. The count may be fractional but
// is at least 1.
PunchTween::PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 strength,
                       float duration, int vibrato, float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      swings_(std::max(1.0f, static_cast<float>(vibrato) * std::max(duration, 0.0f))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetDuration(duration);
}

Vector3 PunchTween::OffsetAt(float t) const {
    // A fractional swing count leaves the sine nonzero at t = 1, so the ends are set to rest
    // explicitly.
    if (t <= 0.0f || t >= 1.0f) return Vector3::Zero();
    // Full strength on the first swing, then shrinking steadily to rest at the end.
    const float firstPeak = 1.0f / (4.0f * swings_);
    const float envelope = t <= firstPeak ? 1.0f : (1.0f - t) / (1.0f - firstPeak);
    float wave = std::sin(2.0f * Math::Pi * swings_ * t);
    // Elasticity scales only the backward half of each swing; 0 removes it.
    if (wave < 0.0f) wave *= elasticity_;
    return strength_ * (envelope * wave);
}

void PunchTween::Render(Playhead, Playhead to, bool) {
    set_(IsComplete() ? start_ : start_ + OffsetAt(EasedProgress(to)));
}

// A kill midway puts the start value back so no offset remains; a silent one writes nothing.
void PunchTween::KillContent(bool silent) {
    if (!silent && IsStarted() && !IsComplete()) set_(start_);
}

}  // namespace Engine
