/*
 * Checks the weighted pick with scripted random values, so each case has one certain answer.
 */
#include "core/utils/Randomizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/random/Random.h"
#include "engine/testing/EngineTest.h"

namespace GameSystem::Common {
namespace {

// One scripted pick: the weights, the value the generator will return, and the index expected,
// with -1 for no pick.
struct PickCase {
    std::vector<int32_t> weights;
    float draw;
    int expected;
};

class WeightedPickTest : public Engine::Testing::EngineTest,
                         public ::testing::WithParamInterface<PickCase> {};

// For {0, 5, -3, 5} the positive sum is 10, so index 1 reaches a share of 0.5 and index 3 reaches
// 1. A draw of exactly 0.5 still belongs to index 1.
TEST_P(WeightedPickTest, PicksTheFirstIndexWhoseRunningShareReachesTheDraw) {
    Engine::Random::ScriptValues({GetParam().draw});
    EXPECT_EQ(Randomizer::GetRandomWeightedIndex(GetParam().weights), GetParam().expected);
}

// 0, 5, -3, 5: the zero and the negative weight are never picked, the two fives share the draws.
INSTANTIATE_TEST_SUITE_P(Draws, WeightedPickTest,
                         ::testing::Values(PickCase{{0, 5, -3, 5}, 0.0f, 1}, PickCase{{0, 5, -3, 5}, 0.5f, 1},
                                           PickCase{{0, 5, -3, 5}, 0.5001f, 3},
                                           PickCase{{0, 5, -3, 5}, 1.0f, 3}, PickCase{{1, 3}, 0.25f, 0},
                                           PickCase{{1, 3}, 0.26f, 1}, PickCase{{0, 0}, 0.0f, -1},
                                           PickCase{{-2, -1}, 0.5f, -1}));

using RandomizerTest = Engine::Testing::EngineTest;

TEST_F(RandomizerTest, NoWeightsGiveMinusOneWithoutADraw) {
    // Compared afterwards to show that an empty list leaves the shared generator's sequence where
    // it was.
    const uint64_t draws = Engine::Random::DrawCount();
    EXPECT_EQ(Randomizer::GetRandomWeightedIndex({}), -1);
    EXPECT_EQ(Engine::Random::DrawCount(), draws);
}

}  // namespace
}  // namespace GameSystem::Common
