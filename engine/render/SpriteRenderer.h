#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace Engine {

class Sprite;

// Shows a sprite on a world object, tinted by a colour, through a material of its own. Headless:
// nothing is drawn, the renderer holds what would be.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    // A sprite whose pixels per unit are not positive has empty bounds (with an error line).
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

    // The sprite's area around the object's origin in the object's own units; empty (zero size at the
    // origin) without a sprite.
    Engine::Bounds LocalBounds() const;
    // The local bounds placed in the world by the object's transform: the box around the four corners.
    Engine::Bounds WorldBounds() const;

    Engine::Material& Material() { return material_; }
    const Engine::Material& Material() const { return material_; }

private:
    std::shared_ptr<Engine::Sprite> sprite_;
    Engine::Color color_ = Engine::Color::White();
    Engine::Material material_;
};

}  // namespace Engine
