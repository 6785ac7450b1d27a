#pragma once

#include <optional>
#include <string>

namespace UI::Widgets {

// The target of a bar that moves to each new value at a fixed speed instead of jumping: the bars of the
// widget library share it.
class TimedFill {
public:
    float Target() const { return target_; }

    // A value approximately equal to the current one asks for nothing: false. Otherwise the value,
    // clamped to 0..1, becomes the target and the direction is taken from the current value.
    bool Aim(float value, float current);
    // The target set where the bar stands (a jump): the frames after it have nothing to move.
    void Settle(float value) { target_ = value; }
    bool HasArrived(float current) const;
    // A frame's move: `current` moved `step` towards the target, never past it; empty once arrived.
    std::optional<float> Next(float current, float step) const;

private:
    float target_ = 0.0f;
    int directionSign_ = 1;  // +1 filling up, -1 down
};

// A bar's label: the fill in whole percent, rounded down ("42%").
std::string PercentText(float fill);

}  // namespace UI::Widgets
