#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/reflect/EnumMacro.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

ENGINE_ENUM(ImageType, uint8_t, (Simple, 0), (Sliced, 1), (Tiled, 2), (Filled, 3))

// An interface image: a sprite drawn into the rect, tinted by the colour. A filled image (a bar) shows
// the fill amount's share of its sprite.
class Image : public Graphic {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    // Keeps the sprite's proportions inside the rect.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not a number reads as 0.
    void SetFillAmount(float amount);

private:
    std::shared_ptr<Engine::Sprite> sprite_;
    float fillAmount_ = 1;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
};

}  // namespace Engine::UI
