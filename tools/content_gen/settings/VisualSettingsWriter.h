#pragma once

#include "gameplay/settings/RevovaZevuviVisualSettings.h"

namespace ContentGen {

// The visual settings asset (assets/Settings/VisualSettings.json).
GameSystem::RevovaZevuvi::Settings::RevovaZevuviVisualSettings BuildVisualSettings();

}  // namespace ContentGen
