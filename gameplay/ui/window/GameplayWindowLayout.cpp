/*
 * Reads the window's layout asset and repairs it, so that the code building the window can rely on
 * its heights, effect-group count and widget names. Load fetches the asset and passes a copy to
 * Validated, which goes through the heights, the group count, the widget list and the tables keyed
 * by card count. A bad value costs an error line and is replaced or dropped, while the rest of the
 * asset stays. WidgetSlot::Parse decides which widget names count as known, both for this check
 * and for the template that later builds the widgets.
 */
#include "gameplay/ui/window/GameplayWindowLayout.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/resources/Resources.h"

namespace UI::Windows::Gameplay {

namespace {

constexpr const char* kTag = "GameplayWindowLayout";
constexpr std::string_view kTargetPrefix = "TargetWidget_";

using GameSystem::RevovaZevuvi::ObjectType;

// Zero is a valid height. NaN and negative numbers fail the comparison; the finite test is there
// for positive infinity, which would pass it.
bool IsHeight(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

void CheckHeight(float& value, float fallback, std::string_view name) {
    if (IsHeight(value)) return;
    ::Common::AppLog::Error(fmt::format("Layout '{0}' holds {1} {2}; {3} is used", GameplayWindowLayout::ResourcePath,
                                        name, value, fallback),
                            kTag);
    value = fallback;
}

void CheckWidgets(std::vector<WidgetSlot>& widgets) {
    std::vector<WidgetSlot> kept;
    std::set<std::string> seen;
    for (WidgetSlot& slot : widgets) {
        const char* problem = nullptr;
        // The name is parsed first, so only known names enter the set. Of two equal names the
        // first is kept, and the kept slots stay in the asset's order, which is the build order.
        if (!WidgetSlot::Parse(slot.name))
            problem = "names no widget";
        else if (!seen.insert(slot.name).second)
            problem = "is repeated";
        if (problem == nullptr) {
            // Moving empties the slot, which is harmless here because the set holds its own copy
            // of the name. A rejected slot is not moved, so the error line can still print it.
            kept.push_back(std::move(slot));
            continue;
        }
        ::Common::AppLog::Error(fmt::format("Layout '{0}': the widget '{1}' {2}; it is left out",
                                            GameplayWindowLayout::ResourcePath, slot.name, problem),
                                kTag);
    }
    widgets = std::move(kept);
}

template <class Table>
void CheckTable(Table& table, std::string_view name) {
    Table kept;
    for (const auto& [count, value] : table) {
        if (count >= 1) {
            kept.insert_or_assign(count, value);
            continue;
        }
        ::Common::AppLog::Error(fmt::format("Layout '{0}': the {1} entry for {2} cards is dropped",
                                            GameplayWindowLayout::ResourcePath, name, count),
                                kTag);
    }
    table = std::move(kept);
}

}  // namespace

std::optional<WidgetSlot::Parsed> WidgetSlot::Parse(std::string_view name) {
    if (name.starts_with(kTargetPrefix)) {
        const auto type = Engine::TryParseEnum<ObjectType>(name.substr(kTargetPrefix.size()), false);
        // "TargetWidget_Dog" leaves "Dog" to look up. None is refused although it is an enum
        // value, because the template reads None as "not a target widget" and would build a target
        // without a card.
        if (!type || *type == ObjectType::None) return std::nullopt;
        return Parsed{Kind::Target, *type};
    }
    static constexpr std::pair<std::string_view, Kind> kNames[] = {
        {"HeartWidget", Kind::Heart}, {"MistakeWidget", Kind::Mistake},   {"HintWidget", Kind::Hint},
        {"LevelTimerWidget", Kind::Timer}, {"RocketWidget", Kind::Rocket}, {"FinderWidget", Kind::Finder},
    };
    for (const auto& [known, kind] : kNames)
        if (known == name) return Parsed{kind};
    return std::nullopt;
}

GameplayWindowLayout GameplayWindowLayout::Load() {
    const auto asset = Engine::Resources::Load<GameplayWindowLayout>(ResourcePath);
    if (asset == nullptr) {
        ::Common::AppLog::Error(
            fmt::format("Layout '{0}' could not be loaded; the bars are 0 high", ResourcePath), kTag);
        // These are the member defaults, returned without passing through Validated, so the empty
        // widget list gets no error line of its own.
        return {};
    }
    return Validated(*asset);
}

GameplayWindowLayout GameplayWindowLayout::Validated(GameplayWindowLayout layout) {
    // The bars fall together: heights of 300 and -1 give 0 and 0, not 300 and 0.
    if (!IsHeight(layout.topPanelHeight) || !IsHeight(layout.bottomPanelHeight)) {
        ::Common::AppLog::Error(fmt::format("Layout '{0}' holds bar heights {1} and {2}; the bars are 0 high",
                                            ResourcePath, layout.topPanelHeight, layout.bottomPanelHeight),
                                kTag);
        layout.topPanelHeight = 0.0f;
        layout.bottomPanelHeight = 0.0f;
    }
    CheckHeight(layout.defaultHeight, DefaultHeight, "defaultHeight");
    CheckHeight(layout.portraitHeight, PortraitHeight, "portraitHeight");
    CheckHeight(layout.landscapeHeight, LandscapeHeight, "landscapeHeight");
    using GameSystem::RevovaZevuvi::UI::BannerHeights;
    CheckHeight(layout.bannerPortraitHeight, BannerHeights::Portrait, "bannerPortraitHeight");
    CheckHeight(layout.bannerLandscapeHeight, BannerHeights::Landscape, "bannerLandscapeHeight");
    // Both ends are allowed, so 0 and 16 stay, while -1 and 17 become 3.
    if (layout.timerEffectGroupCount < 0 || layout.timerEffectGroupCount > MaxTimerEffectGroupCount) {
        ::Common::AppLog::Error(fmt::format("Layout '{0}' holds timerEffectGroupCount {1}; {2} is used",
                                            ResourcePath, layout.timerEffectGroupCount, TimerEffectGroupCount),
                                kTag);
        layout.timerEffectGroupCount = TimerEffectGroupCount;
    }
    CheckWidgets(layout.widgets);
    // An empty object reads as all defaults; without widgets the player would not see what to find.
    if (layout.widgets.empty())
        ::Common::AppLog::Error(
            fmt::format("Layout '{0}' lists no usable widget; the window is built without any", ResourcePath),
            kTag);
    CheckTable(layout.spacingData, "spacingData");
    CheckTable(layout.widgetTransforms, "widgetTransforms");
    return layout;
}

}  // namespace UI::Windows::Gameplay
