#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A half line from `origin` along `direction`, which the constructor makes a unit vector (zero for a
// zero direction, which then meets nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
