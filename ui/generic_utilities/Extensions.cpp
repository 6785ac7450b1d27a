/*
 * Measures the box around a hierarchy's sprites or colliders and makes small edits to transforms.
 * Both measurements feed minimum and maximum corners into the same accumulator, which turns them
 * into a centre and a size once the loop is done. The single-component setters share one template:
 * it reads the whole vector, replaces one number in a copy and writes the whole vector back
 * through the setter of the same space. Nothing is kept between calls.
 */
#include "ui/generic_utilities/Extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Kelmwick::Utility::GenericUtilities {

namespace {

using Engine::Bounds;
using Engine::Transform;
using Engine::Vector3;

// Grows from the first box to hold every further one; zero bounds at the origin when there is none.
class BoundsUnion {
public:
    // The first box is copied, not merged with the initial corners, because merging would pull the
    // origin in: a lone box at x 9..11 would become 0..11. The corners are not sorted here, so
    // each min must not exceed its max.
    void Add(Vector3 min, Vector3 max) {
        if (!any_) {
            min_ = min;
            max_ = max;
            any_ = true;
            return;
        }
        min_ = {std::min(min_.x, min.x), std::min(min_.y, min.y), std::min(min_.z, min.z)};
        max_ = {std::max(max_.x, max.x), std::max(max_.y, max.y), std::max(max_.z, max.z)};
    }

    // Corners at x 8 and 14.5 give centre 11.25 and size 6.5.
    Bounds Result() const { return {(min_ + max_) * 0.5f, max_ - min_}; }

private:
    bool any_ = false;
    Vector3 min_;
    Vector3 max_;
};

// The nested conditional yields a reference to a member of the by-value copy, so the caller's
// vector stays as it was. Any axis other than 0 or 1 selects z.
Vector3 WithComponent(Vector3 value, int axis, float component) {
    (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = component;
    return value;
}

// Replaces one component of the value a transform's getter and setter pair reads and writes.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
void SetComponent(Transform& transform, int axis, float component) {
    (transform.*Set)(WithComponent((transform.*Get)(), axis, component));
}

}  // namespace

Bounds Extensions::CalculateCumulativeBoundsByRenderer(const Engine::GameObject& object) {
    BoundsUnion bounds;
    for (const Engine::SpriteRenderer* renderer : object.GetComponentsInChildren<Engine::SpriteRenderer>()) {
        const Bounds box = renderer->WorldBounds();
        bounds.Add(box.Min(), box.Max());
    }
    return bounds.Result();
}

Bounds Extensions::CalculateCumulativeBoundsByCollider(const Engine::GameObject& object) {
    BoundsUnion bounds;
    for (const Engine::Collider2D* collider : object.GetComponentsInChildren<Engine::Collider2D>()) {
        const Engine::ColliderShape2D shape = collider->CurrentShape();
        // The shape's centre has only x and y, so the depth comes from the transform.
        const float z = collider->GetTransform()->Position().z;
        // abs keeps min below max if a half size is negative. Half size 2 x 1 with radius 0
        // reaches 2 x 1 from the centre; half size 0 with radius 0.5 reaches 0.5 each way.
        const Vector3 extents{std::abs(shape.halfSize.x) + shape.radius,
                              std::abs(shape.halfSize.y) + shape.radius, 0.0f};
        const Vector3 centre{shape.center.x, shape.center.y, z};
        bounds.Add(centre - extents, centre + extents);
    }
    return bounds.Result();
}

// The reset comes last so that it replaces whatever local values the parenting leaves.
void Extensions::SetParentAndResetTransform(Transform& transform, Transform* parent) {
    transform.SetParent(parent);
    transform.ResetLocal();
}

void Extensions::DestroyAllChildren(Transform& transform) {
    // The test runs before the decrement, so three children are visited as 2, 1, 0 and none at all
    // ends the loop without wrapping the unsigned index.
    for (size_t i = transform.ChildCount(); i-- > 0;) Engine::Destroy(transform.GetChild(i)->GetGameObject());
}

// World space: under a turned parent this can change a different local component. With the parent
// at (1, 2, 3), scaled 2 and turned 90 degrees about z, moving a child from world x -1 to 7
// changes its local y from 1 to -3.
void Extensions::SetPositionX(Transform& transform, float value) {
    SetComponent<&Transform::Position, &Transform::SetPosition>(transform, 0, value);
}
void Extensions::SetPositionY(Transform& transform, float value) {
    SetComponent<&Transform::Position, &Transform::SetPosition>(transform, 1, value);
}
void Extensions::SetPositionZ(Transform& transform, float value) {
    SetComponent<&Transform::Position, &Transform::SetPosition>(transform, 2, value);
}
void Extensions::SetLocalPositionX(Transform& transform, float value) {
    SetComponent<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, 0, value);
}
void Extensions::SetLocalPositionY(Transform& transform, float value) {
    SetComponent<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, 1, value);
}
void Extensions::SetLocalPositionZ(Transform& transform, float value) {
    SetComponent<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, 2, value);
}
// Angles are in degrees, and the other two are written back as the getter reports them.
void Extensions::SetEulerAnglesX(Transform& transform, float value) {
    SetComponent<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, 0, value);
}
void Extensions::SetEulerAnglesY(Transform& transform, float value) {
    SetComponent<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, 1, value);
}
void Extensions::SetEulerAnglesZ(Transform& transform, float value) {
    SetComponent<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, 2, value);
}
void Extensions::SetLocalEulerAnglesX(Transform& transform, float value) {
    SetComponent<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, 0, value);
}
void Extensions::SetLocalEulerAnglesY(Transform& transform, float value) {
    SetComponent<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, 1, value);
}
void Extensions::SetLocalEulerAnglesZ(Transform& transform, float value) {
    SetComponent<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, 2, value);
}
void Extensions::SetLocalScaleX(Transform& transform, float value) {
    SetComponent<&Transform::LocalScale, &Transform::SetLocalScale>(transform, 0, value);
}
void Extensions::SetLocalScaleY(Transform& transform, float value) {
    SetComponent<&Transform::LocalScale, &Transform::SetLocalScale>(transform, 1, value);
}
void Extensions::SetLocalScaleZ(Transform& transform, float value) {
    SetComponent<&Transform::LocalScale, &Transform::SetLocalScale>(transform, 2, value);
}

}  // namespace Kelmwick::Utility::GenericUtilities
