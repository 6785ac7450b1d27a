#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class Transform;
}

namespace UI::Widgets {

// The press feedback of the widget library's controls: the transform's scale eases towards a factor
// of the scale it had when captured, the press factor while pressed and 1 otherwise.
class PressScale {
public:
    void Capture(const Engine::Transform& transform);
    // Aims at the press factor in the Pressed state and 1 in the others; instant applies it at once.
    void OnState(Engine::Transform& transform, Engine::UI::SelectionState state, float pressFactor,
                 bool instant);
    // One frame of easing at `rate` per second.
    void Step(Engine::Transform& transform, float rate, float deltaTime);
    void Apply(Engine::Transform& transform, float factor);

    float Current() const { return current_; }
    float Target() const { return target_; }

private:
    Engine::Vector3 originalScale_{1.0f, 1.0f, 1.0f};
    float target_ = 1.0f;
    float current_ = 1.0f;
};

}  // namespace UI::Widgets
