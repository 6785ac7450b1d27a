#pragma once

#include <utility>

#include "engine/render/AnimationClip.h"

namespace Engine {

// Where one clip of a ClipPlayer stands: its time in seconds, its speed (negative plays it backwards)
// and whether it is playing. A clip that does not loop stops at the end it runs into and holds there;
// a looping clip wraps around.
class ClipState {
public:
    explicit ClipState(AnimationClip clip) : clip_(std::move(clip)) {}

    const AnimationClip& Clip() const { return clip_; }
    float Length() const { return clip_.lengthSeconds; }

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // The time as a share of the length (0 for a clip without length).
    float NormalizedTime() const { return Length() > 0.0f ? time_ / Length() : 0.0f; }
    void SetNormalizedTime(float share) { time_ = share * Length(); }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    bool IsPlaying() const { return playing_; }

    // Starts playing from where it stands; from the end it would stop at, it starts over (at 0
    // forwards, at the length backwards).
    void Play();
    // Stops and rewinds to 0.
    void Stop();
    // Moves a playing clip by dt x speed seconds.
    void Advance(float dt);

private:
    bool AtEndOfDirection() const;

    AnimationClip clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
};

}  // namespace Engine
