#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class Collider2D;
class GameObject;

// Where a ray met a collider's area. The pointers are valid within the frame of the cast; a miss leaves
// the record empty.
struct PhysicsRayHit {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    int layer = 0;
    Vector3 point;          // in the collider's z plane, world units
    float distance = 0.0f;  // along the ray from its origin
};

}  // namespace Engine
