#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Modules::ProgressiveEvent {

// The kind of map piece a progressive-event mission counts.
ENGINE_ENUM(ProgressiveEventMissionType, int32_t, (None, 0), (RedPiece, 1001), (BluePiece, 1002))

}  // namespace GameSystem::Modules::ProgressiveEvent
