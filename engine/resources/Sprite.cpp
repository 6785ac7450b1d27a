#include "engine/resources/Sprite.h"

#include <algorithm>

#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"

namespace Engine {

const Sprite* SpriteDatabase::Find(std::string_view name) const {
    const auto it =
        std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.name == name; });
    return it == sprites.end() ? nullptr : &*it;
}

namespace {

template <class BasicJson>
void Write(BasicJson& json, const Sprite& sprite) {
    json = BasicJson::object();
    json["name"] = sprite.name;
    json["textureSize"] = sprite.textureSize;
    json["rect"] = sprite.rect;
    json["pivot"] = sprite.pivot;
    json["pixelsPerUnit"] = sprite.pixelsPerUnit;
}

template <class BasicJson>
void Read(const BasicJson& json, Sprite& sprite) {
    JsonObject::RequireObject(json);
    Sprite read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "textureSize", read.textureSize);
    JsonObject::Read(json, "rect", read.rect);
    JsonObject::Read(json, "pivot", read.pivot);
    JsonObject::Read(json, "pixelsPerUnit", read.pixelsPerUnit);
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
    JsonObject::Read(json, "sprites", read.sprites);
    database = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(Sprite, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(SpriteDatabase, Write, Read)

}  // namespace Engine
