/*
 * Checks the canvas size, the portrait test and the point conversions against device screen sizes
 * set by the test. Each case sends one point from canvas to viewport to world and back, so an
 * error in either direction shows up.
 */
#include "gameplay/standins/UIFrameHelper.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"

namespace UI {

namespace {

class UIFrameHelperTest : public Engine::Testing::EngineTest {};

TEST_F(UIFrameHelperTest, TheCanvasCoversTheScreenAndItsPointsMapToTheViewportBothWays) {
    struct Case {
        int width;
        int height;
        bool portrait;
    };
    // The square case pins the tie: equal sides must not count as portrait.
    for (const Case& c : {Case{1080, 2400, true}, Case{2400, 1080, false}, Case{1000, 1000, false}}) {
        SCOPED_TRACE(c.width);
        Engine::Platform::Device().screenWidth = c.width;
        Engine::Platform::Device().screenHeight = c.height;
        EXPECT_EQ(UIFrameHelper::GetUIFrameCanvasWidth(), static_cast<float>(c.width));
        EXPECT_EQ(UIFrameHelper::GetUIFrameCanvasHeight(), static_cast<float>(c.height));
        EXPECT_EQ(UIFrameHelper::IsPortraitMode(), c.portrait);

        // For 1080 by 2400 the point is (270, 1800), which gives (0.25, 0.75); the world point is
        // then (270, 1800, 0).
        const Engine::Vector2 viewport =
            UIFrameHelper::CanvasPointToViewportPoint(c.width / 4.0f, c.height * 0.75f);
        EXPECT_FLOAT_EQ(viewport.x, 0.25f);
        EXPECT_FLOAT_EQ(viewport.y, 0.75f);
        const Engine::Vector3 world = UIFrameHelper::ViewportToWorldPoint(viewport.x, viewport.y);
        EXPECT_EQ(world.z, UIFrameHelper::CanvasWorldZ);
        const Engine::Vector3 back = UIFrameHelper::WorldToViewportPoint(world);
        EXPECT_FLOAT_EQ(back.x, 0.25f);
        EXPECT_FLOAT_EQ(back.y, 0.75f);
    }
}

}  // namespace

}  // namespace UI
