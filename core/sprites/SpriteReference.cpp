/*
 * Reads a sprite reference from a path or null, and writes the path back, even when its sprite did
 * not load.
 */
#include "core/sprites/SpriteReference.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace Common {

void from_json(const nlohmann::json& json, SpriteReference& reference) {
    // Cleared first, so that null also removes an earlier path and sprite.
    reference = {};
    if (json.is_null()) return;
    reference.path = json.get<std::string>();
    reference.sprite = Engine::Resources::LoadSprite(reference.path);
}

void to_json(nlohmann::json& json, const SpriteReference& reference) {
    json = reference.path.empty() ? nlohmann::json(nullptr) : nlohmann::json(reference.path);
}

}  // namespace Common
