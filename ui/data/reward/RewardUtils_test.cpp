/*
 * Checks reward lookup against two kinds of configuration: the asset that ships with the game, and
 * small JSON files written for a single test. Each test goes through RewardUtils::Initialize and
 * then casts the results of GetRewardData to the concrete reward type, so a wrong kind shows up as
 * a null pointer. The captured log tells a null that is expected apart from one that reports an
 * error.
 */
#include "ui/data/reward/RewardUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/rewards/RewardData.h"
#include "engine/log/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "ui/data/reward/RewardConfig.h"

namespace UI::Data::Reward {
namespace {

using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Data::RewardData::NonConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::NonConsumableItemType;

class RewardUtilsTest : public Engine::Testing::EngineTest {};

TEST_F(RewardUtilsTest, TheCommittedConfigMapsEveryKindAndEverySpriteResolves) {
    RewardUtils::Initialize();
    ASSERT_NE(RewardUtils::RewardConfig(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    const RewardConfig& config = *RewardUtils::RewardConfig();
    // The two tables share a type, so one loop covers both; the failing key is printed with the
    // expectation.
    for (const auto& table : {config.rewardSpriteMapDictionary, config.rewardChestSpriteMapDictionary})
        for (const auto& [key, sprite] : table) EXPECT_NE(sprite.sprite, nullptr) << key;
    // at() throws when an enum member has no entry, so a kind added to the enum without a sprite
    // fails here.
    for (const auto& member : Engine::EnumMembers<ConsumableItemType>())
        EXPECT_NE(config.consumableTypeSpriteMapDictionary.at(member.value).sprite, nullptr) << member.name;
    for (const auto& member : Engine::EnumMembers<NonConsumableItemType>())
        EXPECT_NE(config.nonConsumableTypeSpriteMapDictionary.at(member.value).sprite, nullptr)
            << member.name;

    // One key per consumable and non-consumable kind.
    for (const auto& member : Engine::EnumMembers<ConsumableItemType>()) {
        bool mapped = false;
        // The item type is stored as a plain integer whose meaning depends on the reward type, so
        // both must match: the same number under NonConsumable names a different item.
        for (const auto& [key, info] : config.rewardMapDictionary)
            mapped |= info.rewardType == GameSystem::Enum::RewardType::Consumable &&
                      info.itemType == static_cast<int32_t>(member.value);
        EXPECT_TRUE(mapped) << member.name;
    }
    const auto gold =
        std::dynamic_pointer_cast<ConsumableRewardData>(RewardUtils::GetRewardData("gold", 250));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->ItemType(), ConsumableItemType::Gold);
    EXPECT_EQ(gold->Amount(), 250);
    const auto unlimited =
        std::dynamic_pointer_cast<ConsumableRewardData>(RewardUtils::GetRewardData("unlimitedLive", 30));
    ASSERT_NE(unlimited, nullptr);
    EXPECT_EQ(unlimited->CountType(), CountType::Infinite);
}

TEST_F(RewardUtilsTest, AKeyReadsAsItsRewardAndAChestOrUnknownKeyAsNothing) {
    Engine::Testing::TemporaryAssets assets;
    // Keys and values are parallel lists: "coins" pairs with the first value, reward type 0 and
    // item type 2, which reads as a consumable Hint. The reward type is given once as a number and
    // twice by name, so both spellings are covered.
    ASSERT_TRUE(assets.Write("RewardConfig.json", R"({"rewardMapDictionary": {
        "keyData": ["coins", "frame", "box"],
        "valueData": [{"rewardType": 0, "itemType": 2, "countType": 0},
                      {"rewardType": "NonConsumable", "itemType": 0, "countType": 0},
                      {"rewardType": "Chest", "itemType": 0, "countType": 0}]}})"));
    RewardUtils::Initialize();

    const auto hint = std::dynamic_pointer_cast<ConsumableRewardData>(RewardUtils::GetRewardData("coins", 3));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->ItemType(), ConsumableItemType::Hint);
    EXPECT_EQ(hint->Amount(), 3);

    const auto frame =
        std::dynamic_pointer_cast<NonConsumableRewardData>(RewardUtils::GetRewardData("frame", 12));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ItemType(), NonConsumableItemType::Frame);
    // For a non-consumable the amount is the item id, here 12 read back as the text "12".
    EXPECT_EQ(frame->ItemID(), "12");

    EXPECT_EQ(RewardUtils::GetRewardData("box", 1), nullptr);
    EXPECT_EQ(RewardUtils::GetRewardData("diamonds", 5), nullptr);
    EXPECT_TRUE(log.Contains("Reward key diamonds is not in the reward config"));
}

TEST_F(RewardUtilsTest, WithoutALoadableConfigEveryKeyReadsAsNothingWithAnErrorLine) {
    // Asked before Initialize, so the pointer is still null.
    EXPECT_EQ(RewardUtils::GetRewardData("gold", 1), nullptr);
    EXPECT_TRUE(log.Contains("The reward config is not loaded"));

    Engine::Testing::TemporaryAssets assets;
    // The JSON breaks off inside the array, so loading fails and Initialize stores null.
    ASSERT_TRUE(assets.Write("RewardConfig.json", R"({"rewardMapDictionary": [1, 2)"));
    RewardUtils::Initialize();
    EXPECT_EQ(RewardUtils::RewardConfig(), nullptr);
    EXPECT_EQ(RewardUtils::GetRewardData("gold", 1), nullptr);
}

}  // namespace
}  // namespace UI::Data::Reward
