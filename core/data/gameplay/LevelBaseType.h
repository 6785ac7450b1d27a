#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::LevelSystem {

// The kind of level a start request asks for; Default is replaced by the remote default kind before the
// level system sees the request.
ENGINE_ENUM(LevelBaseType, int32_t, (Default, 0), (Sequential, 1), (Endless, 2))

}  // namespace GameSystem::LevelSystem
