#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonObject.h"
#include "features/unlock/UnlockConditionType.h"

namespace GameSystem::UnlockSystem {

// At least `count` of what `type` counts; a negative count always holds.
class UnlockCondition {
public:
    UnlockConditionType type = UnlockConditionType::Level;
    int32_t count = 0;

    // The count and the common translation of the type's name: "8 Level".
    std::string ToString() const;
};

ENGINE_JSON_OBJECT(UnlockCondition, (type, "type"), (count, "count"))

}  // namespace GameSystem::UnlockSystem
