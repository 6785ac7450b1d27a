/*
 * Loads the hearts' tuning from their own settings path, so they can be tuned apart from the
 * coins.
 */
#include "economy/currency/HealthCollectibleHudItemData.h"

#include "core/utils/LoadSettingsAsset.h"

namespace UI::Currency::Gold {

std::shared_ptr<const HealthCollectibleHudItemData> HealthCollectibleHudItemData::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<HealthCollectibleHudItemData>(ResourcePath);
}

}  // namespace UI::Currency::Gold
