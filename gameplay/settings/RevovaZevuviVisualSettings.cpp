/*
 * Hands the class's resource path to the shared asset loader, which returns the settings as shared
 * read-only data.
 */
#include "gameplay/settings/RevovaZevuviVisualSettings.h"

#include "core/utils/LoadSettingsAsset.h"

namespace GameSystem::RevovaZevuvi::Settings {

std::shared_ptr<const RevovaZevuviVisualSettings> RevovaZevuviVisualSettings::Load() {
    return LoadSettingsAsset<RevovaZevuviVisualSettings>(ResourcePath);
}

}  // namespace GameSystem::RevovaZevuvi::Settings
