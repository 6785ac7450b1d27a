#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Vantor::UIFramework {

// The frame's template, built in code: a canvas (scaled from the reference resolution) with its camera,
// the panel layer with one container per PanelPriority (the paged menu's first, filled by its builder),
// the window layer with the popup para-layer and its darkening, the "GoldAnimContainer" and
// "HealthAnimContainer" objects, and the input blocker on top.
class UIFrameTemplate {
public:
    static constexpr std::string_view Name = "UIFrame";
    static constexpr Engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
    static constexpr float MatchWidthOrHeight = 0.5f;

    // Fills the paged menu's container (the panel container of priority MainMenuScroll) and returns the
    // transform its pages go under. Without one the container holds the pages itself.
    using MainMenuScrollBuilder = std::function<Engine::Transform*(Engine::Transform& container)>;

    static void Register();
    // Used by every frame built from then on (until the engine reset). The menu's screens set it, so that
    // the framework names none of their classes.
    static void SetMainMenuScrollBuilder(MainMenuScrollBuilder builder);
};

}  // namespace Vantor::UIFramework
