#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi {

// The kind of a hidden object; a level's targets are kinds.
ENGINE_ENUM(ObjectType, int32_t, (None, 0), (Zibbet, 1), (Cat, 2), (Frog, 3), (Rabbit, 4), (Duck, 5), (Dog, 6))

}  // namespace GameSystem::RevovaZevuvi
