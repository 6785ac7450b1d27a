#pragma once

#include "engine/json/Json.h"

namespace ContentGen {

// The named object layers (assets/Settings/PhysicsLayers.json): the hidden objects' "Selectable" and
// the background's "Map" beside the engine's "Default" and "UI".
Engine::Json BuildPhysicsLayers();

}  // namespace ContentGen
