/*
 * These tests cover remote reward rows from JSON to drawn reward. They read rows with full and
 * partial members, compare and print them, then convert them to rewards many times to check the
 * range of the amounts. Conversion goes through RewardRemoteDataExtensions, which uses the
 * engine's shared generator.
 */
#include "core/data/rewards/RewardRemoteData.h"

#include <gtest/gtest.h>

#include <set>

#include "core/data/rewards/RewardRemoteDataExtensions.h"
#include "engine/core/Resettables.h"

namespace {

using namespace GameSystem::Data::RewardRemoteData;
using GameSystem::ChestSystem::ChestType;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::RewardType;

ConsumableRewardRemoteData ReadRow(const char* text) {
    return Engine::Json::parse(text).get<ConsumableRewardRemoteData>();
}

TEST(RewardRemoteDataTest, ReadsRemoteRowsWithMissingMembersAsZero) {
    const auto row = ReadRow(R"({"min":6,"max":9,"countType":1,"weight":30,"itemType":3})");
    EXPECT_EQ(row.RewardType(), RewardType::Consumable);
    EXPECT_EQ(row.Min(), 6);
    EXPECT_EQ(row.Max(), 9);
    EXPECT_EQ(row.CountType(), CountType::Infinite);
    EXPECT_EQ(row.Weight(), 30);
    EXPECT_EQ(row.ItemType(), ConsumableItemType::Rocket);
    // With only max given, the row equals one built from 0, 2, Amount, 0 and Gold, so the enum
    // members also fall back to their zero values.
    EXPECT_EQ(ReadRow(R"({"max":2})"),
              ConsumableRewardRemoteData(0, 2, CountType::Amount, 0, ConsumableItemType::Gold));

    const auto chest = Engine::Json::parse(R"({"min":1,"max":1,"chestType":2})").get<ChestRewardRemoteData>();
    EXPECT_EQ(chest.RewardType(), RewardType::Chest);
    EXPECT_EQ(chest.ChestType(), ChestType::Large);
}

TEST(RewardRemoteDataTest, RowsAreValuesWithARecordTextForm) {
    const ConsumableRewardRemoteData a(1, 5, CountType::Amount, 10, ConsumableItemType::Hint);
    const ConsumableRewardRemoteData copy = a;
    EXPECT_EQ(copy, a);
    // Only the weight differs, 11 against 10, which shows that equality includes it.
    EXPECT_FALSE(a == ConsumableRewardRemoteData(1, 5, CountType::Amount, 11, ConsumableItemType::Hint));
    // Same members, different record types.
    EXPECT_FALSE(ConsumableRewardRemoteData() == ChestRewardRemoteData());
    EXPECT_EQ(a.ToString(),
              "ConsumableRewardRemoteData { rewardType = Consumable, min = 1, max = 5, countType = Amount, "
              "weight = 10, itemType = Hint }");
    EXPECT_EQ(ChestRewardRemoteData(2, 2, CountType::Amount, 1, ChestType::Star).ToString(),
              "ChestRewardRemoteData { rewardType = Chest, min = 2, max = 2, countType = Amount, weight = 1, "
              "chestType = Star }");
}

TEST(RewardRemoteDataTest, DrawnAmountsLieInMinIncludedToMaxExcluded) {
    Engine::Resettables::ResetAll();
    const ConsumableRewardRemoteData row(50, 100, CountType::Infinite, 1, ConsumableItemType::UnlimitedLive);
    std::set<int> seen;
    // With 50 possible amounts, 3000 draws give about 60 of each, so missing one is practically
    // impossible.
    for (int i = 0; i < 3000; ++i) {
        const auto reward = RewardRemoteDataExtensions::ToRewardData(row);
        EXPECT_EQ(reward->ItemType(), ConsumableItemType::UnlimitedLive);
        EXPECT_EQ(reward->CountType(), CountType::Infinite);
        seen.insert(reward->Amount());
    }
    // The set is sorted and free of duplicates: its ends are the smallest and largest draws, and a
    // size of 50 means that no value from 50 to 99 was skipped.
    EXPECT_EQ(*seen.begin(), 50);
    EXPECT_EQ(*seen.rbegin(), 99);
    EXPECT_EQ(seen.size(), 50u);

    // Equal bounds leave 6 as the only result. The row says Infinite on purpose, since the chest
    // reward below must still report Amount.
    const ChestRewardRemoteData fixed(6, 6, CountType::Infinite, 1, ChestType::Medium);
    const auto chest = RewardRemoteDataExtensions::ToRewardData(fixed);
    EXPECT_EQ(chest->Amount(), 6);
    EXPECT_EQ(chest->ChestType(), ChestType::Medium);
    EXPECT_EQ(chest->CountType(), CountType::Amount);
}

}  // namespace
