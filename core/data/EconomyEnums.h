#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

// Item and reward kinds. Stored and sent as numbers; where a name reaches analytics it is the member name.
namespace GameSystem::Enum {

ENGINE_ENUM(RewardType, int32_t, (Consumable, 0), (Chest, 1), (NonConsumable, 2))

// Infinite: minutes of unlimited use (unlimited lives).
ENGINE_ENUM(CountType, int32_t, (Amount, 0), (Infinite, 1))

ENGINE_ENUM(ConsumableItemType, int32_t, (Gold, 0), (Health, 1), (Hint, 2), (Rocket, 3), (UnlimitedLive, 4))

ENGINE_ENUM(NonConsumableItemType, int32_t, (Frame, 0), (Avatar, 1))

ENGINE_ENUM(ProgressItemType, int32_t, (Level, 0), (Star, 1))

// Which reward animation a queued menu entry plays.
ENGINE_ENUM(MenuOperationType, int32_t, (GoldProcess, 0), (UnlimitedHealth, 1), (LevelEndProgressiveEvent, 2),
            (TournamentRank, 3), (LevelChestProgress, 4), (StarChestProgress, 5), (PiggyBank, 6),
            (ChestProgress, 7))

}  // namespace GameSystem::Enum
