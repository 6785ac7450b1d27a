/*
 * Keeps keyframes in time order and blends between neighbouring ones. The constructors and AddKey
 * admit only finite times and keep them ascending, which the binary searches and the uses of the
 * first and last key as the curve's ends rely on. Evaluate first maps the time through WrapTime,
 * then either holds an end value or interpolates between the two keys around it.
 */
#include "engine/curves/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    SortAndCheck();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    SortAndCheck();
}

void AnimationCurve::SortAndCheck() {
    // NaN times must go before the sort, since they compare false with everything and would break
    // the ordering it requires.
    const auto bad =
        std::remove_if(keys_.begin(), keys_.end(), [](const Keyframe& k) { return !std::isfinite(k.time); });
    if (bad != keys_.end()) {
        Log::Error("AnimationCurve: dropped a key whose time is not a finite number");
        keys_.erase(bad, keys_.end());
    }
    // Keys at the same time keep their given order, which makes a jump: the first of them ends the
    // segment before, the last begins the segment after.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // Equal times would divide by zero, so such a line gets flat tangents.
    const float slope = span == 0.0f ? 0.0f : (endValue - startValue) / span;
    return AnimationCurve{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve{{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) {
        Log::Error("AnimationCurve: refused a key whose time is not a finite number");
        return -1;
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::StartTime() const {
    return keys_.empty() ? 0.0f : keys_.front().time;
}

float AnimationCurve::EndTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

// Needs at least one key; Evaluate returns early for an empty curve.
float AnimationCurve::WrapTime(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    // The negated comparisons also let a NaN time through unchanged. An infinite time is left
    // alone because fmod would turn it into NaN; Evaluate then holds the end value.
    if (!(time < start || time > end) || !(span > 0.0f) || !std::isfinite(time)) return time;
    const CurveWrapMode mode = time < start ? preWrapMode_ : postWrapMode_;
    if (mode == CurveWrapMode::Clamp) return time;
    if (mode == CurveWrapMode::Loop) {
        // fmod keeps the sign of its first argument, hence the correction. With keys from 2 to 4,
        // time 1.5 gives -0.5, then 1.5, and reads as 3.5.
        float offset = std::fmod(time - start, span);
        if (offset < 0.0f) offset += span;
        return start + offset;
    }
    // Ping-pong: forwards on even passes, backwards on odd ones.
    float offset = std::fmod(time - start, 2.0f * span);
    if (offset < 0.0f) offset += 2.0f * span;
    // With keys from 2 to 4, time 5 has offset 3, past the span of 2, so it runs back to 4 - 3 = 1
    // and reads as 3.
    return start + (offset <= span ? offset : 2.0f * span - offset);
}

float AnimationCurve::Evaluate(float requestedTime) const {
    if (keys_.empty()) return 0.0f;
    const float time = WrapTime(requestedTime);
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start
    if (time >= keys_.back().time) return keys_.back().value;

    // The time now lies strictly between the first and last key, so both neighbours exist, and b
    // is later than a, so the span is above zero.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Either side can make the step, whatever the sign of the infinity. Returning here also keeps
    // infinities out of the blend below.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    // Cubic Hermite on the unit interval; the tangents are slopes per unit of time, so scale them by the
    // span.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway, at s = 0.5, the values weigh 0.5 each and the tangents 0.125 and -0.125, so flat
    // keys of 0 and 1.1 give 0.55.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
