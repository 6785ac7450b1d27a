#pragma once

#include <any>
#include <span>

namespace UI::CustomAnimation {

// An animation a component plays on its own object when asked, reporting its end through its owner.
class ICustomAnimation {
public:
    virtual ~ICustomAnimation() = default;
    virtual void Animate() = 0;
    // The parameters each animation reads are told on it (a float delay or extra time for most).
    virtual void AnimateWithParams(std::span<const std::any> parameters) = 0;
    virtual void Stop() = 0;
};

}  // namespace UI::CustomAnimation
