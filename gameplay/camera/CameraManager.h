#pragma once

#include "engine/objects/Component.h"

namespace GameSystem::RevovaZevuvi::CameraSystem {

// Stand-in of the level camera: keeps the map's half size (the panning camera replaces it).
class CameraManager : public Engine::Component {
public:
    // World units: half the width of the level's background.
    void SetMapWorldHalfSize(float halfSize) { mapWorldHalfSize_ = halfSize; }
    float MapWorldHalfSize() const { return mapWorldHalfSize_; }

private:
    float mapWorldHalfSize_ = 0.0f;
};

}  // namespace GameSystem::RevovaZevuvi::CameraSystem
