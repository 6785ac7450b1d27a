#pragma once

#include <array>
#include <string_view>

namespace Engine {

// The names of the object layers, read once from the asset "Settings/PhysicsLayers":
// {"layers": [{"index": 0, "name": "Default"}, {"index": 8, "name": "Selectable"}, ...]}.
// An asset that is missing or gives no usable layer is replaced by the built-in layers, with one
// error line: without them no tap would reach an object.
class PhysicsLayers {
public:
    static constexpr std::string_view kAssetPath = "Settings/PhysicsLayers";

    struct Layer {
        int index;
        std::string_view name;
    };
    // The layers the game's objects are put on; the shipped asset lists the same.
    static constexpr std::array<Layer, 4> kBuiltInLayers{
        {{0, "Default"}, {5, "UI"}, {8, "Selectable"}, {9, "Map"}}};

    // The layer with that name, or -1 with an error line (once per name until the reset).
    static int NameToLayer(std::string_view name);

    // Forgets the names and the unknown names reported; the next lookup reads the asset again. Part
    // of the physics reset.
    static void Reset();
};

}  // namespace Engine
