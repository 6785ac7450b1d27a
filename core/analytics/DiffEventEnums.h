#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

// What an item change names in the analytics "diff" event; the member names are sent unconverted.
namespace SDKBinding::Analytics {

ENGINE_ENUM(DiffItemId, int32_t, (unknown, 0), (gold, 1), (health, 2), (piggy, 3), (level, 4), (star, 5),
            (hint, 6), (rocket, 7), (unlimited_live, 8), (avatar, 12), (frame, 13))

ENGINE_ENUM(DiffItemType, int32_t, (Consumable, 0), (Progress, 1), (NonConsumable, 2))

// Sink: the item was spent; Source: it was gained.
ENGINE_ENUM(DiffType, int32_t, (Sink, 0), (Source, 1))

}  // namespace SDKBinding::Analytics
