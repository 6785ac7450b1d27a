#include "tools/content_gen/settings/GameSettingsWriter.h"

#include <gtest/gtest.h>

namespace ContentGen {

TEST(GameSettingsWriterTest, CombosDriftWithinARangeAndHavePhrasesForEveryObjectType) {
    const auto settings = BuildGameSettings();
    EXPECT_LT(settings.ComboTextXOffsetRange().x, settings.ComboTextXOffsetRange().y);
    for (const auto& [type, name] : Engine::EnumMembers<GameSystem::RevovaZevuvi::ObjectType>()) {
        if (type == GameSystem::RevovaZevuvi::ObjectType::None) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(settings.ComboPetTextContents().contains(type));
        EXPECT_FALSE(settings.ComboPetTextContents().at(type).strings.empty());
    }
}

// Read over the zoom fraction, 0 closest to 1 widest.
TEST(GameSettingsWriterTest, ZoomCurvesKeepPinchesMovingAndGrowTapAreasWhenZoomedOut) {
    const auto settings = BuildGameSettings();
    float previousEdge = 0.0f;
    for (int step = 0; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10.0f;
        SCOPED_TRACE(t);
        // A pinch always moves the camera, and the zoom-out before a hint always takes some time.
        EXPECT_GT(settings.ZoomSpeedCurve().Evaluate(t), 0.0f);
        EXPECT_GT(settings.HintZoomSpeedCurve().Evaluate(t), 0.0f);
        const float edge = settings.SelectableItemEdgeCurve().Evaluate(t);
        EXPECT_GE(edge, previousEdge);
        previousEdge = edge;
    }
    EXPECT_GT(previousEdge, 0.0f) << "objects are easier to tap when zoomed out";
}

}  // namespace ContentGen
