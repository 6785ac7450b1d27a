#pragma once

// The JSON form of points, offsets and rectangles: {"x": 1, "y": 2}, {"x": 1, "y": 2, "z": 3}, the same with
// "w", and
// {"x": 0, "y": 0, "width": 4, "height": 2}. Reading: a missing coordinate is 0; a non-object, a coordinate
// that is not a number or one outside the float range raises std::invalid_argument or std::out_of_range.

#include "engine/json/JsonConverters.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

ENGINE_DECLARE_JSON_CONVERTERS(Vector2)
ENGINE_DECLARE_JSON_CONVERTERS(Vector3)
ENGINE_DECLARE_JSON_CONVERTERS(Vector4)
ENGINE_DECLARE_JSON_CONVERTERS(Rect)

}  // namespace Engine
