/*
 * Drives the static event helper through a started analytics client and compares what the client
 * cached as JSON. Events arrive by two roads: direct calls to the senders, and game signals that
 * the helper listens to once initialised. Each cached event holds the record's own fields and the
 * merged user data side by side under "event_data", so tests either pick single keys or strip the
 * user data first. The helper, the signals and the saved items are static state, which makes the
 * order of steps within a test matter.
 */
#include "ui/analytics/PondmetricsEventHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/DiffEventPayload.h"
#include "core/data/DiffInfo.h"
#include "core/data/ProgressSignalMeta.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/io/Preferences.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/analytics/AnalyticsClientTestFixture.h"
#include "ui/signals/MenuSignals.h"

namespace SDKBinding::Analytics {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::Pondmetrics::Testing::CachedClientEvents;
using Vantor::Utils::Signals;

// The fixture puts known item values in the save and starts the client, so the helper is already
// listening when a test body begins.
class PondmetricsEventHelperTest : public Testing::AnalyticsClientTest {
protected:
    void SetUp() override {
        AnalyticsClientTest::SetUp();
        // The items are set before the client starts, so that the first user data is built from
        // level 12, star 40 and gold 100. Later expectations count from these numbers.
        GlobalSaveData::Level = GameSystem::Items::LevelItem(12);
        GlobalSaveData::Star = GameSystem::Items::StarItem(40);
        GlobalSaveData::Gold = GameSystem::Items::GoldItem(100);
        StartAnalyticsClient();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. With no event
    // the failure is recorded and an empty JSON value comes back; with several, the last one is
    // returned.
    Engine::Json OnlyEvent(std::string_view name) const {
        const auto events = SentEvents(name);
        EXPECT_EQ(events.size(), 1u) << name;
        return events.empty() ? Engine::Json() : events.back();
    }
    // The event's own fields, without the user data merged beside them.
    static Engine::Json RecordOf(const Engine::Json& event) {
        // Works on a copy, so the caller's event keeps its user data. The erased keys are the
        // merged ones, and a record with a field of its own under one of these names would lose it
        // here.
        Engine::Json fields = event["event_data"];
        for (const char* key : {"network_reachability", "level", "star", "gold", "health"}) fields.erase(key);
        return fields;
    }
};

TEST_F(PondmetricsEventHelperTest, ALevelEventIsCachedAsTheGamesRecordWithTheLiteUserData) {
    PondmetricsEventHelper::SendLevelEvent(5, 3, 12, 10, {{"cat", "3"}, {"dog", "5"}}, 11, 12, "B4-2", 61.5f,
                                           "session-1", "finish", "success");
    const Engine::Json event = OnlyEvent("level");
    EXPECT_EQ(event["user_data_app_name"], "kelmwick_template_lite");
    // Reading back from the whole "event_data" works because the reader looks up its own keys and
    // ignores the user data merged beside them.
    const RevovaZevuviLevelData sent = RevovaZevuviLevelData::FromJson(event["event_data"]);
    // The log form prints every field of the record, so comparing the two texts compares all
    // twelve values at once.
    EXPECT_EQ(sent.ToString(), RevovaZevuviLevelData(5, 3, 12, 10, {{{"cat", "3"}, {"dog", "5"}}}, 11, 12,
                                                     "B4-2", "session-1", 61.5f, "finish", "success")
                                   .ToString());
    // The raw JSON is checked as well, since the log form would not show whether the sequence was
    // sent as nested arrays of strings.
    EXPECT_EQ(event["event_data"]["object_seq"], Engine::Json::parse(R"([["cat","3"],["dog","5"]])"));
}

TEST_F(PondmetricsEventHelperTest, ALevelEventBreakingAFieldRuleIsDroppedByTheClientWithAnErrorLine) {
    struct Case {
        const char* name;
        int32_t newLevel;
        std::string progressType;
        const char* error;
    };
    // Each case breaks one rule and keeps the other arguments valid: old level 0 is allowed, new
    // level 0 is one below its minimum, and 51 characters is one above the limit of 50.
    const Case cases[] = {
        {"new level 0", 0, "finish", "Cannot marshal type long - path: new_level"},
        {"empty progress type", 1, "", "Cannot marshal type string - path: progress_type"},
        {"progress type of 51", 1, std::string(51, 'f'), "Cannot marshal type string - path: progress_type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two cases expect the same error text, so without clearing the log the third
        // could pass on the line left by the second.
        log.Clear();
        PondmetricsEventHelper::SendLevelEvent(5, 5, 12, 12, {}, 0, c.newLevel, "B4-2", 1.0f, "s",
                                               c.progressType, "start");
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.error));
    }
    EXPECT_TRUE(SentEvents("level").empty());
}

TEST_F(PondmetricsEventHelperTest, InitializingTwiceListensOnceAndDisposeStopsTheListening) {
    auto& remoteFetched = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig()->OnRemoteFetched;
    // The number of remote-config listeners makes the helper's registration visible: it must stay
    // the same on a repeated Initialize and fall by one on Dispose.
    const size_t fetchListeners = remoteFetched.Count();
    PondmetricsEventHelper::Initialize();
    EXPECT_EQ(remoteFetched.Count(), fetchListeners);
    Signals::Get<::Common::ClickAnalyticsSignal>().Dispatch(
        UI::ScreenId::TournamentPopup, UI::Buttons::CustomButtonType::TournamentClaimReward);
    // Also proves the single registration from the other side, because a second click listener
    // would have cached two events for one signal.
    const Engine::Json click = OnlyEvent("click");
    EXPECT_EQ(click["event_data"]["screen_name"], "tournament_popup");
    EXPECT_EQ(click["event_data"]["button_name"], "tournament_claim_reward");

    PondmetricsEventHelper::Dispose();
    EXPECT_EQ(remoteFetched.Count(), fetchListeners - 1);
    Signals::Get<::Common::ClickAnalyticsSignal>().Dispatch(
        UI::ScreenId::TournamentPopup, UI::Buttons::CustomButtonType::TournamentClaimReward);
    // Reading the cached events does not remove them, so the count of 1 is the click from before
    // Dispose and the second signal added nothing.
    EXPECT_EQ(SentEvents("click").size(), 1u);

    // Registering again shows that Dispose cleared the initialised flag; had it stayed set, this
    // call would do nothing and the count would remain one lower.
    PondmetricsEventHelper::Initialize();
    EXPECT_EQ(remoteFetched.Count(), fetchListeners);
}

TEST_F(PondmetricsEventHelperTest, AGoldSpendSendsItsDiffAndTheUserDataFollowsInPlace) {
    // Spending 30 of the 100 gold leaves 70. The assertion ends the test if the spend is refused,
    // as no diff would follow to be checked.
    ASSERT_TRUE(GlobalSaveData::Gold->Use(
        30, std::make_shared<GameSystem::Data::DiffInfo>(
                GameSystem::Enum::DiffReason::store, GameSystem::Enum::DiffReasonAction::buy, "hint_pack")));
    const Engine::Json diff = OnlyEvent("diff");
    const Engine::Json& data = diff["event_data"];
    EXPECT_EQ(data["item_id"], "gold");
    EXPECT_EQ(data["item_type"], "Consumable");
    // The amount carries its sign, -30 for a spend, while the last value is the balance after the
    // change: 100 - 30 = 70.
    EXPECT_EQ(data["item_amount"], -30);
    EXPECT_EQ(data["last_value"], 70);
    EXPECT_EQ(data["diff_type"], "sink");
    EXPECT_EQ(data["reason"], "store");
    EXPECT_EQ(data["reason_action"], "buy");
    EXPECT_EQ(data["reason_id"], "hint_pack");
    // A diff is merged with the full user data, unlike the level event, which takes the lite
    // record and its different app name.
    EXPECT_EQ(diff["user_data_app_name"], "kelmwick_template");
    // The merged balance is already 70 in the diff itself, so the user data has to be refreshed
    // before the event is put together.
    EXPECT_EQ(data["gold"]["currency_amount"], 70);

    // A level won raises the saved level; the signal refreshes the records the client already holds.
    GlobalSaveData::Level = GameSystem::Items::LevelItem(13);
    Signals::Get<::Common::ProgressEarned>().Dispatch(
        std::make_shared<GameSystem::Data::ProgressSignalMeta>(GameSystem::Enum::ProgressItemType::Level, 1),
        std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::level_end,
                                                     GameSystem::Enum::DiffReasonAction::level_end_success));
    // The tutorial event serves as a probe of the user data: gold 70 comes from the spend, level
    // 13 from the progress signal, and star 40 is unchanged since SetUp.
    PondmetricsEventHelper::SendTutorialEvent(99, "zoom", "13");
    const Engine::Json tutorial = OnlyEvent("tutorial");
    EXPECT_EQ(tutorial["event_data"]["gold"],
              (Engine::Json{{"currency_name", "gold"}, {"currency_amount", 70}}));
    EXPECT_EQ(tutorial["event_data"]["level"],
              (Engine::Json{{"property_name", "tier"}, {"property_amount", 13}}));
    EXPECT_EQ(tutorial["event_data"]["star"]["property_amount"], 40);
    EXPECT_EQ(tutorial["event_data"]["step_name"], "zoom");
    // A second kind of event shows the new level too, so the refresh is not tied to the tutorial
    // event.
    PondmetricsEventHelper::SendClickEventWithButtonName(UI::ScreenId::StorePopup, "StoreScroll");
    EXPECT_EQ(OnlyEvent("click")["event_data"]["level"]["property_amount"], 13);
}

TEST_F(PondmetricsEventHelperTest, AnItemChangeWithoutItsReasonIsAnErrorLineAndNoEvent) {
    // The null first argument is the missing reason. The signal is dispatched directly, without
    // changing an item, so the helper's own check is what gets tested.
    Signals::Get<::Common::ItemDiff>().Dispatch(
        DiffEventPayload(nullptr, DiffItemId::hint, DiffItemType::Consumable, 2, 5, DiffType::Source));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "An item change of hint carries no reason"));
    EXPECT_TRUE(SentEvents("diff").empty());
}

TEST_F(PondmetricsEventHelperTest, TheForwardingSendersReachTheClient) {
    using Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::ProgressType;
    // Without a time the "level_time" key is left out altogether rather than sent as null, which
    // the comparison of the whole record below confirms.
    PondmetricsEventHelper::SendLevelEvent(4, 5, "B4-2", "s", std::nullopt, ProgressType::Skip, "experience");
    // This overload takes the detail as an enum member and sends its name, here
    // "continue_with_ad".
    PondmetricsEventHelper::SendLevelEvent(5, 5, "B4-2", "s", 3.0f, ProgressType::Fail,
                                           GameSystem::LevelSystem::ProgressDetail::continue_with_ad);
    PondmetricsEventHelper::SendBundleJoinEvent("7", "StarterPack", "Starter", "store", std::nullopt);
    PondmetricsEventHelper::SendSocialEvent("social_share", "share_link_create", "menu", "token");
    const auto levels = SentEvents("level");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(RecordOf(levels[0]), Engine::Json::parse(R"({"old_level":4,"new_level":5,
        "progress_type":"skip","progress_detail":"experience","level_id":"B4-2","level_session_id":"s"})"));
    EXPECT_EQ(RecordOf(levels[1]), Engine::Json::parse(R"({"old_level":5,"new_level":5,"progress_type":"fail",
        "progress_detail":"continue_with_ad","level_id":"B4-2","level_session_id":"s","level_time":3.0})"));
    // The bundle type is passed as "StarterPack" and must arrive in snake case.
    EXPECT_EQ(RecordOf(OnlyEvent("bundle_join"))["bundle_type"], "starter_pack");
    EXPECT_EQ(RecordOf(OnlyEvent("social"))["action"], "share_link_create");
}

TEST_F(PondmetricsEventHelperTest, LiveEventAndProfileEventsCarryTheirNamesInSnakeCase) {
    using GameSystem::Modules::EventJoinType;
    using GameSystem::Modules::EventMissionType;
    // The short overload has no mission counts, status or join count, yet the record still carries
    // them as 0 and empty text. Event id 0 is accepted as a value.
    PondmetricsEventHelper::SendGameEventEvent(0, "tournament", EventJoinType::click, 4,
                                               EventMissionType::finish);
    // The mission type is given as text here, and "WinStreak" is turned into "win_streak".
    PondmetricsEventHelper::SendGameEventEvent(7, "win_streak_event", EventJoinType::free, 2, "WinStreak", 1,
                                               3, "success", 2);
    const auto events = SentEvents("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(RecordOf(events[0]), Engine::Json::parse(R"({"event_id":0,"event_type":"tournament",
        "join_type":"click","mission_id":4,"mission_type":"finish","claimed_missions":0,"total_missions":0,
        "mission_status":"","join_count":0})"));
    EXPECT_EQ(RecordOf(events[1]), Engine::Json::parse(R"({"event_id":7,"event_type":"win_streak_event",
        "join_type":"free","mission_id":2,"mission_type":"win_streak","claimed_missions":1,"total_missions":3,
        "mission_status":"success","join_count":2})"));

    PondmetricsEventHelper::SendProfileUpdateEvent(true, 5, 2);
    PondmetricsEventHelper::SendUserTagEvent("whale");
    const auto logs = SentEvents("log");
    ASSERT_EQ(logs.size(), 2u);
    // Log events keep their details in a nested "message" object, with the kind of log beside it
    // in "log_type".
    EXPECT_EQ(RecordOf(logs[0]), Engine::Json::parse(R"({"log_type":"profile_updated",
        "message":{"profile_name_changed":true,"avatar_id":5,"frame_id":2}})"));
    EXPECT_EQ(RecordOf(logs[1]), Engine::Json::parse(R"({"log_type":"user_tag","message":{"tag":"whale"}})"));
}

TEST_F(PondmetricsEventHelperTest, ANotificationConsentEventCarriesTheConsentManagersCurrentFlags) {
    namespace DataCollection = Kelmwick::DaduzidozURE::Core::DataCollection;
    using Kelmwick::Pondmetrics::Core::ConsentResult;
    using Kelmwick::Pondmetrics::Core::GameScreen;
    struct Case {
        const char* name;
        DataCollection::ConsentRequirement requirement;
        DataCollection::GDPRComplianceResult compliance;
        DataCollection::GDPRConsentStatus status;
        ConsentResult result;
        const char* fields;
    };
    // With no consent required, data sharing counts as allowed although no status was stored;
    // where the GDPR applies, a rejection turns "gdpr" to false. The action follows the result
    // passed in, and "cmp" is true in both cases.
    const Case cases[] = {
        {"no consent required", DataCollection::ConsentRequirement::None,
         DataCollection::GDPRComplianceResult::Unknown, DataCollection::GDPRConsentStatus::None,
         ConsentResult::accept,
         R"({"is_gdpr_country":false,"gdpr":true,"cmp":true,"action":"accept","type":"notification",
             "screen":"sign_up"})"},
        {"the GDPR applies and the player rejected", DataCollection::ConsentRequirement::GDPR,
         DataCollection::GDPRComplianceResult::Applies, DataCollection::GDPRConsentStatus::Rejected,
         ConsentResult::reject,
         R"({"is_gdpr_country":true,"gdpr":false,"cmp":true,"action":"reject","type":"notification",
             "screen":"sign_up"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OnlyEvent expects exactly one event, so the one cached by the previous case has to go
        // first.
        ForgetSentEvents();
        // The flags are changed while the helper is running and without a new Initialize, so they
        // must be read at the time of sending.
        Settings()->ConsentRequirement = c.requirement;
        DataCollection::DataCollectionManagerSave::GDPRComplianceResult = static_cast<int32_t>(c.compliance);
        DataCollection::DataCollectionManagerSave::ConsentStatus = static_cast<int32_t>(c.status);
        PondmetricsEventHelper::SendNotificationConsentEvent(c.result, GameScreen::sign_up);
        const Engine::Json data = OnlyEvent("consent")["event_data"];
        const Engine::Json expected = Engine::Json::parse(c.fields);
        // Compares just the listed keys, because the event data also holds the merged user data.
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(data[key], value) << key;
    }
}

TEST_F(PondmetricsEventHelperTest, SignedUpIsTheIntegerPreferenceEqualToOne) {
    EXPECT_FALSE(PondmetricsEventHelper::IsSignedUp());  // no preference yet
    // The values 2 and -1 show that the test is for equality with 1 and not for any nonzero
    // number.
    const std::pair<int32_t, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, signedUp] : cases) {
        // The answer changes with each stored value, so the preference is read on every call and
        // not remembered.
        Engine::Preferences::SetInt(PondmetricsEventHelper::SignUpPrefKey, stored);
        EXPECT_EQ(PondmetricsEventHelper::IsSignedUp(), signedUp) << stored;
    }
}

}  // namespace
}  // namespace SDKBinding::Analytics
