/*
 * Keeps a process-wide registry of named builders and runs them to make objects. Instantiate looks
 * the name up, runs the builder inside a build scope, and applies the activity, parent and
 * placement options before that scope closes. The other non-template overload only fills in the
 * options and forwards to it.
 */
#include "engine/objects/Templates.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/objects/Lifecycle.h"

namespace Engine {

namespace {
// The transparent std::less<> lets find take a string_view without making a std::string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool Templates::Contains(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

GameObject* Templates::Instantiate(std::string_view name, const InstantiateOptions& options) {
    const auto it = Registry().find(name);
    if (it == Registry().end()) throw std::out_of_range(fmt::format("Unknown template '{}'", name));
    const Builder builder = it->second;  // a builder may register templates itself
    GameObject* root = nullptr;
    {
        Lifecycle::BuildScope build;
        root = builder ? builder() : nullptr;
        if (root == nullptr) throw std::runtime_error(fmt::format("Template '{}' built no object", name));
        // This must happen while the build is open; once it closes, an active copy would already
        // be awake.
        if (!options.active) root->SetActive(false);
        Transform* transform = root->GetTransform();
        // The parent comes first because position and rotation are world values: they are
        // converted to local ones against the parent set at that moment.
        if (options.parent != nullptr) transform->SetParent(options.parent, options.worldPositionStays);
        if (options.position) transform->SetPosition(*options.position);
        if (options.rotation) transform->SetRotation(*options.rotation);
    }
    return root;
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    return Instantiate(name, options);
}

void Templates::Reset() {
    Registry().clear();
}

}  // namespace Engine
