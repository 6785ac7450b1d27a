/*
 * Reads unlock conditions by handing the whole text to the shared nullable parser, so callers must
 * check for null.
 */
#include "features/unlock/UnlockConditionsToBeOrd.h"

#include "core/containers/NullableJsonParser.h"

namespace GameSystem::UnlockSystem {

std::shared_ptr<UnlockConditionsToBeOrd> UnlockConditionsToBeOrd::FromJson(std::string_view json) {
    return ::Common::NullableJsonParser<std::shared_ptr<UnlockConditionsToBeOrd>>::Parse(json);
}

}  // namespace GameSystem::UnlockSystem
