#pragma once

#include "engine/objects/Component.h"
#include "engine/tween/TweenSequence.h"

namespace UI::Widgets {

// An attention marker that wobbles about the view axis, rests, and wobbles again.
class NotifierWidget : public Engine::Component {
public:
    // Set by the template builder, before the widget is created.
    float rotationAngle = 0.0f;  // degrees either way
    float duration = 0.0f;       // seconds of one swing
    float loopDelay = 0.0f;      // rest between two wobbles
    bool autoPlayOnEnable = false;

    // Not playing yet: the wobble starts from its beginning.
    void Play();
    // Playing: the wobble pauses and the marker turns back upright.
    void Stop();
    bool IsPlaying() const { return isPlaying_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::TweenSequence seq_;
    bool isPlaying_ = false;
};

}  // namespace UI::Widgets
