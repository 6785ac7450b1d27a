#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/TextProperties.h"

namespace Engine {

// Text shown on a world object (not on a canvas), tinted by a colour.
class WorldText : public Component, public UI::TextProperties {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

private:
    Engine::Color color_ = Engine::Color::White();
};

}  // namespace Engine
