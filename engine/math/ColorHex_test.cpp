#include "engine/math/ColorHex.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

struct HexCase {
    Color color;
    const char* hex;
};

TEST(ColorHexTest, ChannelsRoundHalfToEvenAndClamp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const HexCase cases[] = {
        {Color(0.0f, 0.0f, 0.0f), "000000"},
        {Color(1.0f, 1.0f, 1.0f), "FFFFFF"},
        // 0.5 x 255 = 127.5 goes to the even 128; 1.5 / 255 x 255 = 1.5 to 2; 2.5 / 255 to 2.
        {Color(0.5f, 1.5f / 255.0f, 2.5f / 255.0f), "800202"},
        // Just off the halves: ordinary rounding.
        {Color(127.4f / 255.0f, 127.6f / 255.0f, 254.49f / 255.0f), "7F80FE"},
        // Out of range, infinite and not a number clamp.
        {Color(-0.2f, 1.7f, nan), "00FF00"},
        {Color(inf, -inf, 0.2f), "FF0033"},
        // Upper-case digits; alpha plays no part.
        {Color(171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 0.0f), "ABCDEF"},
    };
    for (const HexCase& c : cases) {
        EXPECT_EQ(ColorToHexRgb(c.color), c.hex) << c.color.r << " " << c.color.g << " " << c.color.b;
    }
}

TEST(ColorHexTest, RgbaAppendsAlphaAsAFourthChannelUnderTheSameRules) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const HexCase cases[] = {
        {Color(1.0f, 0.5f, 0.0f, 1.0f), "FF8000FF"},
        {Color(171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 0.0f), "ABCDEF00"},
        // Alpha rounds half to even and clamps like the others.
        {Color(0.0f, 0.0f, 0.0f, 0.5f), "00000080"},
        {Color(0.0f, 0.0f, 0.0f, 2.5f / 255.0f), "00000002"},
        {Color(0.2f, 0.4f, 0.6f, -1.0f), "33669900"},
        {Color(0.2f, 0.4f, 0.6f, nan), "33669900"},
        {Color(0.2f, 0.4f, 0.6f, 7.0f), "336699FF"},
    };
    for (const HexCase& c : cases) EXPECT_EQ(ColorToHexRgba(c.color), c.hex) << c.color.a;
}

}  // namespace
}  // namespace Engine
