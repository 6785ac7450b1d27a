/*
 * Backs one level's data asset: it finds the background, tells why the level cannot be played and
 * sums the level up as text. The background comes from one source, picked by isAddressable, with
 * no fallback from downloadable content to the built-in folder. ContentFault stops at the first
 * problem it meets, in a fixed order: the level's id, an empty object list, then each object in
 * turn.
 */
#include "gameplay/level/LevelDataSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>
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

namespace {

bool IsOnAMap(const Engine::Vector3& position) {
    // Written as a "within" test so that NaN, for which the comparison is false, counts as off the
    // map; exactly 10000 still passes.
    const auto near = [](float value) { return std::abs(value) <= LevelDataSO::MaxObjectCoordinate; };
    return near(position.x) && near(position.y) && near(position.z);
}

}  // namespace

std::string LevelDataSO::ContentFault() const {
    if (levelId.empty()) return "it has no levelId";
    if (levelObjects.empty()) return "it has no hidden objects";
    // The views point into the id strings held by levelObjects, which this const method leaves
    // unchanged, so no id is copied.
    std::unordered_set<std::string_view> ids;
    for (size_t i = 0; i < levelObjects.size(); ++i) {
        const LevelObjectData& object = levelObjects[i];
        if (object.ID().empty()) return fmt::format("hidden object {0} has no id", i);
        if (!ids.insert(object.ID()).second)
            return fmt::format("the hidden object id '{0}' is given twice", object.ID());
        for (const Engine::Vector3& position : {object.OutlineLocalPosition(), object.FillLocalPosition()}) {
            if (!IsOnAMap(position))
                return fmt::format("the hidden object '{0}' sits at ({1}, {2}, {3}), beyond {4} units",
                                   object.ID(), position.x, position.y, position.z, MaxObjectCoordinate);
        }
    }
    return {};
}

std::string LevelDataSO::ToString() const {
    // A vector searched linearly keeps the types in order of first occurrence, which a map sorted
    // by type would lose: Zibbet, Frog, Zibbet gives Zibbet-2 Frog-1.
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
