/*
 * Announces atlases through one shared event and gives an atlas's texture to sprites packed in it.
 * No list of atlases is kept here, so listeners must be added before the atlas they wait for is
 * registered.
 */
#include "engine/resources/SpriteAtlases.h"

#include "engine/core/Resettables.h"
#include "engine/resources/Sprite.h"

namespace Engine {

namespace {

Event<const SpriteAtlas&>& Registered() {
    static Event<const SpriteAtlas&> registered;
    return registered;
}

const bool registeredReset = Resettables::Register("Engine.SpriteAtlases", [] { SpriteAtlases::Reset(); });

}  // namespace

bool SpriteAtlas::Bind(Sprite& sprite) const {
    if (!sprite.CanBindTo(name)) return false;
    // A texture the sprite already has is kept, and Bind still returns true.
    if (sprite.texture == nullptr) sprite.texture = texture;
    return true;
}

void SpriteAtlases::Register(std::string name, std::shared_ptr<Texture> texture) {
    const SpriteAtlas atlas{std::move(name), std::move(texture)};
    Registered().Invoke(atlas);
}

Event<const SpriteAtlas&>& SpriteAtlases::AtlasRegistered() {
    return Registered();
}

void SpriteAtlases::Reset() {
    Registered().Clear();
}

}  // namespace Engine
