#pragma once

#include <string_view>

namespace Engine {

// The names of the object layers, read once from the asset "Settings/PhysicsLayers":
// {"layers": [{"index": 0, "name": "Default"}, {"index": 8, "name": "Selectable"}, ...]}.
class PhysicsLayers {
public:
    static constexpr std::string_view kAssetPath = "Settings/PhysicsLayers";

    // The layer with that name, or -1 with an error line.
    static int NameToLayer(std::string_view name);

    // Forgets the names; the next lookup reads the asset again. Part of the physics reset.
    static void Reset();
};

}  // namespace Engine
