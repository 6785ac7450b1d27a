#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using PlatformTest = Testing::EngineTest;

TEST_F(PlatformTest, EffectiveDpiFallsBackWhenTheDeviceReportsNone) {
    const struct {
        float reported;
        float effective;
    } cases[] = {{420.0f, 420.0f}, {0.5f, 0.5f}, {0.0f, 160.0f}, {-96.0f, 160.0f}, {NAN, 160.0f}};
    for (const auto& c : cases) {
        Platform::Device().screenDpi = c.reported;
        EXPECT_FLOAT_EQ(Platform::EffectiveDpi(), c.effective) << c.reported;
    }
}

}  // namespace
}  // namespace Engine
