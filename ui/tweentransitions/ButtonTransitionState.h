/*
 * Names the animation a button is playing; None (0) means no animation.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::TransitionSystem {

ENGINE_ENUM(ButtonTransitionState, int32_t, (None, 0), (UpTransition, 1), (DownTransition, 2), (Idle, 3))

}  // namespace UI::TransitionSystem
