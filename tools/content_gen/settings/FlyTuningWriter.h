#pragma once

#include <vector>

#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

// The flight tunings of the coin and the heart that fly into the menu's counters
// (assets/Settings/CollectibleHudItemData.json, assets/Settings/HealthCollectibleHudItemData.json).
std::vector<GeneratedFile> WriteFlyTuningAssets();

}  // namespace ContentGen
