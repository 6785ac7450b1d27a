#pragma once

#include <any>
#include <span>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "ui/animations/ICustomAnimation.h"

namespace UI::CustomAnimation {

// A custom animation as a component: a configurable duration and a completion event raised once per
// run. Listeners waiting for one run remove themselves in their handler.
class CustomAnimationBase : public Engine::Component, public ICustomAnimation {
public:
    Engine::Event<> OnComplete;

    virtual float AnimDuration() const { return animDuration_; }
    virtual void SetAnimDuration(float seconds) { animDuration_ = seconds; }

    // Prepares the animation's resting state; its owner calls it once when it is created.
    virtual void Initialize() = 0;

protected:
    virtual void SendComplete();

    // The float at `index`; an absent or non-float parameter is reported (naming `caller`) and read as 0.
    static float FloatParameter(std::span<const std::any> parameters, size_t index, std::string_view caller);

private:
    float animDuration_ = 0.0f;
};

}  // namespace UI::CustomAnimation
