#pragma once

#include <memory>
#include <utility>

#include "engine/objects/Component.h"

namespace Engine {

class Sprite;

// Holds the sprite a world object shows. Headless: nothing is drawn, so holding the sprite is all the
// component does.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    std::shared_ptr<Engine::Sprite> sprite_;
};

}  // namespace Engine
