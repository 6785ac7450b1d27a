#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The atlases loaded so far. Registering one raises AtlasRegistered, so that images whose packed
// sprite had no texture yet can bind it and rebuild. Cleared by the engine reset (listeners too).
class SpriteAtlases {
public:
    static void Register(std::string name, std::shared_ptr<Engine::Texture> texture);
    // The atlas of that name, or null.
    static const SpriteAtlas* Find(std::string_view name);
    static Event<const SpriteAtlas&>& AtlasRegistered();
    static void Reset();
};

}  // namespace Engine
