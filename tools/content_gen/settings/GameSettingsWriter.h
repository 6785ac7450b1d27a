#pragma once

#include "gameplay/settings/RevovaZevuviGameSettings.h"

namespace ContentGen {

// The game settings asset (assets/Settings/GameSettings.json).
GameSystem::RevovaZevuvi::Settings::RevovaZevuviGameSettings BuildGameSettings();

}  // namespace ContentGen
