#pragma once

#include "engine/json/Json.h"

namespace Engine {

// Merges `source` into `target` member by member: objects merge recursively, arrays merge element by
// element by index (longer sources append), a null in the source never overwrites, and otherwise the
// source's value wins. Members new to the target are appended in the source's order; members already
// present keep their position. A non-object source leaves the target as it is.
void MergeJsonInto(Json& target, const Json& source);

}  // namespace Engine
