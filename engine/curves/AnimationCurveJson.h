#pragma once

// The JSON form of a curve, as data assets hold it:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
//    "preWrapMode": 0, "postWrapMode": 0}
// An infinite tangent (a step) is written as the text "Infinity" or "-Infinity", since JSON numbers
// cannot hold it. Reading: a missing member keeps its default (no keys, Clamp); a member of the wrong
// kind, a number outside the float range or a NaN raises std::invalid_argument or std::out_of_range.

#include "engine/curves/AnimationCurve.h"
#include "engine/json/JsonConverters.h"

namespace Engine {

ENGINE_DECLARE_JSON_CONVERTERS(Keyframe)
ENGINE_DECLARE_JSON_CONVERTERS(AnimationCurve)

}  // namespace Engine
