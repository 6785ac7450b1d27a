/*
 * Checks how unlock statuses travel to JSON and back: the exact text written, the order of the
 * entries, and which malformed input is refused or tolerated.
 */
#include "features/profile/ProfileCreationSaveData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/JsonParse.h"

namespace GameSystem::Modules::ProfileCreate {
namespace {

using Save = ProfileCreationSaveData;
using Json = Save::UnlockStatusDictJson;

TEST(ProfileCreationSaveDataTest, StatusesAreStoredAsAnObjectKeyedByIdInTheirOrder) {
    Save::UnlockStatusDict dict;
    dict.insert_or_assign(1001, Save::UnlockStatus::FullyUnlocked());
    // Sorted keys would put -3 before 1001, so adding it second shows that insertion order is
    // kept.
    dict.insert_or_assign(-3, Save::UnlockStatus{true, false});
    const Engine::Json json = Json::ToJson(dict);
    EXPECT_EQ(Engine::ToJsonText(json),
              R"({"1001":{"unlocked":true,"notified":true},"-3":{"unlocked":true,"notified":false}})");

    // Copied into a vector because comparing vectors checks the order of the entries as well as
    // their values.
    std::vector<std::pair<int32_t, Save::UnlockStatus>> back;
    for (const auto& entry : Json::FromJson(json)) back.emplace_back(entry.first, entry.second);
    EXPECT_EQ(back, (std::vector<std::pair<int32_t, Save::UnlockStatus>>{{1001, {true, true}},
                                                                         {-3, {true, false}}}));
}

TEST(ProfileCreationSaveDataTest, ReadingRefusesKeysThatAreNoIdsAndDefaultsMissingFlags) {
    EXPECT_THROW(Json::FromJson(Engine::ParseJson(R"({"abc":{"unlocked":true}})")), std::invalid_argument);
    // 4294967296 is 2^32, too large for an int32_t id; cut to 32 bits it would pass as 0.
    EXPECT_THROW(Json::FromJson(Engine::ParseJson(R"({"4294967296":{}})")), std::invalid_argument);
    EXPECT_THROW(Json::FromJson(Engine::ParseJson(R"({"5":{"unlocked":"yes"}})")), std::exception);
    // A document that is not an object reads as an empty dictionary instead of throwing.
    EXPECT_TRUE(Json::FromJson(Engine::ParseJson("[1,2]")).empty());
    const auto dict = Json::FromJson(Engine::ParseJson(R"({"7":{"notified":true}})"));
    EXPECT_EQ(dict.at(7), (Save::UnlockStatus{false, true}));
}

}  // namespace
}  // namespace GameSystem::Modules::ProfileCreate
