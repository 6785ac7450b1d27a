/*
 * Declares the daily task kinds as an int32_t enum with explicit values.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi::DailyTaskSystem {

ENGINE_ENUM(DailyTaskType, int32_t, (CompleteLevel, 0), (FindItem, 1), (Combo, 2))

}  // namespace GameSystem::RevovaZevuvi::DailyTaskSystem
