#pragma once

#include "core/data/EconomyEnums.h"
#include "core/sprites/SpriteDatabaseAssets.h"
#include "economy/chests/ChestType.h"
#include "features/progressive_event/ProgressiveEventMissionType.h"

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
