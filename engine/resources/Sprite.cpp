/*
 * Computes the texture coordinates and bounds of sprites, and converts sprites and their databases
 * to and from JSON. The Write and Read templates are handed to the converter macros at the end; a
 * database converts its sprites through the Sprite converters, and a sprite calls the mesh
 * overloads directly. Each Read fills a fresh local value and moves it into place last, so an
 * exception leaves the caller's object as it was.
 */
#include "engine/resources/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"

namespace Engine {

// A linear search, so the first of several equal names wins. The result points into the vector and
// is invalid once `sprites` reallocates.
const Sprite* SpriteDatabase::Find(std::string_view name) const {
    const auto it =
        std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.name == name; });
    return it == sprites.end() ? nullptr : &*it;
}

namespace {

// The stored size counts only when both sides are positive: (256, 0) falls through to the
// texture's own size.
Vector2 TexturePixels(const Sprite& sprite) {
    if (sprite.textureSize.x > 0.0f && sprite.textureSize.y > 0.0f) return sprite.textureSize;
    if (sprite.texture) return sprite.texture->Size();
    return {};
}

}  // namespace

Vector4 Sprite::OuterUv() const {
    const Vector2 size = TexturePixels(*this);
    // Guards the divisions below when no size is known.
    if (size.x <= 0.0f || size.y <= 0.0f) return {};
    // With a 256 x 128 texture and a 128 x 64 rect at (64, 0), this is (64/256, 0/128, 192/256,
    // 64/128) = (0.25, 0, 0.75, 0.5).
    return {rect.XMin() / size.x, rect.YMin() / size.y, rect.XMax() / size.x, rect.YMax() / size.y};
}

Vector4 Sprite::InnerUv() const {
    const Vector2 size = TexturePixels(*this);
    if (size.x <= 0.0f || size.y <= 0.0f) return {};
    // The left and bottom borders move inwards by adding, the right and top by subtracting. A 100
    // x 50 rect at the origin of a 100 x 100 texture with border (10, 5, 20, 5) gives (0.1, 0.05,
    // 0.8, 0.45).
    return {(rect.XMin() + border.x) / size.x, (rect.YMin() + border.y) / size.y,
            (rect.XMax() - border.z) / size.x, (rect.YMax() - border.w) / size.y};
}

Bounds Sprite::MeshBounds() const {
    if (mesh.vertices.empty()) {
        const Vector2 units = rect.Size() / pixelsPerUnit;
        // The pivot is the origin, so a centred pivot gives centre (0, 0). With pivot (0, 0), a
        // 100 x 50 rect at 100 pixels per unit has size (1, 0.5) and centre (0.5, 0.25).
        const Vector2 center = Vector2::Scale(Vector2{0.5f, 0.5f} - pivot, units);
        return {{center.x, center.y, 0.0f}, {units.x, units.y, 0.0f}};
    }
    // Starts from a real vertex; starting from zero would stretch every box to include the pivot.
    Vector2 min = mesh.vertices.front();
    Vector2 max = min;
    for (const Vector2& v : mesh.vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y)};
    }
    return Bounds::FromMinMax({min.x, min.y, 0.0f}, {max.x, max.y, 0.0f});
}

namespace {

template <class BasicJson>
void Write(BasicJson& json, const SpriteMesh& mesh) {
    json = BasicJson::object();
    json["vertices"] = mesh.vertices;
    json["uv"] = mesh.uv;
    json["triangles"] = mesh.triangles;
}

template <class BasicJson>
void Read(const BasicJson& json, SpriteMesh& mesh) {
    JsonObject::RequireObject(json);
    SpriteMesh read;
    JsonObject::Read(json, "vertices", read.vertices);
    JsonObject::Read(json, "uv", read.uv);
    JsonObject::Read(json, "triangles", read.triangles);
    if (read.uv.size() != read.vertices.size() || read.triangles.size() % 3 != 0)
        throw std::invalid_argument("a sprite mesh needs one uv per vertex and triangles in threes");
    // Every index must name a vertex: with one vertex, the triangle 0, 1, 2 already fails at 1.
    for (const uint16_t index : read.triangles)
        if (index >= read.vertices.size())
            throw std::invalid_argument("a sprite mesh triangle index is out of range");
    mesh = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const Sprite& sprite) {
    json = BasicJson::object();
    json["name"] = sprite.name;
    json["textureSize"] = sprite.textureSize;
    json["rect"] = sprite.rect;
    json["pivot"] = sprite.pivot;
    json["pixelsPerUnit"] = sprite.pixelsPerUnit;
    // Members at their defaults are left out, as files written before them have it.
    if (sprite.border != Vector4{}) json["border"] = sprite.border;
    if (sprite.padding != Vector4{}) json["padding"] = sprite.padding;
    if (sprite.packed) json["packed"] = true;
    if (!sprite.atlas.empty()) json["atlas"] = sprite.atlas;
    // The texture is written out in full, and Read makes a new one for each sprite, so sprites
    // that shared a texture no longer share it after a round trip.
    if (sprite.texture) json["texture"] = *sprite.texture;
    if (!sprite.mesh.vertices.empty()) {
        BasicJson mesh;
        Write(mesh, sprite.mesh);
        json["mesh"] = std::move(mesh);
    }
}

// Members missing from the JSON keep the defaults of the fresh Sprite, such as a centred pivot and
// 100 pixels per unit.
template <class BasicJson>
void Read(const BasicJson& json, Sprite& sprite) {
    JsonObject::RequireObject(json);
    Sprite read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "textureSize", read.textureSize);
    JsonObject::Read(json, "rect", read.rect);
    JsonObject::Read(json, "pivot", read.pivot);
    JsonObject::Read(json, "pixelsPerUnit", read.pixelsPerUnit);
    JsonObject::Read(json, "border", read.border);
    JsonObject::Read(json, "padding", read.padding);
    JsonObject::Read(json, "packed", read.packed);
    JsonObject::Read(json, "atlas", read.atlas);
    if (const auto* texture = JsonObject::Find(json, "texture"))
        read.texture = std::make_shared<Texture>(texture->template get<Texture>());
    if (const auto* mesh = JsonObject::Find(json, "mesh")) Read(*mesh, read.mesh);
    sprite = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const SpriteDatabase& database) {
    json = BasicJson::object();
    json["sprites"] = database.sprites;
}

template <class BasicJson>
void Read(const BasicJson& json, SpriteDatabase& database) {
    JsonObject::RequireObject(json);
    SpriteDatabase read;
    // An exception from a single faulty sprite leaves this function, so the whole database fails
    // to read.
    JsonObject::Read(json, "sprites", read.sprites);
    database = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(Sprite, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(SpriteDatabase, Write, Read)

}  // namespace Engine
