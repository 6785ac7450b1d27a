#pragma once

#include <memory>
#include <string_view>

#include "economy/currency/CollectibleHudItemData.h"

namespace UI::Currency::Gold {

// The hearts' flight tuning: the coins' fields and defaults, in its own asset
// ("Settings/HealthCollectibleHudItemData").
class HealthCollectibleHudItemData : public CollectibleHudItemData {
public:
    static constexpr std::string_view ResourcePath = "Settings/HealthCollectibleHudItemData";

    using CollectibleHudItemData::CollectibleHudItemData;

    static std::shared_ptr<const HealthCollectibleHudItemData> Load();
};

}  // namespace UI::Currency::Gold
