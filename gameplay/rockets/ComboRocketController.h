#pragma once

#include "engine/objects/Component.h"
#include "gameplay/level/sequential/LevelNeighbourCalls.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

// Stand-in of the combo rockets; counts its calls (the rockets replace it).
class ComboRocketController : public Engine::Component, public LevelSystem::Sequential::LevelNeighbourCalls {};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
