#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

// What a live event reports in the analytics "event" event; the member names are sent in snake case.
namespace GameSystem::Modules {

ENGINE_ENUM(GameEventType, int32_t, (tournament, 0), (race, 1), (win_streak_event, 3))

// How the player entered the event.
ENGINE_ENUM(EventJoinType, int32_t, (click, 0), (free, 5))

ENGINE_ENUM(EventMissionType, int32_t, (join, 0), (finish, 1), (win_streak, 3))

}  // namespace GameSystem::Modules
