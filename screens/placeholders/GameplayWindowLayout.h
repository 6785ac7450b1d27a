#pragma once

#include <memory>
#include <string_view>

#include "engine/json/JsonObject.h"

namespace UI::Windows::Gameplay {

// The gameplay window's HUD bars, in canvas pixels: their heights are the margins the camera keeps
// the map clear of.
struct GameplayWindowLayout {
    static constexpr std::string_view ResourcePath = "UI/GameplayWindowLayout";

    float topPanelHeight = 0.0f;
    float bottomPanelHeight = 0.0f;

    // The asset; a missing or unreadable one, or a height that is negative or not a number, gives
    // bars of height 0 (the map may use the whole screen) after an error line.
    static GameplayWindowLayout Load();
};

ENGINE_JSON_OBJECT(GameplayWindowLayout, (topPanelHeight, "topPanelHeight"),
                   (bottomPanelHeight, "bottomPanelHeight"))

}  // namespace UI::Windows::Gameplay
