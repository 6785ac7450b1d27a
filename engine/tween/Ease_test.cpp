/*
 * Checks the easing formulas through EaseValue, then the Easing wrapper that tweens hold. The
 * first part covers exact ends, hand-computed midpoints and the effect of the shape parameters;
 * the last covers how a standard shape, a curve and a free function are each evaluated. The cases
 * are pure calculations with no shared mutable state.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

namespace Engine {

namespace {
// Listed by hand, so a new ease is covered by the end-point test only once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
}  // namespace

// Exact comparison works because EaseValue returns the ends before it computes any shape. The
// formulas alone needn't hit them: the cosine in InSine at t = 1 isn't exactly 0 in float.
TEST(EaseTest, EveryShapeStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);  // outside the range clamps
        EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f);
        // NaN fails the t > 0 test and so counts as the start.
        EXPECT_EQ(EaseValue(ease, NAN), 0.0f);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In-out shapes are sampled at 0.25 or 0.75, since at 0.5 they all give one half and would
    // tell nothing apart. InOutBack at 0.25 evaluates the in shape at 0.5 with overshoot 1.70158 *
    // 1.525 = 2.5949: 0.25 * (3.5949 * 0.5 - 2.5949) = -0.19936, halved to -0.09968.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // Every in-out shape passes the middle at one half.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                      Ease::InOutElastic, Ease::InOutBounce}) {
        // The second half takes over at exactly 0.5 and starts from 1 - In(1), so this fails for a
        // family whose in shape doesn't end at 1.
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(EaseTest, ShapeParametersBendBackAndElastic) {
    // Overshoot 2: 1 + 3 (-0.5)^3 + 2 (-0.5)^2.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 2.0f, kDefaultElasticPeriod), 1.125f, 1e-6f);
    // 0.25 * (3 * 0.5 - 2) = -0.125; the out shape above is its mirror, 1 + 0.125.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 2.0f, kDefaultElasticPeriod), -0.125f, 1e-6f);
    // Overshoot 0 is a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.0f, kDefaultElasticPeriod), 0.125f, 1e-6f);
    // A larger amplitude swings further past the end.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f, 2.0f, 0.3f), EaseValue(Ease::OutElastic, 0.1f, 1.0f, 0.3f));
    // Bounce has no parameter.
    EXPECT_EQ(EaseValue(Ease::OutBounce, 0.6f, 0.5f, 0.3f), EaseValue(Ease::OutBounce, 0.6f));
}

TEST(EasingTest, DefaultIsOutQuadAndCurvesAndFunctionsServeAsEases) {
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing(Ease::OutBack, 2.0f).Evaluate(0.5f), 1.125f);

    // A curve is read over the span of its keys, whatever that span is.
    const Easing curve(AnimationCurve::Linear(2.0f, 0.0f, 4.0f, 10.0f));
    // The keys run from time 2 to 4, so progress 0.25 reads time 2.5, a quarter of the way from 0
    // to 10.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);

    const Easing custom(std::function<float(float)>([](float t) { return t * 3.0f; }));
    EXPECT_FLOAT_EQ(custom.Evaluate(0.5f), 1.5f);
    // Progress 7 becomes 1 and yields 3: only the input is clamped, so a function may return
    // values beyond 1.
    EXPECT_FLOAT_EQ(custom.Evaluate(7.0f), 3.0f);  // progress clamped before the function sees it
}

}  // namespace Engine
