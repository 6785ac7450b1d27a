#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonConverters.h"
#include "engine/math/Rect.h"
#include "engine/math/VectorJson.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A sprite: a rectangle of a texture, in pixels, drawn around its pivot (0..1 of the rectangle) at
// pixelsPerUnit pixels per world unit. Loaded by Resources::LoadSprite.
class Sprite {
public:
    std::string name;
    Vector2 textureSize;  // the whole texture, in pixels
    Rect rect;            // the sprite's part of the texture, in pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    bool operator==(const Sprite&) const = default;
};

// The sprites of one resource folder, its "_sprites.json": {"sprites": [{"name", "textureSize", "rect",
// "pivot", "pixelsPerUnit"}, ...]}.
struct SpriteDatabase {
    std::vector<Sprite> sprites;

    // The first sprite with that name, or null.
    const Sprite* Find(std::string_view name) const;
};

// A rectangle as {"x", "y", "width", "height"}; a missing member is 0.
ENGINE_DECLARE_JSON_CONVERTERS(Sprite)
ENGINE_DECLARE_JSON_CONVERTERS(SpriteDatabase)

}  // namespace Engine
