#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

// A smooth path through a list of points (a Catmull-Rom spline, the end points repeated as their own
// neighbours), sampled into straight pieces so that it can be walked at an even speed.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // samplesPerSegment: straight pieces between two neighbouring points (at least 1).
    CatmullRomPath(const std::vector<Vector3>& points, int samplesPerSegment);

    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vector3>& Samples() const { return samples_; }
    // The point `distance` along the path, clamped to its ends; the origin for an empty path.
    Vector3 PointAtDistance(float distance) const;
    Vector3 PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }

private:
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;  // distance along the path at each sample
};

}  // namespace Engine
