#include "tools/content_gen/settings/GameSettingsWriter.h"

#include <gtest/gtest.h>

namespace ContentGen {

TEST(GameSettingsWriterTest, CombosDriftWithinARangeAndHavePhrasesForEveryObjectTypeButDog) {
    using GameSystem::RevovaZevuvi::ObjectType;
    const auto settings = BuildGameSettings();
    const Engine::Vector2 range = settings.ComboTextXOffsetRange();
    EXPECT_LT(range.x, range.y);
    // A text drifting left tilts one way, one drifting right the other, and one that stays stands upright.
    const auto& tilt = settings.ComboTextRotationCurve();
    EXPECT_GT(tilt.Evaluate(0.0f), 0.0f);
    EXPECT_LT(tilt.Evaluate(1.0f), 0.0f);
    EXPECT_NEAR(tilt.Evaluate((0.0f - range.x) / (range.y - range.x)), 0.0f, 1e-4f);
    for (const auto& [type, name] : Engine::EnumMembers<ObjectType>()) {
        if (type == ObjectType::None) continue;
        SCOPED_TRACE(name);
        // Dog's finds fall back to "Amazing!".
        if (type == ObjectType::Dog) {
            EXPECT_FALSE(settings.ComboPetTextContents().contains(type));
            continue;
        }
        ASSERT_TRUE(settings.ComboPetTextContents().contains(type));
        EXPECT_FALSE(settings.ComboPetTextContents().at(type).strings.empty());
    }
}

// The tool stands beside its object, above its centre, the two sides mirrored.
TEST(GameSettingsWriterTest, TheFindersToolStandsBesideItsObjectOnEitherSide) {
    const auto settings = BuildGameSettings();
    const Engine::Vector3 left = settings.FinderLeftOffset();
    const Engine::Vector3 right = settings.FinderRightOffset();
    EXPECT_LT(left.x, 0.0f);
    EXPECT_EQ(right.x, -left.x);
    EXPECT_EQ(right.y, left.y);
    EXPECT_GE(left.y, 0.0f);
    EXPECT_EQ(left.z, 0.0f);
    EXPECT_EQ(right.z, 0.0f);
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

// Support tells the two kinds of player apart by the mail's last line alone.
TEST(GameSettingsWriterTest, TheSupportMailHasAnAddressAndTwoDistinctEightCharacterCodes) {
    const auto settings = BuildGameSettings();
    EXPECT_NE(settings.SupportMailAddress().find('@'), std::string::npos);
    EXPECT_EQ(settings.PurchaserCode().size(), 8u);
    EXPECT_EQ(settings.NonPurchaserCode().size(), 8u);
    EXPECT_NE(settings.PurchaserCode(), settings.NonPurchaserCode());
}

}  // namespace ContentGen
