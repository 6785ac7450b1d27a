#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/JsonObject.h"
#include "features/unlock/UnlockConditionsToBeAnded.h"

namespace GameSystem::UnlockSystem {

// A feature's unlock conditions: any of the groups holds. JSON form, the type as its number in text:
// {"or":[{"and":[{"type":"0","count":8}]}]}.
class UnlockConditionsToBeOrd {
public:
    // JSON "or" (a C++ keyword).
    std::vector<UnlockConditionsToBeAnded> orGroups;

    // Null for empty text, and with an error line for text that does not parse, a null group or a
    // null condition among them.
    static std::shared_ptr<UnlockConditionsToBeOrd> FromJson(std::string_view json);
};

ENGINE_JSON_OBJECT(UnlockConditionsToBeOrd, (orGroups, "or"))

}  // namespace GameSystem::UnlockSystem
