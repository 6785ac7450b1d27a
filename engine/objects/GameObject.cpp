/*
 * Builds game objects, links them into the object trees and answers searches over those trees.
 * Creation opens a ComponentConstruction so that the new component can find its owner;
 * InitTransform or Attach then stores the component and hands it to Lifecycle, which runs its
 * hooks. The tree itself lives in the transforms, whose child lists hold plain pointers, while an
 * object owns its components, transform first. Structural changes are noted in HierarchyChanges
 * before Lifecycle is called, so hooks already see the new count.
 */
#include "engine/objects/GameObject.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
// One slot per thread. A component constructor that adds another component opens a second scope
// inside the first; the inner destructor puts the outer owner back, so later reads see the right
// object.
thread_local GameObject* constructionOwner = nullptr;
}

ComponentConstruction::ComponentConstruction(GameObject* owner) : previous_(constructionOwner) {
    constructionOwner = owner;
}
ComponentConstruction::~ComponentConstruction() {
    constructionOwner = previous_;
}
GameObject* ComponentConstruction::Owner() {
    return constructionOwner;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go last-added first; the transform (the first) goes last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::InitTransform(std::unique_ptr<Component> transform, int executionOrder, Transform* parent) {
    transform->executionOrder_ = executionOrder;
    transform_ = static_cast<Transform*>(transform.get());
    components_.push_back(std::move(transform));
    // Linking below such a parent would put the new object into the subtree that is about to be
    // freed.
    if (parent != nullptr && parent->gameObject_->destroying_) {
        Log::Error(fmt::format("'{}' is created at the scene root: its parent is being destroyed", name_));
        parent = nullptr;
    }
    if (parent != nullptr) {
        sceneHandle_ = parent->gameObject_->sceneHandle_;
        transform_->parent_ = parent;
        parent->children_.push_back(transform_);
        activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
    } else {
        sceneHandle_ = SceneManager::TargetSceneForNewObject();
        SceneManager::RootList(sceneHandle_).push_back(transform_);
    }
    HierarchyChanges::NoteStructure();
    // Comes last because it may run Awake and OnEnable at once: the parent link, scene handle and
    // inherited activity must be in place by then. A child of an inactive parent starts inactive,
    // so its hooks wait for activation.
    Lifecycle::ComponentAttached(transform_);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component* raw = component.get();
    raw->executionOrder_ = executionOrder;
    components_.push_back(std::move(component));
    HierarchyChanges::NoteStructure();
    Lifecycle::ComponentAttached(raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    HierarchyChanges::NoteStructure();
    Lifecycle::ObjectActivityChanged(this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error(fmt::format("Layer {} of '{}' is outside 0..{}", layer, name_, kLayerCount - 1));
        return;
    }
    layer_ = layer;
}

Scene GameObject::GetScene() const {
    return SceneManager::SceneOf(sceneHandle_);
}

bool GameObject::VisitHierarchy(bool includeInactive, ComponentVisitor visitor, void* context) const {
    // An object inactive in the hierarchy ends the walk for its whole branch, since its
    // descendants are inactive too.
    if (!includeInactive && !activeInHierarchy_) return false;
    for (const auto& c : components_)
        if (visitor(c.get(), context)) return true;
    for (const Transform* child : transform_->children_)
        if (child->gameObject_->VisitHierarchy(includeInactive, visitor, context)) return true;
    return false;
}

const GameObject* GameObject::ParentObject() const {
    return transform_->parent_ != nullptr ? transform_->parent_->gameObject_ : nullptr;
}

namespace {
GameObject* FindTagged(Transform* t, std::string_view tag) {
    GameObject* object = t->GetGameObject();
    if (!object->ActiveInHierarchy()) return nullptr;
    if (object->CompareTag(tag)) return object;
    for (Transform* child : t->Children())
        if (GameObject* found = FindTagged(child, tag)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Transform* root : SceneManager::AllRoots())
        if (GameObject* found = FindTagged(root, tag)) return found;
    return nullptr;
}

}  // namespace Engine
