#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace Engine::UI {

// An interface image, tinted by a colour. A filled image (a bar) shows the fill amount's share of its
// sprite.
class Image : public Component {
public:
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not a number reads as 0.
    void SetFillAmount(float amount);

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

private:
    float fillAmount_ = 1;
    Engine::Color color_ = Engine::Color::White();
};

}  // namespace Engine::UI
