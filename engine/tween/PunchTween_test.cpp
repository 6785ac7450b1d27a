/*
 * Drives a punch on a scale through the fixture's stepped time and checks its peak, its back swing
 * and its return to rest. The punches made by the helper read and write the fixture's own `scale`,
 * so a step shows up there at once. Elasticity is checked without stepping, by sampling offsets
 * from tweens built directly.
 */
#include "engine/tween/PunchTween.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/TweenTestFixture.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {
class PunchTweenTest : public TweenTestFixture {
protected:
    Vector3 scale = Vector3::One();

    Tween PunchScale(Vector3 strength, float duration, int vibrato, float elasticity) {
        return Tweens::Punch([this] { return scale; }, [this](Vector3 s) { scale = s; }, strength, duration,
                             vibrato, elasticity)
            .SetEase(Ease::Linear);
    }
};
}  // namespace

TEST_F(PunchTweenTest, SwingsOutToTheStrengthAndBackToRest) {
    // 10 swings per second over 0.2 s: two swings, the first peak an eighth of the way in.
    Tween punch = PunchScale({0.1f, 0.1f, 0.0f}, 0.2f, 10, 1.0f);
    Step(0.025f);
    EXPECT_NEAR(scale.x, 1.1f, 1e-5f);
    EXPECT_EQ(scale.z, 1.0f);
    float lowest = scale.x;
    // Seven more steps make 8 * 0.025 = 0.2 s, the full duration, so the last sample is the
    // completed value.
    for (int i = 0; i < 7; ++i) {
        Step(0.025f);
        lowest = std::min(lowest, scale.x);
    }
    EXPECT_LT(lowest, 0.97f);  // elastic: swings back past the start
    EXPECT_EQ(scale, Vector3::One());
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(PunchTweenTest, ElasticityLimitsTheBackSwingAndAKillRestoresTheStart) {
    PunchTween stiff([] { return Vector3::Zero(); }, [](Vector3) {}, {1, 1, 1}, 1.0f, 3, 0.0f);
    PunchTween loose([] { return Vector3::Zero(); }, [](Vector3) {}, {1, 1, 1}, 1.0f, 3, 0.5f);
    float stiffLowest = 0.0f;
    float looseLowest = 0.0f;
    // Samples t from 0.01 to 0.99. Both minima begin at 0, so a stiff result of exactly 0 means
    // that no sample went negative.
    for (int i = 1; i < 100; ++i) {
        stiffLowest = std::min(stiffLowest, stiff.OffsetAt(static_cast<float>(i) / 100.0f).x);
        looseLowest = std::min(looseLowest, loose.OffsetAt(static_cast<float>(i) / 100.0f).x);
    }
    EXPECT_EQ(stiffLowest, 0.0f);
    EXPECT_LT(looseLowest, -0.2f);
    EXPECT_GT(looseLowest, -0.5f);

    // A start other than one, so that a kill resetting the scale to a fixed one would fail.
    scale = {2, 2, 2};
    Tween punch = PunchScale({0.5f, 0.5f, 0.5f}, 1.0f, 2, 1.0f);
    Step(0.1f);
    EXPECT_NE(scale, Vector3(2, 2, 2));
    punch.Kill();
    EXPECT_EQ(scale, Vector3(2, 2, 2));
}

}  // namespace Engine
