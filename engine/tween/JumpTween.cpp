/*
 * Moves a position along the straight line to its end by eased progress, and adds parabolic hops
 * to y by loop progress, so the ease doesn't change the hops' timing.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

JumpTween::JumpTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                     float height, int jumps, float duration)
    : get_(std::move(get)), set_(std::move(set)), end_(end), height_(height), jumps_(std::max(jumps, 1)) {
    SetDuration(duration);
}

void JumpTween::Render(Playhead, Playhead to, bool) {
    if (IsComplete()) {
        set_(end_);
        return;
    }
    Vector3 position = Vector3::LerpUnclamped(start_, end_, EasedProgress(to));
    const float hops = LoopProgress(to) * static_cast<float>(jumps_);
    const float hop = hops - std::floor(hops);
    // 4h(1 - h) is 0 at take-off and landing and 1 at h = 0.5. With 2 jumps, progress 0.25 gives
    // hop 0.5, the full height.
    position.y += height_ * 4.0f * hop * (1.0f - hop);
    set_(position);
}

}  // namespace Engine
