#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "gameplay/level/LevelDataSO.h"
#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

// A level's data asset and the sprite database of its artwork (built in, or downloadable content for
// an addressable level).
struct GeneratedLevel {
    GameSystem::LevelSystem::LevelDataSO data;
    Engine::SpriteDatabase sprites;
};

// Every level the game can name: the default order's ids, then the timed ids outside it, then the ids
// only the order presets name. Each level's draws come from a generator seeded by its id:
// - collectionType is the number after the hyphen; the last level of a collection (in the order, or
//   the highest number among the ids of its list) is Hard;
// - 12 to 30 objects, Zibbets first, then the kinds the collection's name names or, for a name that
//   names none, up to two drawn kinds; the first three levels of the order hold Zibbets only;
// - each object's outline and fill share a texture and a position within 9 units of the centre;
// - the play time is the level's remote record, or a drawn one;
// - every fourth level of the order from index 4 on is addressable.
std::vector<GeneratedLevel> BuildLevels();

// "LevelData/<id>_LevelData.json" for every level, "Levels/<id>/_sprites.json" for each built-in one,
// then the downloadable content of the addressable ones with its reference table.
std::vector<GeneratedFile> WriteLevelAssets();

}  // namespace ContentGen
