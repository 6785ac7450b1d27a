#pragma once

#include "engine/objects/Component.h"
#include "gameplay/level/sequential/LevelNeighbourCalls.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// Stand-in of the combo visuals; counts its calls (the combo visuals replace it).
class ComboVisualController : public Engine::Component, public LevelSystem::Sequential::LevelNeighbourCalls {
public:
    void Initialize() { ++initializeCount_; }
    int InitializeCount() const { return initializeCount_; }

private:
    int initializeCount_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
