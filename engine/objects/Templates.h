#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class GameObject;
class Transform;

struct InstantiateOptions {
    Transform* parent = nullptr;
    // Keep the template's world values under the parent instead of its local values.
    bool worldPositionStays = false;
    std::optional<Vector3> position;     // world position
    std::optional<Quaternion> rotation;  // world rotation
    bool active = true;                  // false: the copy is made inactive, so no Awake runs yet
};

// Templates are named builder functions (there is no editor): a builder creates a root object with its
// children and components, sets their references, and returns the root. Instantiate runs the builder
// as one build, so every Awake of the copy runs after the whole copy exists, by execution order.
class Templates {
public:
    using Builder = std::function<GameObject*()>;

    // Replaces an earlier template of the same name.
    static void Register(std::string name, Builder builder);
    static bool Contains(std::string_view name);

    // Throws std::out_of_range for an unknown name and std::runtime_error when the builder returns null.
    static GameObject* Instantiate(std::string_view name, const InstantiateOptions& options = {});
    static GameObject* Instantiate(std::string_view name, Transform* parent);
    // The root's component T (null when it has none).
    template <class T>
    static T* Instantiate(std::string_view name, const InstantiateOptions& options = {});

    static void Reset();
};

}  // namespace Engine

#include "engine/objects/GameObject.h"

template <class T>
T* Engine::Templates::Instantiate(std::string_view name, const InstantiateOptions& options) {
    return Instantiate(name, options)->GetComponent<T>();
}
