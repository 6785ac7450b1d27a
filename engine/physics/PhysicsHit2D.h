#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Collider2D;
class GameObject;

// One collider under a point cast. The pointers are valid within the frame of the cast.
struct PhysicsHit2D {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    int layer = 0;
    Vector2 point;  // the cast point, in world units
};

}  // namespace Engine
