#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "features/winstreak/WinStreakEventState.h"

namespace GameSystem::WinStreakEvent {

// A stand-in until Win streak, wheel and bots: the fields of the win-streak record that the level-fail
// popup reads. Nothing joins the event yet, so the state stays NotAvailable (never OnGoing) and the
// record is not saved.
struct WinStreakEventSaveData : Engine::StaticClass<WinStreakEventSaveData> {
    static constexpr std::string_view FullName = "GameSystem.WinStreakEvent.WinStreakEventSaveData";

    ENGINE_FIELD(WinStreakEventState, state, WinStreakEventState::NotAvailable);
    // The stage the player stands on, counted from 0, of TotalStageCount.
    ENGINE_FIELD(int32_t, currentIndex, 0);
    ENGINE_FIELD(int32_t, TotalStageCount, 0);
};

}  // namespace GameSystem::WinStreakEvent
