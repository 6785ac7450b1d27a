/*
 * Ties the coin tuning type to its resource path and leaves the reading to the shared settings
 * loader.
 */
#include "economy/currency/CollectibleHudItemData.h"

#include "core/utils/LoadSettingsAsset.h"

namespace UI::Currency::Gold {

std::shared_ptr<const CollectibleHudItemData> CollectibleHudItemData::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<CollectibleHudItemData>(ResourcePath);
}

}  // namespace UI::Currency::Gold
