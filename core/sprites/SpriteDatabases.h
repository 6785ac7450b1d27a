/*
 * Binds the generic icon asset to four key enums, giving each database a class of its own without
 * adding members. Reading and lookup come from the base, where the from_json template accepts
 * these classes through their base type.
 */
#pragma once

#include "core/chests/ChestType.h"
#include "core/data/EconomyEnums.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"
#include "core/sprites/SpriteDatabaseAssets.h"

namespace Common {

// The four icon databases, each read from "SpriteDatabases/<class name>".
class ConsumableItemSpriteDatabase
    : public SpriteWithShadowDatabaseAsset<GameSystem::Enum::ConsumableItemType> {};
class ProgressItemSpriteDatabase : public SpriteWithShadowDatabaseAsset<GameSystem::Enum::ProgressItemType> {
};
class ChestSpriteDatabase : public SpriteWithShadowDatabaseAsset<GameSystem::ChestSystem::ChestType> {};
class ProgressiveEventMissionSpriteDatabase
    : public SpriteWithShadowDatabaseAsset<
          GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType> {};

}  // namespace Common
