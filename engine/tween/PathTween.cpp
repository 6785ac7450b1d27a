/*
 * Moves a position along a Catmull-Rom path whose first point is read when the tween starts. The
 * path is therefore built in CaptureStart, and Distance and Render depend on that having run.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

namespace {
constexpr int kDefaultSamplesPerSegment = 10;
}

PathTween::PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set,
                     std::vector<Vector3> points, float duration, int samplesPerSegment)
    : get_(std::move(get)),
      set_(std::move(set)),
      points_(std::move(points)),
      samplesPerSegment_(samplesPerSegment) {
    if (samplesPerSegment_ < 1) {
        Log::Error("Tween: a path needs at least 1 sample per segment; using 10");
        samplesPerSegment_ = kDefaultSamplesPerSegment;
    }
    SetDuration(duration);
}

void PathTween::CaptureStart() {
    points_.insert(points_.begin(), get_());
    path_ = CatmullRomPath(points_, samplesPerSegment_);
}

void PathTween::Render(Playhead, Playhead to, bool) {
    // An ease such as Back goes outside [0, 1]; clamping holds the position at the path's ends
    // meanwhile.
    set_(IsComplete() ? path_.PointAt(1.0f) : path_.PointAt(std::clamp(EasedProgress(to), 0.0f, 1.0f)));
}

}  // namespace Engine
