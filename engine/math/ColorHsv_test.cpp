/*
 * Checks the HSV conversion against tables of known colours, first in both directions and then
 * from HSV values outside the usual range. Both tests loop over a local table and compare through
 * ExpectNear, which prints the case name and the colour it got. The first table has colours in
 * every sixth of the wheel, so each branch of both conversions runs.
 */
#include "engine/math/ColorHsv.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace Engine {

namespace {

// Gives failure messages all four channels, since a wrong hue usually shows in more than one of
// them.
std::string Describe(Color c) {
    std::ostringstream out;
    out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
    return out.str();
}

void ExpectNear(Color actual, Color expected, const char* what) {
    constexpr float kTolerance = 1e-6f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << what << ' ' << Describe(actual);
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << what << ' ' << Describe(actual);
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << what << ' ' << Describe(actual);
    // Alpha is compared exactly because ToRgb sets it to the constant 1 and does no arithmetic on
    // it.
    EXPECT_EQ(actual.a, expected.a) << what << ' ' << Describe(actual);
}

// Steel, worked through: the largest channel is 0.6 and chroma 0.4, so saturation is 2/3; blue
// leads, so the hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 3.5 / 6 = 7/12.
TEST(ColorHsvTest, KnownColoursConvertBothWays) {
    const struct {
        const char* name;
        Color rgb;
        ColorHsv hsv;
    } cases[] = {
        {"red", {1, 0, 0}, {0, 1, 1}},
        {"orange", {1, 0.5f, 0}, {1 / 12.0f, 1, 1}},
        {"yellow", {1, 1, 0}, {1 / 6.0f, 1, 1}},
        {"green", {0, 1, 0}, {1 / 3.0f, 1, 1}},
        {"cyan", {0, 1, 1}, {0.5f, 1, 1}},
        {"blue", {0, 0, 1}, {2 / 3.0f, 1, 1}},
        {"magenta", {1, 0, 1}, {5 / 6.0f, 1, 1}},
        {"rose", {1, 0, 0.5f}, {11 / 12.0f, 1, 1}},
        // One off-centre hue in each sixth of the wheel.
        {"scarlet", {1, 0.2f, 0}, {0.2f / 6, 1, 1}},
        {"lime", {0.8f, 1, 0}, {1.2f / 6, 1, 1}},
        {"spring green", {0, 1, 0.4f}, {2.4f / 6, 1, 1}},
        {"azure", {0, 0.4f, 1}, {3.6f / 6, 1, 1}},
        {"violet", {0.4f, 0, 1}, {4.4f / 6, 1, 1}},
        {"crimson", {1, 0, 0.4f}, {5.6f / 6, 1, 1}},
        {"steel", {0.2f, 0.4f, 0.6f}, {7 / 12.0f, 2 / 3.0f, 0.6f}},
        {"dark olive", {0.3f, 0.3f, 0.1f}, {1 / 6.0f, 2 / 3.0f, 0.3f}},
        {"grey", {0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {"white", {1, 1, 1}, {0, 0, 1}},
        {"black", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // An alpha other than 1 shows that FromRgb ignores it; the expected colours below are
        // opaque.
        const ColorHsv hsv = ColorHsv::FromRgb(c.rgb.WithAlpha(0.25f));
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-6f) << c.name;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-6f) << c.name;
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-6f) << c.name;
        // Converting the table's own HSV tests ToRgb alone; the next line tests the full round
        // trip, which could hide two errors that cancel out.
        ExpectNear(c.hsv.ToRgb(), c.rgb, c.name);
        ExpectNear(hsv.ToRgb(), c.rgb, c.name);
    }
}

// Hue -0.25 wraps to 0.75, which is 4.5 sixths: sector 4 with a rising value of 0.5, hence (0.5,
// 0, 1). Saturation 1.5 makes the low value 1 - 1.5 = -0.5, and ToRgb leaves it unclamped.
TEST(ColorHsvTest, OutOfRangeHsvStillGivesAColour) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        ColorHsv hsv;
        Color rgb;
    } cases[] = {
        {"hue past one wraps", {1.25f, 1, 1}, {0.5f, 1, 0}},
        {"negative hue wraps", {-0.25f, 1, 1}, {0.5f, 0, 1}},
        {"tiny negative hue is red", {-1e-9f, 1, 1}, {1, 0, 0}},
        {"hue not a number is red", {nan, 1, 1}, {1, 0, 0}},
        {"infinite hue is red", {infinity, 1, 1}, {1, 0, 0}},
        {"saturation above one overshoots", {0, 1.5f, 1}, {1, -0.5f, -0.5f}},
        {"negative saturation brightens", {0, -0.5f, 0.5f}, {0.5f, 0.75f, 0.75f}},
    };
    for (const auto& c : cases) ExpectNear(c.hsv.ToRgb(), c.rgb, c.name);
}

}  // namespace

}  // namespace Engine
