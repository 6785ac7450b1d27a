#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/analytics/DiffEventEnums.h"
#include "core/data/DiffInfo.h"

namespace SDKBinding::Analytics {

// One change of a saved item, for the analytics "diff" event.
struct DiffEventPayload {
    DiffEventPayload(std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo, Analytics::DiffItemId diffItemId,
                     Analytics::DiffItemType diffItemType, int64_t itemAmount, int64_t lastValue,
                     Analytics::DiffType diffType)
        : DiffInfo(std::move(diffInfo)),
          DiffItemId(diffItemId),
          DiffItemType(diffItemType),
          ItemAmount(itemAmount),
          LastValue(lastValue),
          DiffType(diffType) {}

    std::shared_ptr<GameSystem::Data::DiffInfo> DiffInfo;
    Analytics::DiffItemId DiffItemId;
    Analytics::DiffItemType DiffItemType;
    int64_t ItemAmount;  // the signed change
    int64_t LastValue;   // the amount after the change
    Analytics::DiffType DiffType;
};

}  // namespace SDKBinding::Analytics
