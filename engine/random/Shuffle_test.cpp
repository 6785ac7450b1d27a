/*
 * Checks the shuffles and the weighted pick in two ways: scripted draws pin exact results, and
 * thousands of seeded draws check that outcomes are spread as expected. The fixture reseeds the
 * shared generator before each test, and DrawCount() then shows which calls consume from it, the
 * seeded shuffle being one that must not.
 */
#include "engine/random/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Engine {
namespace {

class ShuffleTest : public ::testing::Test {
protected:
    // Absolute DrawCount() values are asserted below, so each test needs its own fresh start.
    void SetUp() override { Random::InitState(42); }
};

TEST_F(ShuffleTest, FisherYatesFromTheEndSwapsWithTheDrawnIndex) {
    // n = 3: k = 2 (stays), then n = 2: k = 0 swaps the first two.
    std::vector<char> items = {'a', 'b', 'c'};
    Random::ScriptValues({0.9f, 0.1f});
    Shuffle(items);
    EXPECT_EQ(items, (std::vector<char>{'b', 'a', 'c'}));
    EXPECT_EQ(Random::DrawCount(), 2u);

    std::vector<int> one = {7};
    Shuffle(one);
    std::vector<int> none;
    Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(Random::DrawCount(), 2u);  // nothing drawn for 0 or 1 element

    std::map<std::vector<int>, int> seen;
    // Three elements have 6 orders, so 6000 runs give about 1000 each; the standard deviation is
    // near 29, which makes 150 a wide margin.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {1, 2, 3};
        Shuffle(v);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST_F(ShuffleTest, SeededShuffleSortsByDrawnKeysStably) {
    // Seed 2024 draws 247130676, 1495952918, 1116080357: the order becomes a, c, b.
    std::vector<std::string> items = {"a", "b", "c"};
    ShuffleWithSeed(items, 2024);
    EXPECT_EQ(items, (std::vector<std::string>{"a", "c", "b"}));

    std::vector<int> big(50);
    for (int i = 0; i < 50; ++i) big[static_cast<size_t>(i)] = i;
    std::vector<int> again = big;
    ShuffleWithSeed(big, 2025);
    ShuffleWithSeed(again, 2025);
    EXPECT_EQ(big, again);
    // Sorting back to 0..49 shows that no element was lost or duplicated.
    std::vector<int> sorted = big;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);

    std::vector<int> one = {3};
    ShuffleWithSeed(one, 1);
    EXPECT_EQ(one, std::vector<int>{3});
    EXPECT_EQ(Random::DrawCount(), 0u);  // the shared generator is untouched
}

TEST_F(ShuffleTest, WeightedPickSkipsNonPositiveWeightsAndReportsNoPick) {
    const std::vector<float> weights = {0, 5, -3, 5};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[RandomWeightedIndex(weights)];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[1], 2000, 200);
    EXPECT_NEAR(counts[3], 2000, 200);

    // The weights sum to 10, so the running total is 0.5 at index 1 and 1.0 at index 3. The bound
    // is inclusive: 0.5 still picks 1, while 0.500001 moves on to 3.
    Random::ScriptValues({0.0f, 0.5f, 0.500001f, 1.0f});
    EXPECT_EQ(RandomWeightedIndex(weights), 1);
    EXPECT_EQ(RandomWeightedIndex(weights), 1);
    EXPECT_EQ(RandomWeightedIndex(weights), 3);
    EXPECT_EQ(RandomWeightedIndex(weights), 3);

    EXPECT_EQ(RandomWeightedIndex(std::vector<float>{0, 0}), -1);
    EXPECT_EQ(RandomWeightedIndex(std::vector<float>{-1, -2}), -1);
    // An empty list returns before the draw, unlike the all-zero list above.
    const uint64_t before = Random::DrawCount();
    EXPECT_EQ(RandomWeightedIndex({}), -1);
    EXPECT_EQ(Random::DrawCount(), before);

    // Float sums that end just below the draw give no pick.
    Random::ScriptValues({1.0f});
    EXPECT_EQ(RandomWeightedIndex(std::vector<float>{0.1f, 0.1f, 0.1f}), -1);
}

}  // namespace
}  // namespace Engine
