/*
 * Loads the game settings by passing their resource path to the shared loader, which also handles
 * the fallback to defaults.
 */
#include "gameplay/settings/RevovaZevuviGameSettings.h"

#include "core/utils/LoadSettingsAsset.h"

namespace GameSystem::RevovaZevuvi::Settings {

std::shared_ptr<const RevovaZevuviGameSettings> RevovaZevuviGameSettings::Load() {
    return LoadSettingsAsset<RevovaZevuviGameSettings>(ResourcePath);
}

}  // namespace GameSystem::RevovaZevuvi::Settings
