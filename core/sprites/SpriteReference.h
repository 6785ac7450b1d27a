#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Common {

// A sprite that a data asset names by its resource path ("UI/Icons/Hint"), loaded when the asset is
// read. Null in the asset means no sprite; a path that does not resolve leaves the sprite empty, with
// Resources' error line.
struct SpriteReference {
    std::string path;
    std::shared_ptr<Engine::Sprite> sprite;
};

void from_json(const nlohmann::json& json, SpriteReference& reference);
void to_json(nlohmann::json& json, const SpriteReference& reference);

}  // namespace Common
