/*
 * Keeps the tree of game objects and works out world values from local ones on demand. Only the
 * local position, rotation and scale are stored, so world getters recurse up the parent links and
 * world setters convert back through the parent. A transform is listed either among its parent's
 * children or among its scene's roots, and SetParent moves it between those lists together with
 * the parent link. Changes are counted in HierarchyChanges, so caches can notice them.
 */
#include "engine/objects/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
// An axis scaled to 0 has no inverse. Returning 0 keeps infinity and NaN out of the local values:
// under a parent with x scale 0, any world x maps to local x 0.
float SafeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

Vector3 SafeDivide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
}  // namespace

// Returns the live list, chosen by the current parent_. Code that changes parent_ has to fetch the
// old list first.
std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ != nullptr ? parent_->children_ : SceneManager::RootList(GetGameObject()->sceneHandle_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (GetGameObject()->destroying_ || (parent != nullptr && parent->GetGameObject()->destroying_)) {
        Log::Error(fmt::format("The parent of '{}' cannot change while it is being destroyed", Name()));
        return;
    }
    // IsChildOf also counts the transform itself, so this one test refuses both self-parenting and
    // deeper cycles. A cycle would make the upward walks, such as Root, run forever.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error(fmt::format("'{}' cannot become a child of itself or of one of its children", Name()));
        return;
    }
    // Read before the links change, because these getters go through parent_ and would otherwise
    // answer for the new parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    std::vector<Transform*>& oldSiblings = SiblingList();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    HierarchyChanges::NoteStructure();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        // A child shares its parent's scene, so the whole subtree takes over the new handle.
        // Moving to the root keeps the handle, and with it the scene.
        if (parent->GetGameObject()->sceneHandle_ != GetGameObject()->sceneHandle_)
            SetSceneOfSubtree(this, parent->GetGameObject()->sceneHandle_);
    } else {
        SceneManager::RootList(GetGameObject()->sceneHandle_).push_back(this);
    }
    if (worldPositionStays) {
        // Runs after parent_ is set, since the setters convert into the new parent's space.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 1 under a parent of scale 2 is stored as 0.5. The division is per axis and
        // ignores rotation, matching LossyScale.
        localScale_ = SafeDivide(worldScale, parent != nullptr ? parent->LossyScale() : Vector3::One());
    }
    Lifecycle::ObjectActivityChanged(GetGameObject());
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range(fmt::format("child index {} of '{}' is out of range", index, Name()));
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = SiblingList();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The size is taken after the erase, so it is the append position. With three siblings two
    // remain, and index 99 becomes 2, the end.
    const auto clamped = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + clamped, this);
    HierarchyChanges::NoteStructure();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

Vector3 Transform::ApplyLocal(Vector3 p) const {
    // Scale first, then rotation, then translation. InverseLocal undoes the same steps in reverse
    // order, and the two must change together.
    return localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
}

Vector3 Transform::InverseLocal(Vector3 p) const {
    return SafeDivide(localRotation_.Inverse() * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = ApplyLocal(localPoint);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return InverseLocal(parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint);
}

Vector3 Transform::TransformPointTo(const Transform& other, Vector3 localPoint) const {
    Vector3 point = localPoint;
    // Climbs one level at a time and stops as soon as `other` is reached, with the point already
    // in its space. If `other` is not above, the loop ends with a world point, which is then taken
    // down into `other`.
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &other) return point;
        point = at->ApplyLocal(point);
    }
    return other.InverseTransformPoint(point);
}

Vector3 Transform::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    Change(localPosition_, parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return parent_ != nullptr ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    const Quaternion local = parent_ != nullptr ? parent_->Rotation().Inverse() * rotation : rotation;
    Change(localRotation_, local.Normalized());
}

Vector3 Transform::LossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::ResetLocal() {
    Change(localPosition_, Vector3::Zero());
    Change(localRotation_, Quaternion::Identity());
    Change(localScale_, Vector3::One());
}

void Transform::DestroyChildren(bool immediate) {
    const std::vector<Transform*> children = children_;
    // Handles are collected before anything is destroyed, because destroy hooks may run in between
    // and remove siblings. A handle to a child already gone resolves to null instead of leaving a
    // dangling pointer.
    std::vector<ObjectHandle> handles;
    for (Transform* child : children) handles.push_back(child->GetGameObject()->Handle());
    for (const ObjectHandle& h : handles) {
        Object* object = Object::Resolve(h);
        if (immediate)
            DestroyImmediate(object);
        else
            Destroy(object);
    }
}

void Transform::SetSceneOfSubtree(Transform* t, int sceneHandle) {
    t->GetGameObject()->sceneHandle_ = sceneHandle;
    for (Transform* child : t->children_) SetSceneOfSubtree(child, sceneHandle);
}

}  // namespace Engine
