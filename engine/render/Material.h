#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

// The shader inputs of one renderer: float and vector properties by MaterialProperty::Id. Headless:
// nothing reads them but the game's own state and tests. Floats and vectors are kept apart, so one id
// can hold one of each.
class Material {
public:
    // 0 (zero) for a property never set.
    float GetFloat(int propertyId) const;
    void SetFloat(int propertyId, float value);
    Vector4 GetVector(int propertyId) const;
    void SetVector(int propertyId, Vector4 value);

    // The main colour (white until set) and the main texture (null until set).
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

private:
    Engine::Color color_ = Engine::Color::White();
    std::shared_ptr<Texture> mainTexture_;
    std::vector<std::pair<int, float>> floats_;
    std::vector<std::pair<int, Vector4>> vectors_;
};

}  // namespace Engine
