#include "engine/curves/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace Engine {

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
    // Overshoots by 10 % at 60 % of the time, flat tangents.
    const AnimationCurve curve{{0.0f, 0.0f}, {0.6f, 1.1f}, {1.0f, 1.0f}};
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.15f, 0.171875f}, {0.3f, 0.55f}, {0.6f, 1.1f},
        {0.8f, 1.05f}, {1.0f, 1.0f}, {5.0f, 1.0f},       {NAN, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(AnimationCurveTest, TangentsAreSlopesScaledByTheSpan) {
    // Rising out of the first key at slope 2 and into the second at slope -2 over a span of 2 s.
    const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, -2.0f, 0.0f}};
    // h10 = h11 magnitude 1/8 at the middle: 1/8 * 2 * 2 + 1/8 * 2 * 2.
    EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6f);

    // A line is reproduced exactly.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.9f), 19.5f, 1e-5f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheEarlierValue) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve steps{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_EQ(steps.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
    EXPECT_EQ(curve.AddKey({1.0f, 4.0f}), 0);
    EXPECT_EQ(curve.Evaluate(-3.0f), 4.0f);  // one key: its value everywhere
    EXPECT_EQ(curve.AddKey({0.0f, 2.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 3.0f}), 1);
    EXPECT_EQ(curve.AddKey({0.5f, 9.0f}), -1);  // that time is taken
    ASSERT_EQ(curve.Length(), 3u);
    EXPECT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);

    LogCapture capture;
    const AnimationCurve unordered{{1.0f, 1.0f}, {NAN, 7.0f}, {0.0f, 0.0f}};
    ASSERT_EQ(unordered.Length(), 2u);
    EXPECT_EQ(unordered.Keys()[0].time, 0.0f);
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "not a finite number"));
}

TEST(AnimationCurveTest, WrapModesReadOutsideTheKeys) {
    // From 1 at t=2 to 3 at t=4, a line; each mode sets both sides.
    struct Case {
        CurveWrapMode mode;
        float time;
        float expected;
    };
    const Case cases[] = {
        {CurveWrapMode::Clamp, 1.0f, 1.0f},     {CurveWrapMode::Clamp, 9.0f, 3.0f},
        {CurveWrapMode::Loop, 5.0f, 2.0f},      {CurveWrapMode::Loop, 1.5f, 2.5f},
        {CurveWrapMode::Loop, 4.0f, 3.0f},      {CurveWrapMode::Loop, 6.0f, 1.0f},
        {CurveWrapMode::PingPong, 5.0f, 2.0f},  {CurveWrapMode::PingPong, 7.0f, 2.0f},
        {CurveWrapMode::PingPong, 1.5f, 1.5f},  {CurveWrapMode::PingPong, 3.0f, 2.0f},
        {CurveWrapMode::PingPong, -1.0f, 2.0f}, {CurveWrapMode::Loop, NAN, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.mode) << " at " << c.time);
        AnimationCurve curve = AnimationCurve::Linear(2.0f, 1.0f, 4.0f, 3.0f);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
    }

    // The two sides are independent.
    AnimationCurve mixed = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    mixed.SetPostWrapMode(CurveWrapMode::Loop);
    EXPECT_EQ(mixed.Evaluate(-0.5f), 0.0f);
    EXPECT_NEAR(mixed.Evaluate(1.25f), 0.25f, 1e-6f);

    // A single key has no span to repeat.
    AnimationCurve single{{1.0f, 7.0f}};
    single.SetPostWrapMode(CurveWrapMode::Loop);
    EXPECT_EQ(single.Evaluate(5.0f), 7.0f);
}

}  // namespace Engine
