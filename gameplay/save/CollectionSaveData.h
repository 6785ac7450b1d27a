#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonObject.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem {

// One collection's progress.
struct CollectionSaveData {
    // The collection's CollectionType member name.
    std::string id;
    bool isUnlocked = false;
    // The collection's completion has been acknowledged.
    bool isCollected = false;
    // The collection's levels completed.
    int32_t collectedCount = 0;
};

// The unlocked flag keeps the stored name it always had, "isLocked", although it holds true when the
// collection is unlocked: saves already written use it.
ENGINE_JSON_OBJECT(CollectionSaveData, (id, "id"), (isUnlocked, "isLocked"), (isCollected, "isCollected"),
                   (collectedCount, "collectedCount"))

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem
