#pragma once

#include "economy/chests/ChestKinds.h"

namespace ContentGen {

// The chest kinds (assets/Settings/ChestKinds.json): small, medium and large chests of one recipe with
// 1, 2 and 3 slots; the level chests' 4 recipes, repeating from the second; the star chests' 3,
// repeating from the first. Slots give gold, hints or rockets.
GameSystem::ChestSystem::ChestKinds BuildChestKinds();

}  // namespace ContentGen
