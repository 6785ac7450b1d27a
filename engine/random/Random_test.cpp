/*
 * Tests Random in two ways: scripted unit values pin down exact results, and long seeded runs
 * check bounds and distribution. The generator is shared by the whole process, so the fixture
 * re-seeds it before each test, which also empties the script queue and zeroes the draw count. The
 * seeds are fixed, so the statistical checks see the same numbers on each run.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Resettables.h"

namespace Engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(1234); }
};

TEST_F(RandomTest, IntegerRangeExcludesTheTopAndDegenerateRangesGiveMin) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    EXPECT_EQ(Random::DrawCount(), 0u);  // degenerate ranges draw nothing

    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[Random::Range(-2, 4)];
    EXPECT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 3);
    // 6000 draws over six values average 1000 each; 150 is about five standard deviations.
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 150) << value;

    for (int i = 0; i < 1000; ++i) {
        // The span of 4294967295 does not fit a signed int, so this covers the 64-bit subtraction.
        const int value = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(value, INT32_MAX);
    }
}

TEST_F(RandomTest, FloatRangeAndValueIncludeBothEnds) {
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    // One value is used by each of the four ranges below: 0 gives the first argument and 1 the
    // second, whichever is larger.
    Random::ScriptValues({0.0f, 1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Random::Range(-1.5f, 7.25f), -1.5f);
    EXPECT_EQ(Random::Range(-1.5f, 7.25f), 7.25f);
    EXPECT_EQ(Random::Range(5.0f, 1.0f), 1.0f);  // reversed bounds stay inside
    EXPECT_EQ(Random::Range(5.0f, 1.0f), 5.0f);
}

TEST_F(RandomTest, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    // Taken before the next draw, so restoring it must reproduce that draw.
    const Random::State middle = Random::GetState();
    const float next = Random::Value();

    Random::InitState(99);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);
    Random::SetState(middle);
    EXPECT_EQ(Random::Value(), next);

    Random::InitState(100);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST_F(RandomTest, ScriptedValuesDriveTheNextDrawsThenTheGeneratorResumes) {
    Random::InitState(7);
    const int unscripted = Random::Range(0, 100);
    Random::InitState(7);
    Random::ScriptValues({0.5f, 0.999f, 0.25f});
    EXPECT_EQ(Random::Value(), 0.5f);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(10, 14), 11);
    EXPECT_EQ(Random::DrawCount(), 3u);
    // Scripted draws leave the generator's state alone, so its first output after seed 7 is still
    // to come.
    EXPECT_EQ(Random::Range(0, 100), unscripted);
}

TEST_F(RandomTest, GaussianUsesThePolarMethod) {
    // u = 0.2, v = 0.6 -> s = 0.4 inside the circle.
    Random::ScriptValues({0.6f, 0.8f});
    const float u = 2 * 0.6f - 1;
    const float v = 2 * 0.8f - 1;
    const float s = u * u + v * v;
    EXPECT_FLOAT_EQ(Random::Gaussian(10, 2), std::sqrt(-2 * std::log(s) / s) * u * 2 + 10);
    // A point outside the circle (and the centre) is drawn again.
    Random::ScriptValues({1.0f, 1.0f, 0.5f, 0.5f, 0.6f, 0.8f});
    EXPECT_FLOAT_EQ(Random::Gaussian(0, 1), std::sqrt(-2 * std::log(s) / s) * u);
    // Two draws for the first call and six for the second, as rejected pairs count too.
    EXPECT_EQ(Random::DrawCount(), 8u);

    double sum = 0, squares = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double g = Random::Gaussian(3.5f, 1.0f);
        sum += g;
        squares += g * g;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 3.5, 0.05);
    // The standard deviation is computed as the root of the mean square minus the squared mean.
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.05);
}

TEST_F(RandomTest, UnitShapesStayInsideAndFillTheirShape) {
    Random::ScriptValues({0.25f, 1.0f});  // a quarter turn at full radius
    const Vector2 top = Random::InsideUnitCircle();
    EXPECT_NEAR(top.x, 0.0f, 1e-6f);
    EXPECT_NEAR(top.y, 1.0f, 1e-6f);
    Random::ScriptValues({1.0f, 0.0f});
    // A height draw of 1 gives z = 2 * 1 - 1 = 1, where the ring radius is 0 and the angle no
    // longer matters.
    EXPECT_EQ(Random::OnUnitSphere(), Vector3(0, 0, 1));

    int outerHalf = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 disc = Random::InsideUnitCircle();
        ASSERT_LE(disc.SqrMagnitude(), 1.0f + 1e-6f);
        if (disc.SqrMagnitude() > 0.5f) ++outerHalf;  // half the area lies beyond radius sqrt(1/2)
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f + 1e-5f);
    }
    // Without the square root on the radius, only about 29 percent of the points would fall in the
    // outer half, roughly 1170 of 4000.
    EXPECT_NEAR(outerHalf, 2000, 150);
}

TEST_F(RandomTest, ResetAllReseedsWithTheDefaultSeed) {
    Random::InitState(Random::DefaultSeed);
    const int expected = Random::Range(0, 1'000'000);
    // Another seed and one draw move both the state and the count away from their reset values, so
    // the checks below depend on ResetAll restoring them.
    Random::InitState(555);
    (void)Random::Value();
    Resettables::ResetAll();
    EXPECT_EQ(Random::DrawCount(), 0u);
    EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

}  // namespace
}  // namespace Engine
