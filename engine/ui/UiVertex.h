#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine::UI {

// A colour of 8 bits a channel, as interface vertices carry it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    static Color32 From(Engine::Color color);

    constexpr bool operator==(const Color32&) const = default;
};

// One vertex of an interface mesh.
struct UiVertex {
    Vector3 position;
    Color32 color;
    Vector4 uv0;
    Vector4 uv1;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};

    constexpr bool operator==(const UiVertex&) const = default;
};

}  // namespace Engine::UI
