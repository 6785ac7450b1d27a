/*
 * Formats a hidden object's id, padding the number with zeros to at least two digits: 7 becomes
 * 07, while 100 stays 100.
 */
#include "tools/content_gen/levels/HiddenObjectIds.h"

#include <fmt/format.h>

namespace ContentGen {

std::string HiddenObjectId(std::string_view levelId, GameSystem::RevovaZevuvi::ObjectType type, int number) {
    return fmt::format("{0}_{1}_{2:02}", levelId, Engine::ToStringStrict(type), number);
}

}  // namespace ContentGen
