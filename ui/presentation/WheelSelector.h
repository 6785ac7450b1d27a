#pragma once

#include "engine/objects/Component.h"
#include "engine/physics/Contacts2D.h"

namespace UI::Presentation {

// The wheel's pointer: a light haptic tick each time a peg of the turning wheel touches it.
class WheelSelector : public Engine::Component, public Engine::ICollisionEnter2DHandler {
public:
    static constexpr float kTickAmplitude = 0.4f;
    static constexpr float kTickFrequency = 0.2f;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace UI::Presentation
