#pragma once

namespace GameSystem::RevovaZevuvi::CameraSystem {

// The allowed range of the camera's centre, in world units.
struct CameraPositionData {
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float MinY = 0.0f;
    float MaxY = 0.0f;
};

}  // namespace GameSystem::RevovaZevuvi::CameraSystem
