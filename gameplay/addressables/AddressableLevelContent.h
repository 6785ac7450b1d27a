#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonObject.h"
#include "engine/resources/Sprite.h"

namespace Addressable {

// The downloadable artwork of one level: its background and the outline and fill sprites of its
// hidden objects, each named by the id the level data uses for it. Sprites are in the form of a
// resource folder's sprite database.
struct AddressableLevelContent {
    std::string spriteAtlas;  // the atlas that packs the sprites; not read by the game
    std::shared_ptr<Engine::Sprite> bgSprite;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteList;

    // The first sprite of spriteList with exactly that name; none, with a test-build line, when absent.
    std::shared_ptr<Engine::Sprite> GetSpriteByName(std::string_view name) const;
    std::shared_ptr<Engine::Sprite> GetOutlineSprite(std::string_view outlineId) const {
        return GetSpriteByName(outlineId);
    }
    std::shared_ptr<Engine::Sprite> GetFillSprite(std::string_view fillId) const { return GetSpriteByName(fillId); }
};

ENGINE_JSON_OBJECT(AddressableLevelContent, (spriteAtlas, "spriteAtlas"), (bgSprite, "bgSprite"),
                   (spriteList, "spriteList"))

}  // namespace Addressable
