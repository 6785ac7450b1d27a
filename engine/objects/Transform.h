#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/HierarchyChanges.h"

namespace Engine {

// Position, rotation and scale of a game object relative to its parent, and the hierarchy itself.
// Every game object has exactly one, created with it; it cannot be destroyed on its own.
class Transform : public Component {
public:
    Transform* Parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and (as far as it can) scale; otherwise the
    // local values are kept. Null moves the object to the root of its scene. Making an object a child of
    // itself or of one of its descendants is refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    // True for the transform itself and for every descendant of ancestor.
    bool IsChildOf(const Transform* ancestor) const;

    size_t ChildCount() const { return children_.size(); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(size_t index) const;
    const std::vector<Transform*>& Children() const { return children_; }

    // Index among the parent's children (or the scene's root objects).
    int GetSiblingIndex() const;
    // Clamped into the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { Change(localPosition_, position); }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { Change(localRotation_, rotation.Normalized()); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { Change(localRotation_, Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { Change(localScale_, scale); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales upwards (rotation ignored).
    Vector3 LossyScale() const;

    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Down() const { return Rotation() * Vector3::Down(); }
    Vector3 Left() const { return Rotation() * Vector3::Left(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // A local point in another transform's local space; above this one it walks only the levels between.
    Vector3 TransformPointTo(const Transform& other, Vector3 localPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Rotation().Inverse() * worldDirection;
    }

    // Local position zero, rotation identity, scale one.
    void ResetLocal();
    // Destroys every child at the end of the frame (immediate: now).
    void DestroyChildren(bool immediate = false);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    std::vector<Transform*>& SiblingList() const;
    static void SetSceneOfSubtree(Transform* t, int sceneHandle);
    Vector3 ApplyLocal(Vector3 p) const;
    Vector3 InverseLocal(Vector3 p) const;
    // Tweens set the same value frame after frame; only a new one counts as a change.
    template <class T>
    static void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        HierarchyChanges::Note();
    }

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Engine
