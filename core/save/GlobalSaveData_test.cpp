/*
 * Pins down the stored form and the behaviour of the global and profile records: member keys,
 * fresh values, JSON texts, the daily refill of two allowances, and the lookup from an item type
 * to the record's item. Members are reached both by key through the class descriptor and directly
 * through the static fields, and both views must show the same storage. The records are static, so
 * the tests share them and count on finding the declared initial values when they start.
 */
#include "core/save/GlobalSaveData.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/save/ProfileSaveData.h"
#include "core/save/SaveDataExtensions.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace {

using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::ProgressItemType;
using GameSystem::SaveSystem::GlobalSaveData;
using GameSystem::SaveSystem::ProfileSaveData;
using GameSystem::SaveSystem::SaveDataExtensions;
using Kelmwick::Utility::GenericUtilities::SaveFieldAttribute;

class GlobalSaveDataTest : public Engine::Testing::EngineTest {};

// Keeps the order in which Members() yields the members, so the comparisons below check order as
// well as names. With legacyOnly, a member counts if it carries SaveFieldAttribute.
std::vector<std::string> StoredKeys(const Engine::StaticClassInfo& info, bool legacyOnly = false) {
    std::vector<std::string> keys;
    for (const auto* member : info.Members())
        if (!legacyOnly || member->Find<SaveFieldAttribute>() != nullptr) keys.push_back(member->Key());
    return keys;
}

// The keys are part of the save format: a value stored under an old key no longer matches a
// renamed member.
TEST_F(GlobalSaveDataTest, RecordsAreStoredUnderTheirNamesWithAFreshInstallsValues) {
    const auto& global = GlobalSaveData::Descriptor();
    EXPECT_EQ(global.FullName(), "GameSystem.SaveSystem.GlobalSaveData");
    // Vector equality compares count and order too, so a new saved member has to be entered here
    // at its declared position.
    EXPECT_EQ(StoredKeys(global),
              (std::vector<std::string>{
                  "Gold", "Health", "Level", "Star", "Hint", "Rocket", "UnlimitedLive", "isGameplayFinished",
                  "_currentLevelFinishStatus", "_levelPlayed", "isNotificationEnabled", "IsMusicEnabled",
                  "IsSoundEnabled", "IsHapticEnabled", "FirstOpenDate", "LastPlayedDay", "NthSessionOfTheDay",
                  "IsFirstSession", "IsStartingItemsGiven", "RateSubmitted", "RateUsShownDate",
                  "RemainingCoinEcoPlayOnDailyRvLimit", "LastPlayOnDailyRvLimitResetTime",
                  "RemainingCoinEcoHintDailyRvLimit", "LastHintDailyRvLimitResetTime", "_lastSequentialLevelId",
                  "_lastSequentialLevelDifficulty"}));
    // A leading underscore does not imply the legacy mark: _lastSequentialLevelId is in the full
    // list above but not in this one.
    EXPECT_EQ(StoredKeys(global, true), (std::vector<std::string>{"isGameplayFinished", "_currentLevelFinishStatus",
                                                                  "_levelPlayed", "isNotificationEnabled"}));
    const auto& profile = ProfileSaveData::Descriptor();
    EXPECT_EQ(profile.FullName(), "GameSystem.SaveSystem.ProfileSaveData");
    // Compares marked members alone, so a profile member without the mark would not show up here.
    EXPECT_EQ(StoredKeys(profile, true),
              (std::vector<std::string>{"isProfileCreated", "playerName", "playerSpriteId", "playerFrameId"}));

    // A fresh player starts at level 1. The maximum is the largest signed 64-bit number, which in
    // practice means no cap.
    EXPECT_EQ(global.FindByKey("Level")->ToJsonText(), R"({"amount":1,"maxAmount":9223372036854775807})");
    // The status is stored as its bare number, not as a name.
    EXPECT_EQ(global.FindByKey("_currentLevelFinishStatus")->ToJsonText(), "-1");
    // The level id can be absent, which is stored as null and not as an empty text.
    EXPECT_EQ(global.FindByKey("_lastSequentialLevelId")->ToJsonText(), "null");
    // A date that was never set is written as the first day of year 1, without a zone mark.
    EXPECT_EQ(global.FindByKey("FirstOpenDate")->ToJsonText(), R"("0001-01-01T00:00:00")");
    EXPECT_FALSE(GlobalSaveData::IsGameplayFinished());
    EXPECT_TRUE(GlobalSaveData::IsNotificationEnabled());
    EXPECT_TRUE(GlobalSaveData::IsFirstSession.Get());
    EXPECT_EQ(ProfileSaveData::PlayerSpriteId(), 1000);
    EXPECT_EQ(GlobalSaveData::Health->MaxAmount(), 5);
}

// Texts as stored by earlier runs, each read back and written again byte for byte, both as the save
// writes it and through the member's JSON value.
TEST_F(GlobalSaveDataTest, StoredTextsOfEarlierRunsLoadAndAreWrittenAgainUnchanged) {
    const auto& global = GlobalSaveData::Descriptor();
    // The dates differ in what has to survive: one fractional digit with Z, seven digits with Z,
    // whole seconds, and two digits without a zone. A writer that padded fractions or added a zone
    // would fail on one of them.
    const std::pair<const char*, const char*> stored[] = {
        {"Gold", R"({"amount":1234,"maxAmount":5000})"},
        {"Health", R"({"amount":3,"maxAmount":5,"infiniteExpirationDate":"2024-03-05T07:09:00.5Z",)"
                   R"("PlayerHealthLastGained":"2024-03-05T07:08:59.1234567Z",)"
                   R"("IsGameplayStartedWithUnlimitedHealth":true})"},
        {"Level", R"({"amount":12,"maxAmount":9223372036854775807})"},
        {"Star", R"({"amount":0,"maxAmount":40})"},
        {"UnlimitedLive",
         R"({"amount":2,"maxAmount":9223372036854775807,"infiniteExpirationDate":"1992-03-09T01:00:00"})"},
        {"isGameplayFinished", "true"},
        {"_currentLevelFinishStatus", "1"},
        {"FirstOpenDate", R"("2023-12-31T23:59:59Z")"},
        {"LastPlayedDay", R"("2024-03-05T00:00:00.25")"},
        {"NthSessionOfTheDay", "3"},
        {"_lastSequentialLevelId", R"("level_12")"},
        {"_lastSequentialLevelDifficulty", "1"},
    };
    for (const auto& [key, text] : stored) {
        SCOPED_TRACE(key);
        Engine::StaticMember* member = global.FindByKey(key);
        // Stops the test here for an unknown key, since the next line dereferences the pointer.
        ASSERT_NE(member, nullptr);
        member->FromJsonText(text);
        EXPECT_EQ(member->ToJsonText(), text);
        // The second path goes through a JSON value, which must keep 9223372036854775807 as an
        // integer; a double cannot hold it exactly and would give other digits.
        EXPECT_EQ(Engine::ToJsonText(member->ToJson()), text);
    }
    // The fraction .1234567 is 123 ms plus 4567 ticks of 100 ns: 1,230,000 + 4,567 = 1,234,567
    // ticks.
    EXPECT_EQ(GlobalSaveData::Health->PlayerHealthLastGained,
              Engine::DateTime(2024, 3, 5, 7, 8, 59, 123, Engine::DateTimeKind::Utc).AddTicks(4567));
    EXPECT_EQ(*GlobalSaveData::LastSequentialLevelId(), "level_12");
    // The loop left "level_12" in the member, so this shows that null clears a value already
    // present.
    global.FindByKey("_lastSequentialLevelId")->FromJsonText("null");
    EXPECT_EQ(global.FindByKey("_lastSequentialLevelId")->ToJsonText(), "null");
}

TEST_F(GlobalSaveDataTest, RewardedAllowancesRefillOnTheFirstQueryOfALaterDay) {
    struct Allowance {
        const char* name;
        std::function<int32_t()> get;
        std::function<void()> decrease;
        // A reference, so assigning through it changes the remote config field itself, although
        // the array is const.
        Engine::StaticField<int32_t>& limit;
    };
    using Remote = GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
    const Allowance allowances[] = {
        {"continues", &GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit,
         &GlobalSaveData::DecreaseCoinEcoPlayOnDailyRvLimit, Remote::CoinEcoPlayOnDailyRvLimit},
        {"hints", &GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit,
         &GlobalSaveData::DecreaseCoinEcoHintDailyRvLimit, Remote::CoinEcoRvHintBoosterDailyLimit},
    };
    for (const auto& allowance : allowances) {
        SCOPED_TRACE(allowance.name);
        // Sets the clock again for each allowance, because the previous pass moved it on to 6
        // March.
        Engine::Clock::SetFake(Engine::DateTime(2024, 3, 5, 23, 50, 0, Engine::DateTimeKind::Utc));
        EXPECT_EQ(allowance.get(), 1);
        allowance.decrease();
        EXPECT_EQ(allowance.get(), 0);
        Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(20));  // past midnight
        // The limit rises after midnight (23:50 plus 20 minutes is 00:10) but before the next
        // query. Reading 2 therefore shows that the refill happens in the query, with the limit of
        // that moment.
        allowance.limit = 2;
        EXPECT_EQ(allowance.get(), 2);
        allowance.decrease();
        allowance.decrease();
        // Two uses take 2 down to 0, and another query on the same day does not refill it.
        EXPECT_EQ(allowance.get(), 0);
    }
}

TEST_F(GlobalSaveDataTest, ExtensionsFindTheRecordsItemForATypeAndNameABadOne) {
    // Assigns a new item first, so the lookup has to return what the field holds now.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(7);
    // Compares addresses, because a copy with an equal amount would lose whatever callers change
    // through the reference.
    EXPECT_EQ(&SaveDataExtensions::GetConsumableItem(ConsumableItemType::Gold), &GlobalSaveData::Gold.Ref());
    EXPECT_EQ(SaveDataExtensions::GetConsumableItem(ConsumableItemType::Gold).Amount(), 7);
    EXPECT_EQ(&SaveDataExtensions::GetConsumableItem(ConsumableItemType::Health), &GlobalSaveData::Health.Ref());
    EXPECT_EQ(&SaveDataExtensions::GetConsumableItem(ConsumableItemType::Hint), &GlobalSaveData::Hint.Ref());
    EXPECT_EQ(&SaveDataExtensions::GetConsumableItem(ConsumableItemType::Rocket), &GlobalSaveData::Rocket.Ref());
    EXPECT_EQ(&SaveDataExtensions::GetInfiniteConsumableItem(ConsumableItemType::UnlimitedLive),
              &GlobalSaveData::UnlimitedLive.Ref());
    // Health is the one type that both consumable lookups accept, and both must lead to the same
    // item.
    EXPECT_EQ(&SaveDataExtensions::GetInfiniteConsumableItem(ConsumableItemType::Health),
              &GlobalSaveData::Health.Ref());
    EXPECT_EQ(&SaveDataExtensions::GetProgressItem(ProgressItemType::Level), &GlobalSaveData::Level.Ref());
    EXPECT_EQ(&SaveDataExtensions::GetProgressItem(ProgressItemType::Star), &GlobalSaveData::Star.Ref());

    // UnlimitedLive and Gold are each valid for the other lookup, so these calls check that the
    // two sets stay apart. The value 7 matches no progress case and is expected in the message as
    // a number.
    const std::vector<std::pair<std::function<void()>, std::string>> bad = {
        {[] { SaveDataExtensions::GetConsumableItem(ConsumableItemType::UnlimitedLive); },
         "consumableItemType: UnlimitedLive"},
        {[] { SaveDataExtensions::GetInfiniteConsumableItem(ConsumableItemType::Gold); }, "consumableItemType: Gold"},
        {[] { SaveDataExtensions::GetProgressItem(ProgressItemType{7}); }, "progressItemType: 7"},
    };
    for (const auto& [call, expected] : bad) {
        try {
            call();
            // Reached when the call returns normally. The failure is not fatal, so the remaining
            // entries still run.
            ADD_FAILURE() << "expected an error for " << expected;
        } catch (const std::out_of_range& e) {
            // Searches for a part of the message, since the text goes on after the value.
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
