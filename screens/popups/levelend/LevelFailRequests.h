#pragma once

#include <cstdint>

#include "core/data/DiffReasons.h"
#include "core/data/gameplay/GameplayStartActionData.h"

namespace UI::Popups::LevelFail {

// The requests the level-fail popups send: the level's restarts and continues, the way home, and the
// gold and lives they spend and grant. Screens change no saved item themselves.
class LevelFailRequests {
public:
    // A continue of the pre-failed level (start type Continue, the default base type).
    static void Continue(GameSystem::Gameplay::GameplayStartActionDetail detail);
    // The level again from its start; the application object takes a life for it when lives are on.
    static void Retry();
    static void GoHomeAfterFail();
    // Asks for `amount` gold to be spent, without animation.
    static void SpendGold(int32_t amount, GameSystem::Enum::DiffReasonAction action);
    // Grants the lives missing up to the maximum and announces them once the grant applied.
    static void RefillLives();
};

}  // namespace UI::Popups::LevelFail
