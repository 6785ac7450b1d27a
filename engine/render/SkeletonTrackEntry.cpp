#include "engine/render/SkeletonTrackEntry.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

void SkeletonTrackEntry::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Error("[SkeletonView] Time scale " + std::to_string(scale) + " refused on track " +
                   std::to_string(trackIndex_));
        return;
    }
    timeScale_ = scale;
}

void SkeletonTrackEntry::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // A finished single pass starts looping from its start; a loop made single keeps its place.
    playhead_.MoveTo(playhead_.ended ? 0.0f : playhead_.time, Duration(), loop_);
}

}  // namespace Engine
