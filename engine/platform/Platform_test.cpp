/*
 * Checks the two parts of Platform that do more than return a fact: the dpi fallback and the
 * screen size change with its notice. Each test steers the simulated device and reads the result
 * back through the public queries.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using PlatformTest = Testing::EngineTest;

TEST_F(PlatformTest, EffectiveDpiFallsBackWhenTheDeviceReportsNone) {
    const struct {
        float reported;
        // 0.5 shows that a tiny positive dpi is kept.
        float effective;
    } cases[] = {{420.0f, 420.0f}, {0.5f, 0.5f}, {0.0f, 160.0f}, {-96.0f, 160.0f}, {NAN, 160.0f}};
    for (const auto& c : cases) {
        Platform::Device().screenDpi = c.reported;
        EXPECT_FLOAT_EQ(Platform::EffectiveDpi(), c.effective) << c.reported;
    }
}

TEST_F(PlatformTest, SetScreenSizeRaisesItsNoticeAndRefusesSizesBelowOnePixel) {
    // Declared before the subscription, so it outlives the handler's reference to it.
    std::vector<std::pair<int, int>> raised;
    Subscription subscription =
        Platform::ScreenSizeChanged().Subscribe([&raised](int w, int h) { raised.emplace_back(w, h); });
    Platform::SetScreenSize(1280, 720);
    Platform::SetScreenSize(1280, 720);  // unchanged: no notice
    Platform::SetScreenSize(0, 720);
    Platform::SetScreenSize(1280, -5);
    // Four calls leave one entry: the repeat and both refused sizes raise nothing.
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{1280, 720}}));
    EXPECT_EQ(Platform::ScreenWidth(), 1280);
    EXPECT_EQ(Platform::ScreenHeight(), 720);
    EXPECT_TRUE(log.Contains("Screen size 0x720 is invalid"));
}

}  // namespace
}  // namespace Engine
