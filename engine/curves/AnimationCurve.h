#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/curves/CurveWrapMode.h"

namespace Engine {

// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent holds the value
// of the earlier key until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A curve through keyframes, cubic Hermite between neighbouring keys. Before the first key and after the
// last it follows its wrap modes (held at the end value unless set otherwise). Authored tuning (zoom
// speeds, eases, sizes over time) is kept as such curves.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // An S-shaped curve between the two points, flat at both ends.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // Inserts the key in time order and returns its index; a key at a time already used is refused (-1).
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    size_t Length() const { return keys_.size(); }
    // The time span the keys cover (0 for an empty curve).
    float StartTime() const;
    float EndTime() const;

    CurveWrapMode PreWrapMode() const { return preWrapMode_; }
    CurveWrapMode PostWrapMode() const { return postWrapMode_; }
    void SetPreWrapMode(CurveWrapMode mode) { preWrapMode_ = mode; }
    void SetPostWrapMode(CurveWrapMode mode) { postWrapMode_ = mode; }

    // 0 for an empty curve; the value of a single key everywhere.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    void SortAndCheck();
    // The time inside the keys' span that a time outside it reads as.
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
    CurveWrapMode preWrapMode_ = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode_ = CurveWrapMode::Clamp;
};

}  // namespace Engine
