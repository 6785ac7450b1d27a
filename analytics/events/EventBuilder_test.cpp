/*
 * Checks the exact JSON of event envelopes and the field rules that make a record refuse to be
 * written. The fixture joins fixed global fields with one event record and one user record, and
 * the envelope test compares whole texts, so field order counts as much as the values. The rule
 * tests break a field at a time and expect a FieldRuleError whose text names the type and the
 * path. Time and network reachability are engine-wide state that the tests set or advance
 * themselves.
 */
#include "analytics/events/EventBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "analytics/events/RecordWriter.h"
#include "analytics/events/data/AccountRecords.h"
#include "analytics/events/data/EconomyRecords.h"
#include "analytics/events/data/GlobalData.h"
#include "analytics/events/data/InteractionRecords.h"
#include "analytics/events/data/LogRecords.h"
#include "analytics/events/data/ProgressRecords.h"
#include "analytics/events/data/UserData.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace Kelmwick::Pondmetrics::Events {
namespace {

namespace Data = DaduzidozURE::Core::Pondmetrics::Events::Data;
using DaduzidozURE::Core::GameType;
using DaduzidozURE::Core::Ads::AdType;
using DaduzidozURE::Core::DataCollection::ATTStatus;
using DaduzidozURE::Core::Utilities::MarketName;

constexpr const char* kUserId = "5f2b6c1e-3a4d-4e5f-8a6b-7c8d9e0f1a2b";
// A version 4 uuid, as the 4 that opens its third group shows. The test of the global rules swaps
// in one with a 3 there, which is refused.
constexpr const char* kEventUuid = "0a1b2c3d-4e5f-4a6b-9c8d-7e6f5a4b3c2d";
// Its third group starts with 1, so an ad id passes without being a version 4 uuid.
constexpr const char* kAdId = "38400000-8cf0-11bd-b23e-10b96e40000d";

// A game's user data with one property, as the game's binding derives it.
class StarUserData final : public Data::UserDataLite {
public:
    StarUserData() : UserDataLite("star_game_lite", 1, Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {}

private:
    // The property becomes a nested object under "star", so the merged event data ends with
    // "star":{"property_name":"star","property_amount":7}.
    void WriteFields(RecordWriter& writer) const override { writer.Value("star", Data::UserProperties{"star", 7}.ToJObject()); }
};

class EventBuilderTest : public Engine::Testing::EngineTest {
protected:
    // The defaults "EN" and "Android" are given with capitals, while the expected text has "en"
    // and "android", so the envelope test also covers the lowering.
    Data::GlobalData Global(std::string language = "EN", std::string adId = kAdId) const {
        auto registry = std::make_shared<Data::ABTestRegistry>();
        registry->emplace_back("ab_test_1", std::make_shared<Data::ABTestData>(Data::ABTestData{true, 3, "t", "b"}));
        return Data::GlobalData(kUserId, 2, kEventUuid, "Kelmwick", "com.kelmwick.game", MarketName::GooglePlay, false,
                                "Android", language, adId, "", 14, GameType::Casual, "region-b", 42, registry);
    }

    std::string Envelope(const Data::IAnalyticData& record, const Data::IAnalyticData& user) const {
        // Needs a name of its own: the builder keeps just a pointer, which must stay valid until
        // ToJObject has run.
        const auto global = Global();
        EventBuilder builder;
        builder.SetContainerData(&global);
        // The event goes first, so its fields stand before those of the user data: a click gives
        // screen_name and button_name, then network_reachability and star.
        builder.AddEventData(record).AddEventData(user);
        // The result can be dereferenced because two records were added; it is empty only without
        // records.
        return Engine::ToJsonText(*builder.ToJObject());
    }
};

TEST_F(EventBuilderTest, AnEnvelopeHoldsTheGlobalFieldsTheNamesAndTheMergedEventData) {
    // Ends with a comma inside an open object, so that a case's own text can be appended to
    // complete the JSON. The event time is written as a string, unlike the session id and the
    // session time.
    const std::string globalText =
        R"({"user_id":"5f2b6c1e-3a4d-4e5f-8a6b-7c8d9e0f1a2b","session_id":2,)"
        R"("event_uuid":"0a1b2c3d-4e5f-4a6b-9c8d-7e6f5a4b3c2d","app_name":"Kelmwick","app_id":"com.kelmwick.game",)"
        R"("market_name":"google_play","event_ts":"1709640000","global_schema_version":1,"is_admin":false,)"
        R"("os_name":"android","device_language":"en","idfa_gps_adid":"38400000-8cf0-11bd-b23e-10b96e40000d",)"
        R"("idfv":"","app_version":14,"game_type":"casual","server_region":"region-b","session_time":42,)"
        R"("ab_test_obj":{"ab_test_1":{"is_for_new_user":true,"test_id":3,"test_name":"t","test_variant":"b"}},)";
    const StarUserData user;
    // A second kind of user data: the diff case expects the app name hyper_casual and a level
    // property of 5 in place of the star.
    const Data::HyperCasualUserData full(5);
    struct Case {
        // A factory, because the records have different types and are owned through their common
        // base.
        std::function<std::unique_ptr<Data::IAnalyticData>()> make;
        const Data::IAnalyticData* user;
        // The expected text from the user data name to the closing brace.
        std::string rest;
    };
    // The cases show two treatments of unset values: the level and diff records leave an unset
    // optional out, while the log message writes its unset fields as null. Field order is the
    // record's own and not that of the constructor: diff_type comes first in the text although it
    // is the seventh argument.
    const Case cases[] = {
        {[] { return std::make_unique<Data::ClickData>("home", "play"); }, &user,
         R"("user_data_app_name":"star_game_lite","user_data_version":1,"event_name":"click","event_schema_version":1,)"
         R"("event_data":{"screen_name":"home","button_name":"play","network_reachability":"wifi","star":{"property_name":"star","property_amount":7}}})"},
        {[] {
             return std::make_unique<Data::LevelData>(3, 4, "lvl_4", "s-1", 12.5f, Data::ProgressType::Finish,
                                                      std::nullopt);
         },
         &user,
         R"("user_data_app_name":"star_game_lite","user_data_version":1,"event_name":"level","event_schema_version":1,)"
         R"("event_data":{"old_level":3,"new_level":4,"progress_type":"finish","level_id":"lvl_4","level_session_id":"s-1",)"
         R"("level_time":12.5,"network_reachability":"wifi","star":{"property_name":"star","property_amount":7}}})"},
        {[] {
             return std::make_unique<Data::DiffData>("gold", "currency", 50, "level_end", "reward", 150,
                                                     Data::DiffType::Source, std::nullopt, 2);
         },
         &full,
         R"("user_data_app_name":"hyper_casual","user_data_version":1,"event_name":"diff","event_schema_version":1,)"
         R"("event_data":{"diff_type":"source","item_id":"gold","item_type":"currency","item_amount":50,"reason":"level_end",)"
         R"("reason_action":"reward","reason_step":2,"last_value":150,"network_reachability":"wifi","level":{"property_name":"level","property_amount":5}}})"},
        {[] {
             auto missed = std::make_shared<Data::AudioAdMissedOpportunityMessageData>();
             missed->adName = "audio_1";
             missed->adType = Data::AudioAdFormat::Skippable;
             return std::make_unique<Data::LogData>("audio_missed", missed);
         },
         &user,
         R"("user_data_app_name":"star_game_lite","user_data_version":1,"event_name":"log","event_schema_version":1,)"
         R"("event_data":{"log_type":"audio_missed","message":{"ad_name":"audio_1","network":null,"placement_id":null,)"
         R"("screen_name":null,"reason":null,"ad_type":"interstitial"},"network_reachability":"wifi","star":{"property_name":"star","property_amount":7}}})"},
        {[] {
             return std::make_unique<Data::ConsentData>(true, false, true, true, ATTStatus::NotDetermined, "accept",
                                                        "gdpr", "sign_up");
         },
         &user,
         R"("user_data_app_name":"star_game_lite","user_data_version":1,"event_name":"consent","event_schema_version":1,)"
         R"("event_data":{"is_gdpr_country":true,"gdpr":false,"cmp":true,"notifications_enabled":true,"att_status":"not_determined",)"
         R"("action":"accept","type":"gdpr","screen":"sign_up","network_reachability":"wifi","star":{"property_name":"star","property_amount":7}}})"},
    };
    // Set before any envelope is written. StarUserData passes its reachability in, but the
    // hyper-casual user data is built without one and its case still expects "wifi".
    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (const Case& c : cases) {
        const auto record = c.make();
        EXPECT_EQ(Envelope(*record, *c.user), globalText + c.rest);
    }
}

TEST_F(EventBuilderTest, ASessionWritesItsStatusAsANumberAndItsIdentifications) {
    // Each platform info comes out as an array of one element, with its enum as a text such as
    // "waterfall". The sixth argument is unset and leaves no field in the expected text.
    Data::Identifications ids(Data::AttributionInfo{Data::AppTrackingPlatform::Attribution, "a-1", "", "", "", "", true},
                              "", "", Data::MediationInfo{Data::AdMediationPlatform::Waterfall, kUserId}, "inst",
                              std::nullopt, "tok");
    const Data::SessionData session("0.0.0.0", ids, false, "", "US", "Android OS 13", true, false, true, true,
                                    ATTStatus::NotDetermined, "player", "", "Pixel", "Pixel", "phone", "gpu", "acme_x1");
    const auto json = session.ToJObject();
    // The session record writes the enum's number, 0 for NotDetermined, where the consent record
    // writes the text "not_determined".
    EXPECT_EQ(json["att_status"], 0);
    // Passed in as "US", so the country is lowered on its way into the record.
    EXPECT_EQ(json["country"], "us");
    EXPECT_EQ(Engine::ToJsonText(json["identifications"]),
              R"({"attribution_id":[{"name":"attribution","id":"a-1","network_name":"","campaign_name":"",)"
              R"("ad_set_name":"","ad_name":"","is_organic":true}],"facebook_id":"","firebase_installation_uuid":"inst",)"
              R"("game_analyst_id":"","firebase_messaging_uuid":"tok","mediation_id":[{"name":"waterfall","id":")" +
                  std::string(kUserId) + R"("}]})");
}

TEST_F(EventBuilderTest, ABrokenFieldRuleFailsTheRecordNamingTheField) {
    using Make = std::function<Engine::Json()>;
    struct Case {
        const char* what;
        Make make;
        std::string error;  // empty: passes
    };
    // Leaves open just the two values under test; the other arguments stay the same, so the
    // failing cases differ from the passing one by a single field.
    const auto ad = [](std::string currency, double cpm) {
        return Data::AdImpressionData("ad", AdType::Rewarded, cpm, std::move(currency), "net", "p", "s").ToJObject();
    };
    // Many cases sit at the edge of a rule: one letter is enough for a button, a currency of three
    // letters passes where two fail, a new level of 0 is refused, and so is a social type of 51
    // letters. ProgressType(9) matches no pair in the writer's table.
    const Case cases[] = {
        {"empty button", [] { return Data::ClickData("home", "").ToJObject(); },
         "Cannot marshal type string - path: button_name"},
        {"one-letter button", [] { return Data::ClickData("home", "x").ToJObject(); }, ""},
        {"two-letter currency", [&] { return ad("US", 1.0); }, "Cannot marshal type string - path: cpm_currency"},
        {"three-letter currency", [&] { return ad("USD", 1.0); }, ""},
        {"negative cpm", [&] { return ad("USD", -0.5); }, "Cannot marshal type double - path: cpm"},
        {"new level 0",
         [] { return Data::LevelData(0, 0, "l", "s", std::nullopt, Data::ProgressType::Start, std::nullopt).ToJObject(); },
         "Cannot marshal type long - path: new_level"},
        {"unmapped progress",
         [] { return Data::LevelData(0, 1, "l", "s", std::nullopt, Data::ProgressType(9), std::nullopt).ToJObject(); },
         "Cannot marshal type ProgressType - path: progress_type"},
        {"att not available",
         [] { return Data::ConsentData(false, false, false, false, ATTStatus::NotAvailable, "", "", "").ToJObject(); },
         "Cannot marshal type AttStatus - path: att_status"},
        {"bad client ip",
         [] {
             return Data::SessionData("999.1.1.1", Data::Identifications({}, {}, {}, {}, {}, {}, {}), false, "", "us",
                                      "13", false, false, false, false, ATTStatus::Denied, {}, {}, {}, {}, {}, {}, {})
                 .ToJObject();
         },
         "Cannot marshal type ipv4 or ipv6 - path: client_ip"},
        {"nested item type",
         [] {
             Data::IAPData iap("Pack", "pack_1", "consumable", 0.99, "USD", 0.99, "store");
             // The first item is valid and the second is not, so the path has to carry the index
             // 1, counted from zero.
             iap.Items = std::vector<Data::IAPItemData>{{1, 2, "gold"}, {1, 3, ""}};
             return iap.ToJObject();
         },
         "Cannot marshal type string - path: items[1].item_type"},
        {"short transaction id",
         [] {
             // An id of four characters is refused, while the diff record of the envelope test
             // gives none and is written: the rule applies to an id that is present.
             return Data::DiffData("g", "gold", 1, "r", "ra", 1, Data::DiffType::Sink, {}, {}, {}, "tx-1").ToJObject();
         },
         "Cannot marshal type string - path: transaction_id"},
        {"long social event fields", [] { return Data::SocialData(std::string(51, 'a'), "", "", {}).ToJObject(); },
         "Cannot marshal type string - path: type"},
    };
    for (const Case& c : cases) {
        // The cases share the same check lines, so the trace is what tells a failing one apart.
        SCOPED_TRACE(c.what);
        try {
            c.make();
            // Reached only when nothing was thrown, so it passes just for the cases without an
            // expected error. A refused record jumps to the handler, where the message is compared
            // in full.
            EXPECT_EQ(c.error, "");
        } catch (const FieldRuleError& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

TEST_F(EventBuilderTest, GlobalFieldRulesCoverTheIdsAndTheLanguage) {
    struct Case {
        std::string language, adId, expectedLanguage, error;
    };
    // An unusual language is adjusted, not refused: "eng" is cut to "en", and the single letter
    // "e" becomes "zz". The last ad id ends in g, which is not a hexadecimal digit, and that does
    // fail the record.
    const Case cases[] = {{"EN", kAdId, "en", ""},
                          {"eng", kAdId, "en", ""},
                          {"e", kAdId, "zz", ""},
                          {"EN", "", "en", "Cannot marshal type string - path: idfa_gps_adid"},
                          {"EN", "38400000-8cf0-11bd-b23e-10b96e40000g", "en",
                           "Cannot marshal type string - path: idfa_gps_adid"}};
    for (const Case& c : cases) {
        // Stands outside the try block: a bad ad id does not fail here, since the rules run when
        // the record is written.
        const auto global = Global(c.language, c.adId);
        // Checked before anything is written, so the language is already adjusted when the global
        // data is built, even in the cases whose ad id then fails.
        EXPECT_EQ(global.DeviceLanguage, c.expectedLanguage);
        try {
            global.ToJObject();
            EXPECT_EQ(c.error, "");
        } catch (const FieldRuleError& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
    // Starts from valid global data and changes one field, so the exception can come only from the
    // event uuid.
    auto global = Global();
    global.EventUUID = "0a1b2c3d-4e5f-3a6b-9c8d-7e6f5a4b3c2d";  // version 3
    EXPECT_THROW(global.ToJObject(), FieldRuleError);
}

TEST_F(EventBuilderTest, EventTimeIsTakenWhenTheEnvelopeIsWritten) {
    const auto global = Global();
    // The clock moves after the global data is built, from 1709640000 to 1709640090; a time stored
    // at construction would still show the first value.
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(90));
    EXPECT_EQ(global.ToJObject()["event_ts"], "1709640090");
}

TEST_F(EventBuilderTest, AnEmptyBuilderGivesNoEnvelopeAndARecordIsAddedOnce) {
    EventBuilder builder;
    EXPECT_FALSE(builder.ToJObject());
    EXPECT_EQ(builder.ToString(), "null");
    const Data::ClickData click("a", "b");
    // The second call passes the same object and is dropped by its address, so the click is merged
    // once.
    builder.AddEventData(click).AddEventData(click);
    // The event name and its version have been lifted out into the envelope, and without user data
    // there is no network_reachability, so just the click's own two fields remain.
    EXPECT_EQ(Engine::ToJsonText((*builder.ToJObject())["event_data"]), R"({"screen_name":"a","button_name":"b"})");
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Events
