#pragma once

#include "screens/formation/FormationProvider.h"

namespace ContentGen {

// The reward formations (assets/UI/RewardFormations.json) for 1 to 9 rewards: rows of 1, 2, 3, 4,
// 3+2, 3+3, 4+3, 4+4 and 3+3+3, the larger ones with smaller items.
UI::Data::Formation::FormationProvider BuildRewardFormations();

}  // namespace ContentGen
