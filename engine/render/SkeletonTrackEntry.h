#pragma once

#include <string_view>

#include "engine/render/Playhead.h"
#include "engine/render/SkeletonModel.h"

namespace Engine {

// What one track of a SkeletonView plays: an animation of its skeleton, or the empty animation (no
// animation, no length). Its time runs by its time scale on the view's scaled time; a single pass
// holds at its end, a looping one starts over.
class SkeletonTrackEntry {
public:
    SkeletonTrackEntry(int trackIndex, const SkeletonAnimation* animation, bool loop)
        : trackIndex_(trackIndex), animation_(animation), loop_(loop) {}

    int TrackIndex() const { return trackIndex_; }
    // Null for the empty animation.
    const SkeletonAnimation* Animation() const { return animation_; }
    std::string_view AnimationName() const {
        return animation_ != nullptr ? animation_->name : std::string_view();
    }
    float Duration() const { return animation_ != nullptr ? animation_->duration : 0.0f; }

    float Time() const { return playhead_.time; }
    // Moves within the animation (a looping one wraps it) without raising what lies in between.
    void SetTime(float seconds) { playhead_.MoveTo(seconds, Duration(), loop_); }
    float TimeScale() const { return timeScale_; }
    // A scale that is negative or not finite is refused with an error line.
    void SetTimeScale(float scale);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    // A single pass that reached its end.
    bool IsComplete() const { return playhead_.ended; }

private:
    friend class SkeletonView;

    int trackIndex_;
    const SkeletonAnimation* animation_;
    bool loop_;
    float timeScale_ = 1.0f;
    Playhead playhead_;
};

}  // namespace Engine
