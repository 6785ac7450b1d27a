#pragma once

#include "engine/objects/Component.h"

namespace Engine::UI {

// An interface image. A filled image (a bar) shows the fill amount's share of its sprite.
class Image : public Component {
public:
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not a number reads as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace Engine::UI
