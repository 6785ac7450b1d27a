#pragma once

#include <optional>

#include "core/queueabledefaults/DefaultsList.h"
#include "core/queueabledefaults/DefaultsQueue.h"
#include "economy/chests/AGenericChestSO.h"

namespace GameSystem::ChestSystem {

// A kind whose recipes come from a list, in the order of a queue of their ids.
class AQueuedChestSO : public AGenericChestSO {
public:
    using AGenericChestSO::AGenericChestSO;

    // The list and queue in use; each one not given falls back to the kind's built-in one.
    virtual void SetParams(
        std::optional<::Common::QueueableDefaults::DefaultsList<ChestConfig>> list,
        std::optional<::Common::QueueableDefaults::DefaultsQueueRepeatConstrained> queue) = 0;
};

}  // namespace GameSystem::ChestSystem
