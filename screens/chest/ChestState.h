#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::Popups::Chest::Animation {

// The timeline a chest plays: its entrance, its idle loop or its opening.
ENGINE_ENUM(ChestState, int32_t, (Entrance, 0), (Idle, 1), (Opening, 2))

}  // namespace UI::Popups::Chest::Animation
