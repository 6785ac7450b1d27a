#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite;

// A registered sprite atlas: the texture that its packed sprites draw from.
struct SpriteAtlas {
    std::string name;
    std::shared_ptr<Engine::Texture> texture;

    // Gives the sprite this atlas's texture when it is packed here and has none yet; true when it draws
    // from this atlas afterwards.
    bool Bind(Sprite& sprite) const;
};

// Where loaded atlases are announced: registering one raises AtlasRegistered, so that images whose
// packed sprite had no texture yet can bind it and rebuild. The engine reset drops the listeners.
class SpriteAtlases {
public:
    static void Register(std::string name, std::shared_ptr<Engine::Texture> texture);
    static Event<const SpriteAtlas&>& AtlasRegistered();
    static void Reset();
};

}  // namespace Engine
