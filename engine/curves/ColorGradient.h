#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// Colour and alpha keys at times 0..1, as an editor's gradient field stores them.
struct ColorGradient {
    struct ColorKey {
        Engine::Color color;
        float time = 0.0f;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
        bool operator==(const AlphaKey&) const = default;
    };

    // White from 0 to 1, opaque from 0 to 1.
    std::vector<ColorKey> colorKeys{{Engine::Color::White(), 0.0f}, {Engine::Color::White(), 1.0f}};
    std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

    bool operator==(const ColorGradient&) const = default;
};

}  // namespace Engine
