/*
 * Reads the combo burst rows from the settings resource named by ResourcePath.
 */
#include "gameplay/effects/VFXParameters.h"

#include "core/utils/LoadSettingsAsset.h"

std::shared_ptr<const VFXParameters> VFXParameters::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<VFXParameters>(ResourcePath);
}
