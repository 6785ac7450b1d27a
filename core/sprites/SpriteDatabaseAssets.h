/*
 * Defines two shapes of icon database keyed by an enum: one gives a plain sprite, the other a
 * sprite with its second icon. The from_json templates fill the Sprites dictionary, and GetSprite
 * looks icons up in it. They also serve classes derived from these assets, because T is deduced
 * from the base class.
 */
#pragma once

#include <memory>

#include "core/containers/SerializedDictionary.h"
#include "core/sprites/SpriteReference.h"
#include "core/sprites/SpriteWithShadow.h"
#include "engine/json/JsonObject.h"

namespace Common {

template <class T>
class GenericSpriteDictionary : public SerializedDictionary<T, SpriteReference> {};

template <class T>
class GenericSpriteWithShadowDictionary : public SerializedDictionary<T, SpriteWithShadow> {};

// Icons by enum value, stored as {"Sprites": {"keyData": [...], "valueData": [...]}}. A value without
// an entry is the caller's error: the lookup raises std::out_of_range.
template <class T>
class SpriteDatabaseAsset {
public:
    GenericSpriteDictionary<T> Sprites;

    // The caller shares ownership, so a sprite it holds stays alive after the database is dropped.
    std::shared_ptr<Engine::Sprite> GetSprite(T type) const { return Sprites.at(type).sprite; }
};

template <class T>
class SpriteWithShadowDatabaseAsset {
public:
    GenericSpriteWithShadowDictionary<T> Sprites;

    SpriteWithShadow GetSprite(T type) const { return Sprites.at(type); }
};

template <class BasicJson, class T>
void from_json(const BasicJson& json, SpriteDatabaseAsset<T>& asset) {
    Engine::JsonObject::RequireObject(json);
    Engine::JsonObject::Read(json, "Sprites", asset.Sprites);
}

template <class BasicJson, class T>
void from_json(const BasicJson& json, SpriteWithShadowDatabaseAsset<T>& asset) {
    Engine::JsonObject::RequireObject(json);
    Engine::JsonObject::Read(json, "Sprites", asset.Sprites);
}

}  // namespace Common
