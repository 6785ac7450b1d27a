#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/gameplay/LevelDifficulty.h"
#include "engine/Forward.h"
#include "engine/json/JsonObject.h"
#include "gameplay/level/CollectionType.h"
#include "gameplay/level/LevelObjectData.h"

namespace GameSystem::LevelSystem {

// The data asset of one level ("LevelData/B4-2_LevelData"): its id, collection, difficulty, play time
// and hidden objects. Its artwork is built in (the resource folder "Levels/<levelId>") or, when
// isAddressable, downloadable content.
struct LevelDataSO {
    // Object positions lie well within this many world units of the map's centre (a map is a few
    // dozen units wide); one beyond it is a broken asset.
    static constexpr float MaxObjectCoordinate = 10000.0f;

    std::string levelId;
    RevovaZevuvi::CollectionSystem::CollectionType collectionType =
        RevovaZevuvi::CollectionSystem::CollectionType::None;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    bool isAddressable = false;
    float levelTime = 0.0f;  // seconds, when the remote configuration has no time for the level
    std::vector<LevelObjectData> levelObjects;  // in the order the map places them

    // The built-in sprite "<levelId>_Background" of the level's artwork folder, or (addressable artwork)
    // the background of the level's buffered downloadable content; none, with a line, when it has none.
    std::shared_ptr<Engine::Sprite> LoadBackground() const;

    // "LevelId: B1-1 Zibbet-12 Cat-3": each object type with its count, in the order the types first
    // occur.
    std::string ToString() const;

    // Why the level cannot be played, or empty: it needs an id and hidden objects, each with an id of
    // its own and positions within MaxObjectCoordinate. Resources loads such data as unreadable.
    std::string ContentFault() const;
};

ENGINE_JSON_OBJECT(LevelDataSO, (levelId, "levelId"), (collectionType, "collectionType"),
                   (levelDifficulty, "levelDifficulty"), (isAddressable, "isAddressable"),
                   (levelTime, "levelTime"), (levelObjects, "levelObjects"))

}  // namespace GameSystem::LevelSystem
