#pragma once

#include "engine/objects/Component.h"
#include "gameplay/level/sequential/LevelNeighbourCalls.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

// Stand-in of the finder; counts its calls (the finder replaces it).
class FinderController : public Engine::Component, public LevelSystem::Sequential::LevelNeighbourCalls {};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
