#pragma once

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// How many interface parts of each kind an object carries, kept by the object's slot, so that the ray
// walk reads a small table instead of casting every component of every object it passes. Each part
// counts itself in on construction and out on destruction (with the slot it counted in).
class UiKinds {
public:
    enum Kind : uint8_t { Rect, Canvas, Group, Graphic, Mask, MeshModifier, kKindCount };

    // Counts the part in; returns the slot to count it out with.
    static uint32_t Add(const GameObject& object, Kind kind);
    static void Remove(uint32_t slot, Kind kind);
    static bool Has(const GameObject& object, Kind kind);
};

}  // namespace Engine::UI
