#pragma once

#include <string_view>

#include "gameplay/settings/RevovaZevuviTutorialSettings.h"

namespace ContentGen {

// The level the first-level tutorial runs on: level 1 of the default level order.
inline constexpr std::string_view kTutorialLevelId = "B4-2";

// The tutorial settings asset (assets/Settings/TutorialSettings.json).
GameSystem::RevovaZevuvi::Settings::RevovaZevuviTutorialSettings BuildTutorialSettings();

}  // namespace ContentGen
