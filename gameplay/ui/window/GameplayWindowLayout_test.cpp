/*
 * Feeds JSON texts through GameplayWindowLayout::Load and checks the resulting values together
 * with the error lines. LoadText is the shared path: it writes the asset, empties the log, loads
 * and clears the resource cache, so that each case stands alone. Two tests run tables of broken
 * layouts through it; the last one calls WidgetSlot::Parse directly.
 */
#include "gameplay/ui/window/GameplayWindowLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace UI::Windows::Gameplay {

namespace {

class GameplayWindowLayoutTest : public Engine::Testing::EngineTest {
protected:
    GameplayWindowLayout LoadText(const char* text) {
        const Engine::Testing::TemporaryAssets assets;
        // A null text writes nothing, which is how the missing-asset case is made.
        if (text != nullptr) {
            EXPECT_TRUE(assets.Write("UI/GameplayWindowLayout.json", text));
        }
        // Emptied just before the load, so a matching error line can only come from this text.
        log.Clear();
        GameplayWindowLayout layout = GameplayWindowLayout::Load();
        // Each case uses the same resource path, so a cached layout could otherwise answer for the
        // next text.
        Engine::Resources::ClearCache();
        return layout;
    }
};

TEST_F(GameplayWindowLayoutTest, ALayoutThatCannotServeGivesBarsOfHeightZeroWithAnErrorLine) {
    // Most of these make the asset unreadable, 1e60 because it exceeds the float range. The -1 is
    // readable and is caught by Validated, which also resets the good 200 beside it. Both routes
    // log the phrase checked below.
    const char* bad[] = {
        nullptr,  // no file
        "{",
        R"(["topPanelHeight", 300])",
        R"({"topPanelHeight": "300", "bottomPanelHeight": 200})",
        R"({"topPanelHeight": -1, "bottomPanelHeight": 200})",
        R"({"topPanelHeight": 300, "bottomPanelHeight": 1e60})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text != nullptr ? text : "no file");
        const GameplayWindowLayout layout = LoadText(text);
        EXPECT_EQ(layout.topPanelHeight, 0.0f);
        EXPECT_EQ(layout.bottomPanelHeight, 0.0f);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "the bars are 0 high"));
    }
}

TEST_F(GameplayWindowLayoutTest, EachBadValueFallsBackWithAnErrorLineAndTheRestIsKept) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Cases without a widget list also log that no widget is usable. That does not disturb them,
    // since the check only asks whether the expected fragment is there.
    const Case cases[] = {
        {R"({"defaultHeight": -67})", "defaultHeight -67; 67 is used"},
        {R"({"bannerLandscapeHeight": -1})", "bannerLandscapeHeight -1; 280 is used"},
        {R"({"timerEffectGroupCount": -1})", "timerEffectGroupCount -1; 3 is used"},
        {R"({"timerEffectGroupCount": 100})", "timerEffectGroupCount 100; 3 is used"},
        {R"({"widgets": [{"name": "HeartWidget"}, {"name": "TargetWidget_None"}]})", "'TargetWidget_None' names no widget"},
        {R"({"widgets": [{"name": "HeartWidget"}, {"name": "Banner"}]})", "'Banner' names no widget"},
        {R"({"widgets": [{"name": "HeartWidget"}, {"name": "HeartWidget"}]})", "'HeartWidget' is repeated"},
        {R"({"spacingData": {"keyData": [0, 2], "valueData": [{"x": 1}, {"x": 2}]}})", "spacingData entry for 0 cards"},
        {"{}", "lists no usable widget; the window is built without any"},
        {R"({"widgets": [{"name": "Banner"}]})", "lists no usable widget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const GameplayWindowLayout layout = LoadText(c.json);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.error));
        // The expectations fit every case: a bad value falls back to its default, and a field the
        // text leaves out has that default already.
        EXPECT_EQ(layout.defaultHeight, 67.0f);
        EXPECT_EQ(layout.bannerLandscapeHeight, 280.0f);
        EXPECT_EQ(layout.timerEffectGroupCount, 3);
        // Where any widget survives, it must be the single HeartWidget: the second entry was
        // unknown or a repeat.
        if (!layout.widgets.empty()) {
            EXPECT_EQ(layout.widgets.size(), 1u);
            EXPECT_EQ(layout.widgets[0].name, "HeartWidget");
        }
        EXPECT_FALSE(layout.spacingData.contains(0));
    }
}

TEST_F(GameplayWindowLayoutTest, WidgetNamesAreTheWidgetsObjectNames) {
    using Kind = WidgetSlot::Kind;
    EXPECT_EQ(WidgetSlot::Parse("TargetWidget_Dog")->targetType, GameSystem::RevovaZevuvi::ObjectType::Dog);
    EXPECT_EQ(WidgetSlot::Parse("TargetWidget_Dog")->kind, Kind::Target);
    EXPECT_EQ(WidgetSlot::Parse("LevelTimerWidget")->kind, Kind::Timer);
    EXPECT_EQ(WidgetSlot::Parse("FinderWidget")->kind, Kind::Finder);
    // A bare prefix names no type, and widget names are matched with their case.
    EXPECT_FALSE(WidgetSlot::Parse("TargetWidget_"));
    EXPECT_FALSE(WidgetSlot::Parse("heartwidget"));
}

}  // namespace

}  // namespace UI::Windows::Gameplay
