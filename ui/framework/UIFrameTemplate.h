#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace Vantor::UIFramework {

// The frame's template, built in code: a canvas (scaled from the reference resolution) with its camera,
// the panel layer with one container per PanelPriority, the window layer with the popup para-layer and
// its darkening, the "GoldAnimContainer" and "HealthAnimContainer" objects, and the input blocker on top.
class UIFrameTemplate {
public:
    static constexpr std::string_view Name = "UIFrame";
    static constexpr Engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
    static constexpr float MatchWidthOrHeight = 0.5f;

    static void Register();
};

}  // namespace Vantor::UIFramework
