#pragma once

#include <memory>

#include "core/data/EconomyEnums.h"
#include "core/data/gameplay/GameplayData.h"
#include "features/progressive_event/ProgressiveEventBarMenuProgressData.h"

namespace GameSystem::Common {

// Item kinds to the menu's reward animations.
class CurrencyConversionHelper {
public:
    // Gold and Health only; any other kind throws std::out_of_range naming "consumableItemType".
    static Enum::MenuOperationType ToMenuOperationType(Enum::ConsumableItemType consumableItemType);
    // Level and Star only; any other value throws std::out_of_range naming "progressItemType".
    static Enum::MenuOperationType ToMenuOperationType(Enum::ProgressItemType progressItemType);

    // The progressive-event bar's entry for the pieces a level added.
    static std::shared_ptr<Modules::ProgressiveEvent::ProgressiveEventBarMenuProgressData> ToMenuData(
        const Data::GameplayData::GameplayProgressiveEventData& data,
        Modules::ProgressiveEvent::ProgressiveEventBarMenuProgressData::Missions missions);
};

}  // namespace GameSystem::Common
