#include "engine/physics/Collider2D.h"

#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider2D::Collider2D() : creationOrder_(Physics::NextCreationOrder()) {}

Collider2D::~Collider2D() {
    if (InWorld()) Physics::World().Remove(*this);
}

ColliderShape2D Collider2D::CurrentShape() const {
    const Transform* transform = GetTransform();
    const Vector3 position = transform->Position();
    const Vector3 scale = transform->LossyScale();
    return ShapeAt({position.x, position.y}, {scale.x, scale.y});
}

void Collider2D::OnEnable() {
    Physics::World().Add(*this);
}

void Collider2D::OnDisable() {
    if (InWorld()) Physics::World().Remove(*this);
}

}  // namespace Engine
