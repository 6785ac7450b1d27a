#pragma once

#include "engine/objects/Component.h"
#include "engine/tween/TweenSequence.h"

namespace UI::Buttons {

// The wobbling marker on a button that has something waiting for the player: it turns to
// `rotationAngle`, swings back and forth `loopCount` times and settles at 0, each swing over
// `duration`. Shown by SetState(true), which builds its (paused) sequence; Play restarts it.
class NotificationMarker : public Engine::Component {
public:
    float RotationAngle() const { return rotationAngle_; }
    void SetRotationAngle(float degrees) { rotationAngle_ = degrees; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    int LoopCount() const { return loopCount_; }
    void SetLoopCount(int count) { loopCount_ = count; }

    bool IsActive() const { return isActive_; }
    // Active: the marker shows with a fresh sequence. Inactive: stopped (rotation reset) and hidden.
    void SetState(bool isActive);
    // From the start of the sequence, when active.
    void Play();
    // Kills the sequence and resets the rotation, when active.
    void Stop();

    bool IsPlaying() const { return sequence_.IsPlaying(); }

private:
    void BuildSequence();

    float rotationAngle_ = 0.0f;
    float duration_ = 0.0f;
    int loopCount_ = 0;
    Engine::TweenSequence sequence_;
    bool isActive_ = false;
};

}  // namespace UI::Buttons
