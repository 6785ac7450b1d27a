/*
 * These tests check how rewards are built, written to JSON and read back through a shared pointer
 * to the base type. Most cases parse a short text with the helper, cast the result to the expected
 * subclass and compare its fields. The number under rewardType picks the subclass: 0 gives a
 * consumable, 1 a chest and 2 a non-consumable. The remaining cases cover missing, unknown and
 * malformed input, the length of error messages, and amounts that reach the 32-bit limit.
 */
#include "core/data/rewards/RewardData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/chests/ChestRewardData.h"
#include "core/data/rewards/RewardRemoteData.h"

namespace {

using namespace GameSystem::Data::RewardData;
using GameSystem::ChestSystem::ChestRewardData;
using GameSystem::ChestSystem::ChestType;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::NonConsumableItemType;
using GameSystem::Enum::RewardType;

// Asking for a pointer to the base leaves the choice of subclass to the JSON conversion, so
// callers must cast to reach subclass fields.
std::shared_ptr<RewardData> Read(const char* text) {
    return Engine::Json::parse(text).get<std::shared_ptr<RewardData>>();
}

TEST(RewardDataTest, NonConsumableIsOneItemWithItsIdAsText) {
    const NonConsumableRewardData avatar(NonConsumableItemType::Avatar, 12);
    EXPECT_EQ(avatar.ItemID(), "12");
    EXPECT_EQ(avatar.Amount(), 1);
    EXPECT_EQ(avatar.CountType(), CountType::Amount);
    EXPECT_EQ(avatar.RewardType(), RewardType::NonConsumable);
    EXPECT_EQ(avatar.ItemType(), NonConsumableItemType::Avatar);
}

TEST(RewardDataTest, ReadsTheSubclassNamedByRewardType) {
    const auto chest = std::dynamic_pointer_cast<ChestRewardData>(
        Read(R"({"rewardType":1,"amount":2,"countType":0,"chestType":100})"));
    // The cast gives null for a wrong subclass, so the fatal assertion must come before the
    // pointer is used.
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ChestType(), ChestType::Level);
    EXPECT_EQ(chest->Amount(), 2);

    const auto lives = std::dynamic_pointer_cast<ConsumableRewardData>(
        Read(R"({"rewardType":0,"amount":60,"countType":1,"itemType":4})"));
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->ItemType(), ConsumableItemType::UnlimitedLive);
    EXPECT_EQ(lives->Amount(), 60);
    EXPECT_EQ(lives->CountType(), CountType::Infinite);
}

// Here itemType 0 means Frame, while the same field on a consumable is read as a
// ConsumableItemType.
TEST(RewardDataTest, RewardTypeTwoReadsBackAsANonConsumableWithItsItem) {
    const auto frame = std::dynamic_pointer_cast<NonConsumableRewardData>(
        Read(R"({"rewardType":2,"amount":1,"countType":0,"itemType":0,"itemID":"7"})"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ItemType(), NonConsumableItemType::Frame);
    EXPECT_EQ(frame->ItemID(), "7");
}

TEST(RewardDataTest, EverySubclassSurvivesARoundTripThroughTheBase) {
    const std::vector<std::shared_ptr<RewardData>> rewards{
        std::make_shared<ConsumableRewardData>(ConsumableItemType::Hint, 3, CountType::Amount),
        std::make_shared<ChestRewardData>(ChestType::PredefinedGiftBox, 1),
        std::make_shared<NonConsumableRewardData>(NonConsumableItemType::Avatar, 40),
    };
    const Engine::Json json = rewards;
    // Comparing text rather than values also pins the key order, with the shared members ahead of
    // chestType.
    EXPECT_EQ(Engine::ToJsonText(json[1]), R"({"rewardType":1,"amount":1,"countType":0,"chestType":1000})");
    const auto back = json.get<std::vector<std::shared_ptr<RewardData>>>();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<ConsumableRewardData>(back[0])->ItemType(), ConsumableItemType::Hint);
    EXPECT_EQ(std::dynamic_pointer_cast<ChestRewardData>(back[1])->ChestType(), ChestType::PredefinedGiftBox);
    EXPECT_EQ(std::dynamic_pointer_cast<NonConsumableRewardData>(back[2])->ItemID(), "40");
    // Writing the result again covers fields not checked above, such as the hint's amount of 3.
    EXPECT_EQ(Engine::Json(back), json);
}

TEST(RewardDataTest, MissingFieldsAreZeroAndUnknownKindsStayPlain) {
    const auto bare = std::dynamic_pointer_cast<ConsumableRewardData>(Read(R"({"rewardType":0})"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Amount(), 0);
    EXPECT_EQ(bare->ItemType(), ConsumableItemType::Gold);

    // Neither 7 nor an absent rewardType selects a subclass. The absent one is therefore not
    // treated as 0, which would give a consumable.
    for (const char* text : {R"({"rewardType":7,"amount":5})", R"({"amount":5})"}) {
        const auto plain = Read(text);
        ASSERT_NE(plain, nullptr);
        // A cast to the base would accept subclasses too, so the exact dynamic type is compared.
        EXPECT_EQ(typeid(*plain), typeid(RewardData)) << text;
        EXPECT_EQ(plain->Amount(), 5);
    }
}

TEST(RewardDataTest, MalformedFieldsRaise) {
    EXPECT_ANY_THROW(Read(R"({"rewardType":0,"amount":"many"})"));
    EXPECT_ANY_THROW(Read(R"({"rewardType":0,"amount":4294967296})"));  // beyond 32 bits
    EXPECT_ANY_THROW(Read(R"([1,2])"));
}

TEST(RewardDataTest, ErrorsOfRecordsThatAreNoObjectsQuoteOnlyAnExcerpt) {
    Engine::Json big = Engine::Json::array();
    // Written out in full, this array takes about 450,000 characters, far above the 200 allowed
    // below.
    for (int i = 0; i < 50000; ++i) big.push_back("reward");
    // Only std::invalid_argument is turned into text; another exception type escapes and fails the
    // test.
    const auto messageOf = [](auto read) {
        try {
            read();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("nothing raised");
    };
    const std::string reward = messageOf([&] { (void)ReadRewardData(big); });
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(reward.rfind("A reward must be a JSON object, not [\"reward\",", 0), 0u) << reward;
    EXPECT_LT(reward.size(), 200u);
    const std::string row = messageOf([&] {
        (void)big.get<GameSystem::Data::RewardRemoteData::ConsumableRewardRemoteData>();
    });
    EXPECT_EQ(row.rfind("A reward row must be a JSON object, not [\"reward\",", 0), 0u) << row;
    EXPECT_LT(row.size(), 200u);
}

TEST(RewardDataTest, AddAmountMergesAndStopsAtTheLimits) {
    ConsumableRewardData gold(ConsumableItemType::Gold, 100);
    gold.AddAmount(25);
    EXPECT_EQ(gold.Amount(), 125);
    // The plain sum would be 125 + 2147483647, which overflows int32_t, so the amount must stop at
    // the maximum.
    gold.AddAmount(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(gold.Amount(), std::numeric_limits<int32_t>::max());
}

}  // namespace
