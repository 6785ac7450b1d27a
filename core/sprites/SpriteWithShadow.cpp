/*
 * Reads an icon pair through two temporary SpriteReference objects, which load the sprites; the
 * paths are then dropped.
 */
#include "core/sprites/SpriteWithShadow.h"

#include <nlohmann/json.hpp>

#include "core/sprites/SpriteReference.h"
#include "engine/json/JsonObject.h"

namespace Common {

void from_json(const nlohmann::json& json, SpriteWithShadow& value) {
    Engine::JsonObject::RequireObject(json);
    SpriteReference sprite;
    SpriteReference extraIcon;
    Engine::JsonObject::Read(json, "sprite", sprite);
    Engine::JsonObject::Read(json, "extraIcon", extraIcon);
    // Assigned last, so a throw while reading leaves the target unchanged.
    value = SpriteWithShadow(sprite.sprite, extraIcon.sprite);
}

}  // namespace Common
