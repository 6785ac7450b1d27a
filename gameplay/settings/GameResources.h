#pragma once

#include <memory>

#include "gameplay/settings/RevovaZevuviGameSettings.h"
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"
#include "gameplay/settings/RevovaZevuviVisualSettings.h"

namespace GameSystem::Common {

// The three gameplay settings assets, each loaded on its first use and kept until Dispose.
class GameResources {
public:
    static std::shared_ptr<const RevovaZevuvi::Settings::RevovaZevuviGameSettings> GameSettings();
    static std::shared_ptr<const RevovaZevuvi::Settings::RevovaZevuviVisualSettings> VisualSettings();
    static std::shared_ptr<const RevovaZevuvi::Settings::RevovaZevuviTutorialSettings> TutorialSettings();

    // Forgets the three; the next use loads them again.
    static void Dispose();
};

}  // namespace GameSystem::Common
