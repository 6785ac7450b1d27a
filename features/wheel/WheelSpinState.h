/*
 * Numbers the wheel's spin states explicitly, so reordering the list leaves their values
 * unchanged.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Modules::Wheel {

ENGINE_ENUM(WheelSpinState, int32_t, (None, 0), (Locked, 1), (NotAvailable, 2), (RvSpinAvailable, 3),
            (FreeSpinAvailable, 4))

}  // namespace GameSystem::Modules::Wheel
