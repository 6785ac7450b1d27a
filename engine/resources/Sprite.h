#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonConverters.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/math/VectorJson.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace Engine {

// A sprite's own tight mesh: positions in world units around the pivot, uvs in the texture, and a
// triangle list.
struct SpriteMesh {
    std::vector<Vector2> vertices;
    std::vector<Vector2> uv;
    std::vector<uint16_t> triangles;

    bool operator==(const SpriteMesh&) const = default;
};

// A sprite: a rectangle of a texture, in pixels, drawn around its pivot (0..1 of the rectangle) at
// pixelsPerUnit pixels per world unit. Loaded by Resources::LoadSprite.
//
// Border and padding are (left, bottom, right, top) in pixels: the nine-slice border inside the rect,
// and the transparent margin trimmed off the rect when it was packed tight. A packed sprite lies in
// an atlas named by `atlas`; its texture is null until that atlas is registered (SpriteAtlases).
class Sprite {
public:
    std::string name;
    Vector2 textureSize;  // the whole texture, in pixels
    Rect rect;            // the sprite's part of the texture, in pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border{};
    Vector4 padding{};
    bool packed = false;
    std::string atlas{};
    std::shared_ptr<Engine::Texture> texture{};
    SpriteMesh mesh{};  // empty: the rect's quad

    Vector2 Size() const { return rect.Size(); }
    // The rect in texture coordinates (xMin, yMin, xMax, yMax); the texture is textureSize, or the
    // texture's own size when textureSize is unset; (0, 0, 0, 0) without either.
    Vector4 OuterUv() const;
    // The same inside the border.
    Vector4 InnerUv() const;
    // The sprite's pixel minimum size of a nine-slice: (left + right, bottom + top) border.
    Vector2 MinSize() const { return {border.x + border.z, border.y + border.w}; }
    // The box around the mesh's vertices, or around the rect's quad (rect size ÷ pixelsPerUnit about
    // the pivot) without a mesh.
    Bounds MeshBounds() const;
    // Packed into the atlas of that name.
    bool CanBindTo(std::string_view atlasName) const { return !atlas.empty() && atlas == atlasName; }

    bool operator==(const Sprite&) const = default;
};

// Border and padding read as {"x": left, "y": bottom, "z": right, "w": top}.
// The sprites of one resource folder, its "_sprites.json": {"sprites": [{"name", "textureSize", "rect",
// "pivot", "pixelsPerUnit", "border", "padding", "packed", "atlas", "texture", "mesh"}, ...]}; all but
// name optional ("texture" a texture object, "mesh" {"vertices", "uv", "triangles"}).
struct SpriteDatabase {
    std::vector<Sprite> sprites;

    // The first sprite with that name, or null.
    const Sprite* Find(std::string_view name) const;
};

// A rectangle as {"x", "y", "width", "height"}; a missing member is 0.
ENGINE_DECLARE_JSON_CONVERTERS(Sprite)
ENGINE_DECLARE_JSON_CONVERTERS(SpriteDatabase)

}  // namespace Engine
