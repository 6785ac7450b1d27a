/*
 * Loads four icon databases from JSON assets into static shared pointers and drops them again.
 * Initialize sends each one through LoadFresh, which turns a missing or unreadable asset into
 * null, so one bad file does not stop the other three from loading. Dispose can be called directly
 * and is also registered as a reset hook.
 */
#include "core/sprites/SpriteDatabase.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/logging/AppLog.h"
#include "engine/core/Resettables.h"
#include "engine/resources/Resources.h"

namespace Common {

namespace {

// Read past the resource cache, so that a new scene gets its own copy even while an old one is held.
template <class T>
std::shared_ptr<T> LoadFresh(std::string_view className) {
    const std::string path = std::string(SpriteDatabase::SpritePath) + std::string(className);
    const std::optional<nlohmann::json> document = Engine::Resources::LoadJson(path);
    if (!document) return nullptr;
    // JSON of the wrong shape throws from the nested from_json calls; the error is logged with the
    // path, and the database ends as null instead of half filled.
    try {
        return std::make_shared<T>(document->template get<T>());
    } catch (const std::exception& e) {
        AppLog::Error(fmt::format("Sprite database {0} could not be read: {1}", path, e.what()),
                      "Initialize");
        return nullptr;
    }
}

}  // namespace

const bool SpriteDatabase::registered_ =
    Engine::Resettables::Register("Common.SpriteDatabase", [] { SpriteDatabase::Dispose(); });

void SpriteDatabase::Initialize() {
    consumableItem_ = LoadFresh<ConsumableItemSpriteDatabase>("ConsumableItemSpriteDatabase");
    progressItem_ = LoadFresh<ProgressItemSpriteDatabase>("ProgressItemSpriteDatabase");
    chest_ = LoadFresh<ChestSpriteDatabase>("ChestSpriteDatabase");
    progressiveEventMission_ =
        LoadFresh<ProgressiveEventMissionSpriteDatabase>("ProgressiveEventMissionSpriteDatabase");
}

void SpriteDatabase::Dispose() {
    consumableItem_.reset();
    progressItem_.reset();
    chest_.reset();
    progressiveEventMission_.reset();
}

}  // namespace Common
