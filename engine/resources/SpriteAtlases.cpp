#include "engine/resources/SpriteAtlases.h"

#include <algorithm>

#include "engine/core/Resettables.h"
#include "engine/resources/Sprite.h"

namespace Engine {

namespace {

struct State {
    std::vector<SpriteAtlas> atlases;
    Event<const SpriteAtlas&> registered;
};

State& Current() {
    static State state;
    return state;
}

const bool registeredReset = Resettables::Register("Engine.SpriteAtlases", [] { SpriteAtlases::Reset(); });

}  // namespace

bool SpriteAtlas::Bind(Sprite& sprite) const {
    if (!sprite.CanBindTo(name)) return false;
    if (sprite.texture == nullptr) sprite.texture = texture;
    return true;
}

void SpriteAtlases::Register(std::string name, std::shared_ptr<Texture> texture) {
    State& state = Current();
    auto it = std::find_if(state.atlases.begin(), state.atlases.end(),
                           [&](const SpriteAtlas& atlas) { return atlas.name == name; });
    if (it == state.atlases.end())
        it = state.atlases.insert(state.atlases.end(), SpriteAtlas{std::move(name), std::move(texture)});
    else
        it->texture = std::move(texture);
    // A copy: a listener may register another atlas.
    const SpriteAtlas atlas = *it;
    state.registered.Invoke(atlas);
}

const SpriteAtlas* SpriteAtlases::Find(std::string_view name) {
    const State& state = Current();
    const auto it = std::find_if(state.atlases.begin(), state.atlases.end(),
                                 [&](const SpriteAtlas& atlas) { return atlas.name == name; });
    return it == state.atlases.end() ? nullptr : &*it;
}

Event<const SpriteAtlas&>& SpriteAtlases::AtlasRegistered() {
    return Current().registered;
}

void SpriteAtlases::Reset() {
    State& state = Current();
    state.atlases.clear();
    state.registered.Clear();
}

}  // namespace Engine
