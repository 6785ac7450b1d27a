#include "gameplay/level/LevelDataSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/resources/Resources.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/level/LevelResourcePaths.h"

namespace GameSystem::LevelSystem {

std::shared_ptr<Engine::Sprite> LevelDataSO::LoadBackground() const {
    if (isAddressable) {
        const auto content = Addressable::AddressablesManager::FindBufferedContent(levelId);
        if (content && content->bgSprite) return content->bgSprite;
        Common::AppLog::TestFlight("No BackgroundSprite found in Addressable for Level " + levelId,
                                   "LoadBackground");
        return nullptr;
    }
    return Engine::Resources::LoadSprite(
        LevelResourcePaths::LevelSpritePath(levelId, LevelResourcePaths::BackgroundSpriteName(levelId)));
}

std::string LevelDataSO::ToString() const {
    std::vector<std::pair<RevovaZevuvi::ObjectType, int>> counts;
    for (const LevelObjectData& object : levelObjects) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == object.Type(); });
        if (it == counts.end())
            counts.emplace_back(object.Type(), 1);
        else
            ++it->second;
    }
    std::string text = "LevelId: " + levelId;
    for (const auto& [type, count] : counts) text += fmt::format(" {0}-{1}", Engine::ToString(type), count);
    return text;
}

}  // namespace GameSystem::LevelSystem
