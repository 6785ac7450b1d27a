/*
 * Holds the tables that lead from a reward key or an item kind to what is granted or to a sprite,
 * and fills them from one JSON object. from_json first checks the shape, then reads the tables one
 * by one into the config it is given.
 */
#pragma once

#include <string>

#include "core/containers/SerializedDictionary.h"
#include "core/data/EconomyEnums.h"
#include "core/sprites/SpriteReference.h"
#include "ui/data/reward/IAPRewardInfo.h"

namespace UI::Data::Reward {

// Separate classes and not aliases, so each table is a type of its own even where the base would
// be the same.
class RewardMapDictionary : public ::Common::SerializedDictionary<std::string, IAPRewardInfo> {};
class RewardSpriteMapDictionary
    : public ::Common::SerializedDictionary<std::string, ::Common::SpriteReference> {};
class ConsumableSpriteMapDictionary
    : public ::Common::SerializedDictionary<GameSystem::Enum::ConsumableItemType, ::Common::SpriteReference> {
};
class NonConsumableSpriteMapDictionary
    : public ::Common::SerializedDictionary<GameSystem::Enum::NonConsumableItemType,
                                            ::Common::SpriteReference> {};

// The reward display configuration: what each reward key of the store layout grants, and reward sprites
// for the templates.
struct RewardConfig {
    RewardMapDictionary rewardMapDictionary;
    RewardSpriteMapDictionary rewardSpriteMapDictionary;
    // Same type as the table above but kept apart, so one key can have a different sprite for a
    // chest.
    RewardSpriteMapDictionary rewardChestSpriteMapDictionary;
    ConsumableSpriteMapDictionary consumableTypeSpriteMapDictionary;
    NonConsumableSpriteMapDictionary nonConsumableTypeSpriteMapDictionary;
};

template <class BasicJson>
void from_json(const BasicJson& json, RewardConfig& config) {
    // Comes first, so that the reads below can count on an object with named members.
    Engine::JsonObject::RequireObject(json);
    // The names are those of the stored data: renaming a field is free, changing its string is
    // not.
    Engine::JsonObject::Read(json, "rewardMapDictionary", config.rewardMapDictionary);
    Engine::JsonObject::Read(json, "rewardSpriteMapDictionary", config.rewardSpriteMapDictionary);
    Engine::JsonObject::Read(json, "rewardChestSpriteMapDictionary", config.rewardChestSpriteMapDictionary);
    Engine::JsonObject::Read(json, "consumableTypeSpriteMapDictionary",
                             config.consumableTypeSpriteMapDictionary);
    Engine::JsonObject::Read(json, "nonConsumableTypeSpriteMapDictionary",
                             config.nonConsumableTypeSpriteMapDictionary);
}

}  // namespace UI::Data::Reward
