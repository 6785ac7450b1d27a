#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector4.h"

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

private:
    std::vector<std::pair<int, float>> floats_;
    std::vector<std::pair<int, Vector4>> vectors_;
};

}  // namespace Engine
