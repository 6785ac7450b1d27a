#pragma once

#include <string>

#include "engine/curves/ColorGradient.h"
#include "engine/json/JsonConverters.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace UI::Common {

// An image's stored fields under their saved names ("m_Sprite", ..., "m_PixelsPerUnitMultiplier";
// the older "m_Frame" is read as the sprite when "m_Sprite" is absent). References are resource paths
// (empty: none); enums are their numbers. Every member is optional and takes the new component's
// default.
struct AdvancedImageRecord {
    std::string sprite;
    std::string mesh;
    std::string meshTexture;
    Engine::Vector3 meshAngles;
    bool discardBackFaces = false;
    int sourceType = 0;
    int type = 0;
    int mirrorMode = 0;
    bool preserveAspect = false;
    bool fillCenter = true;
    int fillMethod = 4;
    int slicedFillMethod = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool cutFromCenterFirst = false;
    bool useSpriteMesh = false;
    int gradientType = 0;
    Engine::ColorGradient gradient;
    Engine::Color firstColor = Engine::Color::White();
    Engine::Color secondColor = Engine::Color::White();
    bool flipGradient = false;
    bool scaleSpriteSize = false;
    Engine::Vector2 pixelsPerUnitMultiplier{1.0f, 1.0f};
};

ENGINE_DECLARE_JSON_CONVERTERS(AdvancedImageRecord)

}  // namespace UI::Common
