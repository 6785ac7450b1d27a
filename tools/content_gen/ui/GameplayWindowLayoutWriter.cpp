/*
 * Assembles the gameplay window's layout from fixed numbers and three tables built by helpers: the
 * widget slots, the card spacing and the icon transforms. The slots are an ordered list with the
 * targets ahead of the HUD widgets. The two card tables are keyed by the number of cards, and both
 * have to cover the counts 1 to 6.
 */
#include "tools/content_gen/ui/GameplayWindowLayoutWriter.h"

#include <string>
#include <vector>

#include "core/data/gameplay/ObjectType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumMacro.h"

namespace ContentGen {

namespace {

using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::UI::SpacingData;
using GameSystem::RevovaZevuvi::UI::TransformData;
using GameSystem::RevovaZevuvi::UI::WidgetTransform;
using UI::Windows::Gameplay::WidgetSlot;

// The six targets side by side in the strip, then the HUD widgets around the map.
std::vector<WidgetSlot> Widgets() {
    std::vector<WidgetSlot> widgets;
    const ObjectType targets[] = {ObjectType::Zibbet, ObjectType::Cat,  ObjectType::Frog,
                                  ObjectType::Rabbit, ObjectType::Duck, ObjectType::Dog};
    // Six slots 160 apart span 800 units, so a start at -400 centres the row on zero: -400, -240,
    // -80, 80, 240, 400. Another number of targets needs another start or step.
    float x = -400.0f;
    for (const ObjectType type : targets) {
        // The name is built from the enumerator's text, as in "TargetWidget_Cat", so renaming an
        // ObjectType member renames its slot too.
        widgets.push_back({.name = "TargetWidget_" + Engine::ToString(type), .position = {x, 0.0f}});
        x += 160.0f;
    }
    // The HUD widgets share the columns -400, 0 and 400, one row at 820 and the other at -800.
    widgets.push_back({.name = "HeartWidget", .position = {-400.0f, 820.0f}});
    widgets.push_back({.name = "MistakeWidget", .position = {0.0f, 820.0f}});
    widgets.push_back({.name = "HintWidget", .position = {400.0f, -800.0f}});
    widgets.push_back({.name = "LevelTimerWidget", .position = {400.0f, 820.0f}});
    widgets.push_back({.name = "RocketWidget", .position = {-400.0f, -800.0f}});
    widgets.push_back({.name = "FinderWidget", .position = {0.0f, -800.0f}});
    return widgets;
}

// Fewer cards stand wider apart and show larger icons.
SpacingData Spacing() {
    SpacingData spacing;
    // A lone card has no neighbour to keep away from, so its gap is zero.
    spacing.insert_or_assign(1, Engine::Vector2{0.0f, 0.0f});
    spacing.insert_or_assign(2, Engine::Vector2{80.0f, 0.0f});
    spacing.insert_or_assign(3, Engine::Vector2{64.0f, 0.0f});
    // From four cards on there is a vertical gap as well.
    spacing.insert_or_assign(4, Engine::Vector2{48.0f, 64.0f});
    spacing.insert_or_assign(5, Engine::Vector2{40.0f, 64.0f});
    spacing.insert_or_assign(6, Engine::Vector2{32.0f, 64.0f});
    return spacing;
}

// Offsets and scales the icon by card count, from 32 units and 1.5 times the size for one card
// down to 8 units and 0.75 for six. The z scale stays 1.
WidgetTransform IconTransforms() {
    WidgetTransform transforms;
    transforms.insert_or_assign(1, TransformData{.position = {0.0f, 32.0f, 0.0f}, .scale = {1.5f, 1.5f, 1.0f}});
    transforms.insert_or_assign(2, TransformData{.position = {0.0f, 24.0f, 0.0f}, .scale = {1.25f, 1.25f, 1.0f}});
    transforms.insert_or_assign(3, TransformData{.position = {0.0f, 16.0f, 0.0f}, .scale = {1.0f, 1.0f, 1.0f}});
    transforms.insert_or_assign(4, TransformData{.position = {0.0f, 16.0f, 0.0f}, .scale = {1.0f, 1.0f, 1.0f}});
    transforms.insert_or_assign(5, TransformData{.position = {0.0f, 8.0f, 0.0f}, .scale = {0.875f, 0.875f, 1.0f}});
    transforms.insert_or_assign(6, TransformData{.position = {0.0f, 8.0f, 0.0f}, .scale = {0.75f, 0.75f, 1.0f}});
    return transforms;
}

}  // namespace

UI::Windows::Gameplay::GameplayWindowLayout BuildGameplayWindowLayout() {
    return {
        .topPanelHeight = 300.0f,
        .bottomPanelHeight = 200.0f,
        .defaultHeight = 67.0f,
        .portraitHeight = 192.0f,
        .landscapeHeight = 260.0f,
        .bannerPortraitHeight = 220.0f,
        .bannerLandscapeHeight = 280.0f,
        .foundColor = {.r = 0.25f, .g = 0.75f, .b = 0.25f, .a = 1.0f},
        .timerEffectGroupCount = 3,
        .widgets = Widgets(),
        .targetsPosition = {0.0f, -460.0f},
        .settingsButtonPosition = {-96.0f, -150.0f},
        .levelTextPosition = {0.0f, -150.0f},
        .introCellSize = {240.0f, 280.0f},
        .endIconPositionY = 0.0f,
        .spacingData = Spacing(),
        .widgetTransforms = IconTransforms(),
    };
}

}  // namespace ContentGen
