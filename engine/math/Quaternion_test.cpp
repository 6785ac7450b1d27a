/*
 * Pins down the rotation conventions: the order of the Euler axes, the sense of a turn and the
 * range of angles read back. Angles and turned vectors are compared by distance through Near, and
 * whole rotations with Quaternion::Approximately, which ignores the sign of the quaternion. The
 * last test covers the scalar helpers that the maths types build on.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Engine {
namespace {

// Compares plain numbers, so an angle read back as 359.9999 would not match an expected 0.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() < tolerance;
}

TEST(QuaternionTest, EulerRoundTripsInto0To360) {
    const Vector3 cases[] = {{0, 0, 0},    {0, 0, 90},    {0, 0, -90},  {30, 45, 60},
                             {10, 200, 5}, {-20, 0, 370}, {80, 10, 350}};
    // Only the angles outside [0, 360) change: -90 to 270, -20 to 340 and 370 to 10. Every x here
    // lies within 90 degrees of level, where the angles read back are unique.
    const Vector3 expected[] = {{0, 0, 0},    {0, 0, 90},   {0, 0, 270},  {30, 45, 60},
                                {10, 200, 5}, {340, 0, 10}, {80, 10, 350}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Vector3 back = Quaternion::Euler(cases[i]).EulerAngles();
        EXPECT_TRUE(Near(back, expected[i]))
            << "case " << i << ": " << back.x << "," << back.y << "," << back.z;
        // Checks the rotation itself too, not just the numbers that describe it.
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(back), Quaternion::Euler(cases[i])));
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    // x by 90 takes forward to down; then y by 90 leaves down alone.
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Down()));
    // Right: x leaves it, y by 90 takes it to back.
    EXPECT_TRUE(Near(q * Vector3::Right(), Vector3::Back()));
    // A positive turn about z takes right to up; AngleAxis about forward must agree with Euler on
    // this.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Right(), Vector3::Up()));
}

TEST(QuaternionTest, StraightUpOrDownStillRoundTrips) {
    for (const float x : {90.0f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(x, 30, 40);
        // At x = 90 or -90 the y and z angles come back merged, so compare rotations and not
        // angles.
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(q.EulerAngles()), q)) << x;
    }
}

TEST(QuaternionTest, InverseAngleAndSlerp) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Quaternion::Approximately(q * q.Inverse(), Quaternion::Identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 90)), 90.0f, 1e-3f);
    // The two ends are 90 degrees apart about one axis, so halfway must be 45 degrees about that
    // same axis.
    const Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.EulerAngles().z, 45.0f, 1e-3f);
}

TEST(MathTest, ApproximatelyIsRelativeAndHasAFloorNearZero) {
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.0f + 5e-6f));
    // The tolerance grows with the values: at 1e6 it is about 1, so a gap of 0.5 passes and 2 does
    // not.
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Math::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Math::Approximately(0.0f, Math::Epsilon * 7));
    EXPECT_FALSE(Math::Approximately(0.0f, Math::Epsilon * 9));
    // Near zero only the tiny floor helps, so even 1e-30 counts as different from 0.
    EXPECT_FALSE(Math::Approximately(0.0f, 1e-30f));
    // Equal ends would mean dividing by zero; InverseLerp answers 0 instead.
    EXPECT_EQ(Math::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(Math::Repeat360(-90), 270.0f);
}

}  // namespace
}  // namespace Engine
