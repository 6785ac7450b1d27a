#pragma once

#include <vector>

#include "engine/json/JsonObject.h"
#include "features/unlock/UnlockCondition.h"

namespace GameSystem::UnlockSystem {

// A group of conditions that must all hold; an empty group holds.
class UnlockConditionsToBeAnded {
public:
    // JSON "and" (a C++ keyword).
    std::vector<UnlockCondition> andConditions;
};

ENGINE_JSON_OBJECT(UnlockConditionsToBeAnded, (andConditions, "and"))

}  // namespace GameSystem::UnlockSystem
