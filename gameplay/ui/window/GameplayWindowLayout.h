#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/gameplay/ObjectType.h"
#include "engine/json/JsonObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorJson.h"
#include "gameplay/ui/intro/SpacingData.h"
#include "gameplay/ui/intro/WidgetTransform.h"
#include "gameplay/ui/panels/BannerHeights.h"

namespace UI::Windows::Gameplay {

// A colour in the asset, 0 to 1 per channel.
struct LayoutColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    Engine::Color ToColor() const { return {r, g, b, a}; }
};

ENGINE_JSON_OBJECT(LayoutColor, (r, "r"), (g, "g"), (b, "b"), (a, "a"))

// One HUD widget: its object's name ("HeartWidget", "TargetWidget_Zibbet", ...) and its anchored
// position in its area (the targets strip for target widgets, the widget area for the others).
struct WidgetSlot {
    enum class Kind { Target, Heart, Mistake, Hint, Timer, Rocket, Finder };
    struct Parsed {
        Kind kind;
        GameSystem::RevovaZevuvi::ObjectType targetType = GameSystem::RevovaZevuvi::ObjectType::None;
    };

    std::string name;
    Engine::Vector2 position{};

    // The widget the name stands for; empty for a name no widget has.
    static std::optional<Parsed> Parse(std::string_view name);
};

ENGINE_JSON_OBJECT(WidgetSlot, (name, "name"), (position, "position"))

// The gameplay window as the layout asset gives it, in canvas units: the HUD bars (their heights are
// the margins the camera keeps the map clear of), the widget area's lower offsets, the banner strip's
// heights, the widgets in build order, and the intro's card layout by number of cards.
struct GameplayWindowLayout {
    static constexpr std::string_view ResourcePath = "UI/GameplayWindowLayout";
    static constexpr float DefaultHeight = 67.0f;
    static constexpr float PortraitHeight = 192.0f;
    static constexpr float LandscapeHeight = 260.0f;
    static constexpr int32_t TimerEffectGroupCount = 3;
    // More effect groups than this would be a typo, not a design.
    static constexpr int32_t MaxTimerEffectGroupCount = 16;

    float topPanelHeight = 0.0f;
    float bottomPanelHeight = 0.0f;
    float defaultHeight = DefaultHeight;
    float portraitHeight = PortraitHeight;
    float landscapeHeight = LandscapeHeight;
    float bannerPortraitHeight = GameSystem::RevovaZevuvi::UI::BannerHeights::Portrait;
    float bannerLandscapeHeight = GameSystem::RevovaZevuvi::UI::BannerHeights::Landscape;
    LayoutColor foundColor{};
    int32_t timerEffectGroupCount = TimerEffectGroupCount;
    std::vector<WidgetSlot> widgets;
    Engine::Vector2 targetsPosition{};
    Engine::Vector2 settingsButtonPosition{};
    Engine::Vector2 levelTextPosition{};
    Engine::Vector2 introCellSize{200.0f, 200.0f};
    float endIconPositionY = 0.0f;
    GameSystem::RevovaZevuvi::UI::SpacingData spacingData;
    GameSystem::RevovaZevuvi::UI::WidgetTransform widgetTransforms;

    // The asset, checked. A missing or unreadable one gives bars of height 0 (the map may use the whole
    // screen), no widgets and the default heights, after an error line. Within a readable one, each bad
    // value is replaced with an error line: bar heights that are negative or not finite make both bars
    // 0; another height or the effect-group count out of range takes its default; a widget of an
    // unknown or repeated name is left out, and a layout left with no widget says so; a table entry
    // for fewer than one card is dropped. (Numbers beyond the float range already make the asset
    // unreadable.)
    static GameplayWindowLayout Load();
    static GameplayWindowLayout Validated(GameplayWindowLayout layout);
};

ENGINE_JSON_OBJECT(GameplayWindowLayout, (topPanelHeight, "topPanelHeight"),
                   (bottomPanelHeight, "bottomPanelHeight"), (defaultHeight, "defaultHeight"),
                   (portraitHeight, "portraitHeight"), (landscapeHeight, "landscapeHeight"),
                   (bannerPortraitHeight, "bannerPortraitHeight"),
                   (bannerLandscapeHeight, "bannerLandscapeHeight"), (foundColor, "foundColor"),
                   (timerEffectGroupCount, "timerEffectGroupCount"), (widgets, "widgets"),
                   (targetsPosition, "targetsPosition"), (settingsButtonPosition, "settingsButtonPosition"),
                   (levelTextPosition, "levelTextPosition"), (introCellSize, "introCellSize"),
                   (endIconPositionY, "endIconPositionY"), (spacingData, "spacingData"),
                   (widgetTransforms, "widgetTransforms"))

}  // namespace UI::Windows::Gameplay
