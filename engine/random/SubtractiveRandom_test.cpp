#include "engine/random/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

std::vector<int32_t> FirstValues(int32_t seed, int count) {
    SubtractiveRandom generator(seed);
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.Next());
    return values;
}

TEST(SubtractiveRandom, ReproducesTheManagedRuntimesSeededSequences) {
    // Reference values of the managed runtime's seeded generator.
    EXPECT_EQ(FirstValues(0, 3), (std::vector<int32_t>{1559595546, 1755192844, 1649316166}));
    EXPECT_EQ(FirstValues(1, 1), (std::vector<int32_t>{534011718}));
    EXPECT_EQ(FirstValues(42, 1), (std::vector<int32_t>{1434747710}));
    // The level order's seeds, pinned so that a change of the algorithm cannot pass unnoticed.
    EXPECT_EQ(FirstValues(2024, 3), (std::vector<int32_t>{247130676, 1495952918, 1116080357}));
    EXPECT_EQ(FirstValues(2025, 3), (std::vector<int32_t>{1369030495, 2126064601, 469661989}));
}

TEST(SubtractiveRandom, SeedSignDoesNotMatterAndTheSmallestSeedIsTheLargest) {
    EXPECT_EQ(FirstValues(-5, 10), FirstValues(5, 10));
    EXPECT_EQ(FirstValues(INT32_MIN, 10), FirstValues(INT32_MAX, 10));
    // Seeds above the seed constant make the seeding wrap around in 32 bits; the sequence stays in range.
    for (int32_t value : FirstValues(INT32_MAX, 1000)) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, INT32_MAX);
    }
}

TEST(SubtractiveRandom, BoundedDrawsScaleTheSample) {
    SubtractiveRandom a(0);
    SubtractiveRandom b(0);
    const double sample = 1559595546 * (1.0 / 2147483647);
    EXPECT_DOUBLE_EQ(a.NextDouble(), sample);
    EXPECT_EQ(b.Next(100), static_cast<int32_t>(sample * 100));
    EXPECT_EQ(b.Next(10, 20), 10 + static_cast<int32_t>(1755192844 * (1.0 / 2147483647) * 10));
    EXPECT_EQ(b.Next(5, 5), 5);
    EXPECT_EQ(b.Next(0), 0);

    SubtractiveRandom wide(7);
    for (int i = 0; i < 200; ++i) {
        const int32_t value = wide.Next(INT32_MIN, INT32_MAX);
        EXPECT_LT(value, INT32_MAX);
    }
    EXPECT_THROW(wide.Next(-1), std::out_of_range);
    EXPECT_THROW(wide.Next(2, 1), std::out_of_range);
}

}  // namespace
}  // namespace Engine
