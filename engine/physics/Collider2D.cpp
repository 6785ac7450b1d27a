/*
 * Ties a collider's presence in the physics world to its component's enabled state, and answers
 * ray queries against its current area. Raycast takes the shape from the transform at the time of
 * the call and leaves the geometry to Meets.
 */
#include "engine/physics/Collider2D.h"

#include "engine/math/Ray.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider2D::Collider2D() : creationOrder_(Physics::NextCreationOrder()) {}

Collider2D::~Collider2D() {
    // The derived part is already gone here, so removal must not call ShapeAt, which is pure
    // virtual in this class.
    if (InWorld()) Physics::World().Remove(*this);
}

ColliderShape2D Collider2D::CurrentShape() const {
    const Transform* transform = GetTransform();
    const Vector3 position = transform->Position();
    const Vector3 scale = transform->LossyScale();
    return ShapeAt({position.x, position.y}, {scale.x, scale.y});
}

bool Collider2D::Raycast(const Ray& ray, float maxDistance, PhysicsRayHit& hit) {
    hit = {};
    return InWorld() && Meets(CurrentShape(), ray, maxDistance, hit);
}

bool Collider2D::Meets(const ColliderShape2D& shape, const Ray& ray, float maxDistance, PhysicsRayHit& hit) {
    if (ray.direction.z == 0.0f) return false;
    const float planeZ = GetTransform()->Position().z;
    // Counted in lengths of ray.direction: from z -10 to a plane at 0 with direction z 0.5 it is
    // 20. A negative value means the plane lies behind the origin.
    const float distance = (planeZ - ray.origin.z) / ray.direction.z;
    // Written so that a NaN distance misses too.
    if (!(distance >= 0.0f && distance <= maxDistance)) return false;
    const Vector3 point = ray.GetPoint(distance);
    if (!shape.Contains(point.XY())) return false;
    GameObject* object = GetGameObject();
    hit = {this, object, object->Layer(), {point.x, point.y, planeZ}, distance};
    return true;
}

void Collider2D::OnEnable() {
    Physics::World().Add(*this);
}

void Collider2D::OnDisable() {
    if (InWorld()) Physics::World().Remove(*this);
}

}  // namespace Engine
