/*
 * Turns control points into a polyline once, in the constructor, so that reading a position needs
 * only a search and a lerp. Two parallel arrays hold each sample and its running length, and
 * PointAtDistance looks up the length to find the piece to interpolate.
 */
#include "engine/curves/CatmullRomPath.h"

#include <algorithm>

namespace Engine {

namespace {
// Gives p1 at t = 0 and p2 at t = 1. With x values 0, 0, 1, 2 and t = 0.5: (0.5 + 0.5 - 0.125) *
// 0.5 = 0.4375.
Vector3 SplinePoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vector3>& points, int samplesPerSegment) {
    if (points.empty()) return;
    const int samples = std::max(samplesPerSegment, 1);
    // The early return for no points keeps this unsigned size() - 1 from wrapping.
    samples_.reserve((points.size() - 1) * static_cast<size_t>(samples) + 1);
    lengths_.reserve(samples_.capacity());
    samples_.push_back(points.front());
    lengths_.push_back(0.0f);
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        const Vector3 p0 = points[i == 0 ? 0 : i - 1];
        const Vector3 p3 = points[std::min(i + 2, last)];
        for (int k = 1; k <= samples; ++k) {
            // The last sample copies the control point, so rounding cannot move it.
            const Vector3 point = k == samples
                                      ? points[i + 1]
                                      : SplinePoint(p0, points[i], points[i + 1], p3,
                                                    static_cast<float>(k) / static_cast<float>(samples));
            lengths_.push_back(lengths_.back() + Vector3::Distance(samples_.back(), point));
            samples_.push_back(point);
        }
    }
}

Vector3 CatmullRomPath::PointAtDistance(float distance) const {
    if (samples_.empty()) return Vector3::Zero();
    // Written as a negation so that NaN also lands on the start.
    if (!(distance > 0.0f)) return samples_.front();
    if (distance >= Length()) return samples_.back();
    const size_t next =
        static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin());
    const float piece = lengths_[next] - lengths_[next - 1];
    const float t = piece > 0.0f ? (distance - lengths_[next - 1]) / piece : 0.0f;
    return Vector3::LerpUnclamped(samples_[next - 1], samples_[next], t);
}

}  // namespace Engine
