/*
 * Declares the chest kinds with explicit numbers, which leave gaps after 2 and 101.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::ChestSystem {

ENGINE_ENUM(ChestType, int32_t, (Small, 0), (Medium, 1), (Large, 2), (Level, 100), (Star, 101),
            (PredefinedGiftBox, 1000))

}  // namespace GameSystem::ChestSystem
