#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"

namespace Engine {

class Scene;

// A named node of a scene: an active flag, a layer, a tag, a transform and components. Owned by the
// engine; refer to it by pointer while it lives and by WeakRef<GameObject> across frames.
class GameObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    // A new active object under parent (keeping local values), or at the root of the scene being built,
    // else of the active scene. TTransform lets UI objects carry a subclass of Transform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    // A layer outside [0, 32) is refused with an error line.
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform* GetTransform() const { return transform_; }
    Scene GetScene() const;

    // Adds a component; outside a build its Awake and OnEnable run before this returns (when the object
    // is active in the hierarchy).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // The first component of this object that is a T (a class or an interface).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;

    // This object and its descendants, depth first in hierarchy order; objects inactive in the
    // hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object, then its ancestors upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const { return components_.at(index).get(); }

    // The first active object with the tag in any loaded scene (hierarchy order), or null.
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void InitTransform(std::unique_ptr<Component> transform, int executionOrder, Transform* parent);
    Component* Attach(std::unique_ptr<Component> component, int executionOrder);
    using ComponentVisitor = bool (*)(Component* component, void* context);
    // Depth first; stops when the visitor returns true.
    bool VisitHierarchy(bool includeInactive, ComponentVisitor visitor, void* context) const;
    const GameObject* ParentObject() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Sets which object the next Component constructor belongs to (AddComponent only).
class ComponentConstruction {
public:
    explicit ComponentConstruction(GameObject* owner);
    ~ComponentConstruction();
    ComponentConstruction(const ComponentConstruction&) = delete;
    ComponentConstruction& operator=(const ComponentConstruction&) = delete;
    static GameObject* Owner();

private:
    GameObject* previous_;
};

template <class T>
constexpr int ExecutionOrderOf() {
    return T::ExecutionOrder;
}

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "TTransform must be a Transform");
    auto* object = new GameObject(std::move(name));
    std::unique_ptr<TTransform> transform;
    {
        ComponentConstruction construction(object);
        transform = std::make_unique<TTransform>();
    }
    object->InitTransform(std::move(transform), ExecutionOrderOf<TTransform>(), parent);
    return object;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
    static_assert(!std::is_base_of_v<Transform, T>, "every object has its transform already");
    std::unique_ptr<T> component;
    {
        ComponentConstruction construction(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    Attach(std::move(component), ExecutionOrderOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get())) out.push_back(match);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(
        includeInactive,
        [](Component* c, void* context) {
            return (*static_cast<T**>(context) = dynamic_cast<T*>(c)) != nullptr;
        },
        &found);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    VisitHierarchy(
        includeInactive,
        [](Component* c, void* context) {
            if (auto* match = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(context)->push_back(match);
            return false;
        },
        &out);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (!includeInactive && !object->activeInHierarchy_) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T, class... Args>
T* Component::AddComponent(Args&&... args) {
    return gameObject_->AddComponent<T>(std::forward<Args>(args)...);
}
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine

#include "engine/objects/Transform.h"
