#pragma once

#include <vector>

#include "gameplay/level/LevelExport.h"

namespace ContentGen {

// The built-in remote play times: one record for each of the first 215 ids of the default order (the
// first twelve at their authored times, 180 s the most common, then 240 s), then 240 s for each level
// outside the order that has a record. The last 45 ids of the order have none.
std::vector<GameSystem::LevelSystem::LevelExport> DefaultLevelPlayTimes();

}  // namespace ContentGen
