#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Common {

// The feedback a caller asks for; each value is the haptics preset of the same number.
ENGINE_ENUM(HapticType, int32_t, (Selection, 0), (Success, 1), (Warning, 2), (Failure, 3), (LightImpact, 4),
            (MediumImpact, 5), (HeavyImpact, 6), (RigidImpact, 7), (SoftImpact, 8), (None, -1))

}  // namespace Common
