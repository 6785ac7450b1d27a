#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Common {

// An icon and the second icon drawn with it (a shadow or an overlay); either may be null. Stored as
// {"sprite": path, "extraIcon": path or null}.
struct SpriteWithShadow {
    SpriteWithShadow() = default;
    SpriteWithShadow(std::shared_ptr<Engine::Sprite> sprite, std::shared_ptr<Engine::Sprite> extraIcon)
        : sprite(std::move(sprite)), extraIcon(std::move(extraIcon)) {}

    std::shared_ptr<Engine::Sprite> sprite;
    std::shared_ptr<Engine::Sprite> extraIcon;

    bool operator==(const SpriteWithShadow&) const = default;
};

void from_json(const nlohmann::json& json, SpriteWithShadow& value);

}  // namespace Common
