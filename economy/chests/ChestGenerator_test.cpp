/*
 * Checks the rolling of single slots and the merging of whole recipes. Random draws are made
 * predictable in two ways: scripted values where the pick itself is tested, and rows whose min
 * equals max where just the merged result matters. The engine fixture supplies the log that the
 * error checks read.
 */
#include "economy/chests/ChestGenerator.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/DiffInfo.h"
#include "engine/random/Random.h"
#include "engine/testing/EngineTest.h"

namespace {

using GameSystem::ChestSystem::ChestGenerator;
using GameSystem::ChestSystem::ChestSlot;
using GameSystem::ChestSystem::ChestSlotConfig;
using GameSystem::ChestSystem::ChestType;
using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardRemoteData::ConsumableRewardRemoteData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;

// The count type is fixed to Amount, so rows differ in item, range and weight alone.
ConsumableRewardRemoteData Row(ConsumableItemType item, int min, int max, int weight) {
    return ConsumableRewardRemoteData(min, max, CountType::Amount, weight, item);
}

using ChestGeneratorTest = Engine::Testing::EngineTest;

TEST_F(ChestGeneratorTest, PicksARowByWeightThenDrawsItsAmountBelowMax) {
    const ChestSlotConfig slot{
        {Row(ConsumableItemType::Gold, 50, 101, 3), Row(ConsumableItemType::Hint, 1, 3, 1)}};
    // Values are used in pairs, first the pick and then the amount. With weights 3 and 1, 0.5 of 4
    // is 2, below 3, so Gold; then 50 + 0.5 * 51 = 75.5 gives 75. Next 0.9 of 4 is 3.6, past 3, so
    // Hint; then 1 + 0.99 * 2 = 2.98 gives 2.
    Engine::Random::ScriptValues({0.5f, 0.5f, 0.9f, 0.99f, 0.1f, 1.0f});
    EXPECT_EQ(ChestGenerator::CreateChestSlot(slot),
              ChestSlot(ConsumableItemType::Gold, 75, CountType::Amount));
    EXPECT_EQ(ChestGenerator::CreateChestSlot(slot),
              ChestSlot(ConsumableItemType::Hint, 2, CountType::Amount));
    // The top of the unit range still stays below max.
    EXPECT_EQ(ChestGenerator::CreateChestSlot(slot),
              ChestSlot(ConsumableItemType::Gold, 100, CountType::Amount));
}

TEST_F(ChestGeneratorTest, MergesSlotsOfOneItemTypeIntoTheFirst) {
    // Gold comes first and third, so the merge must reach back over the Hint slot: 40 + 60 = 100,
    // kept in first place.
    const std::vector<ChestSlotConfig> recipe{{{Row(ConsumableItemType::Gold, 40, 40, 1)}},
                                              {{Row(ConsumableItemType::Hint, 2, 2, 1)}},
                                              {{Row(ConsumableItemType::Gold, 60, 60, 1)}}};
    const auto diff = std::make_shared<DiffInfo>(GameSystem::Enum::DiffReason::level_chest,
                                                 GameSystem::Enum::DiffReasonAction::level_chest_claimed);
    const auto diffed = ChestGenerator::CalculateDiffedChestData(recipe, diff, ChestType::Level);

    EXPECT_EQ(diffed->chestData.chestType, ChestType::Level);
    EXPECT_EQ(diffed->diffInfo, diff);
    EXPECT_EQ(diffed->chestData.chestRewardData.slots,
              (std::vector<ChestSlot>{{ConsumableItemType::Gold, 100, CountType::Amount},
                                      {ConsumableItemType::Hint, 2, CountType::Amount}}));
}

TEST_F(ChestGeneratorTest, ASlotWithoutAPositiveWeightGivesNothing) {
    // The first slot has rows but no positive weight, the second has no rows at all. Both give
    // nothing and log one error each, while the third still yields its Rocket.
    const std::vector<ChestSlotConfig> recipe{
        {{Row(ConsumableItemType::Gold, 5, 5, 0), Row(ConsumableItemType::Hint, 1, 1, -2)}},
        {},
        {{Row(ConsumableItemType::Rocket, 1, 1, 1)}}};
    const auto diffed = ChestGenerator::CalculateDiffedChestData(recipe, nullptr, ChestType::Small);

    EXPECT_EQ(diffed->chestData.chestRewardData.slots,
              (std::vector<ChestSlot>{{ConsumableItemType::Rocket, 1, CountType::Amount}}));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 2u);
    EXPECT_TRUE(log.Contains("A chest slot without a reward of positive weight gives nothing"));
}

}  // namespace
