/*
 * Looks up a level's sprites by name with a linear search, and logs each miss.
 */
#include "gameplay/addressables/AddressableLevelContent.h"

#include <algorithm>
#include <string>

#include "core/logging/AppLog.h"

namespace Addressable {

std::shared_ptr<Engine::Sprite> AddressableLevelContent::GetSpriteByName(std::string_view name) const {
    // Null entries are passed over here, yet they still count in the list size that the miss line
    // reports.
    const auto found = std::find_if(spriteList.begin(), spriteList.end(),
                                    [&](const auto& sprite) { return sprite && sprite->name == name; });
    if (found != spriteList.end()) return *found;
    Common::AppLog::TestFlight("No Sprite found for " + std::string(name) +
                                   " in spriteList : " + std::to_string(spriteList.size()),
                               "GetSpriteByName");
    return nullptr;
}

}  // namespace Addressable
