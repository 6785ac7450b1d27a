#pragma once

#include <string>
#include <string_view>

#include "core/data/gameplay/ObjectType.h"

namespace ContentGen {

// A hidden object's id in its level's data, "{levelId}_{Type}_{NN}": the level id, the object type's
// name and the object's number among that level's objects of the type, from 01 ("B4-2_Zibbet_01").
// Everything that names a level's objects (level data, tutorial targets) builds the id here.
std::string HiddenObjectId(std::string_view levelId, GameSystem::RevovaZevuvi::ObjectType type, int number);

}  // namespace ContentGen
