#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonConverters.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumMacro.h"

namespace Engine {

ENGINE_ENUM(TextureWrapMode, uint8_t, (Repeat, 0), (Clamp, 1), (Mirror, 2), (MirrorOnce, 3))

// A texture's import facts, as far as the interface needs them headless: its size, how it wraps, and,
// when it is readable by the CPU, the alpha of each pixel (rows bottom to top) for hit tests.
class Texture {
public:
    std::string name;
    int width = 0;
    int height = 0;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    bool isReadable = false;
    bool crunched = false;  // crunch-compressed: its pixels cannot be read back
    // The separate alpha texture of a colour texture compressed without alpha, or null.
    std::shared_ptr<Texture> alphaTexture;
    std::vector<uint8_t> alphas;  // width × height when readable, else empty

    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    // The alpha (0..1) at (u, v) in 0..1 of the texture, bilinear between the four nearest pixel centres
    // and clamped at the edges. Throws std::runtime_error when the pixels cannot be read.
    float GetPixelBilinearAlpha(float u, float v) const;
    // Empty when usable, else what is wrong (alphas of the wrong length).
    std::string ContentFault() const;
};

// {"name", "width", "height", "wrapMode", "isReadable", "crunched", "alphaTexture", "alphas"}; every
// member optional.
ENGINE_DECLARE_JSON_CONVERTERS(Texture)

}  // namespace Engine
