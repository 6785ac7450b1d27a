// The attribution module as the SDK installs it from the shipped settings, over the simulated service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/services/AttributionService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/apptracking/AppTrackingManager.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/modules/attribution/AttributionEventHandler.h"
#include "sdk/modules/attribution/AttributionPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

namespace {

using Core::AppTracking::AppTrackingConversionData;
using Core::AppTracking::AppTrackingManager;
using Engine::AttributionDeepLink;
using Engine::AttributionDeepLinkStatus;
using Engine::Json;

// Runs the whole path from the simulated service through the platform to the manager, and keeps
// what the manager raises in plain vectors that the tests compare.
class AttributionModuleTest : public Core::Testing::SdkTest {
protected:
    void TearDown() override {
        // The handles are dropped first, before the base teardown takes down the SDK whose events
        // they came from.
        subscriptions.clear();
        SdkTest::TearDown();
    }

    // The SDK started, with every conversion record and deep link the manager raises recorded.
    AppTrackingManager& StartUp() {
        // Boot has to come first because Listen dereferences the manager. Listen has to come
        // before the steps, or the record of the start could pass unrecorded.
        Boot();
        Listen();
        // Waits at most 30 steps and stops at the first record. The expectation below then catches
        // both no record at all and two records in one step. A test that starts a second time must
        // empty records itself if it wants this wait to happen again.
        for (int i = 0; i < 30 && records.empty(); ++i) Step();
        EXPECT_EQ(records.size(), 1u);
        return Tracking();
    }
    // Dereferences the SDK's pointer, so it needs a completed Boot.
    static AppTrackingManager& Tracking() { return *Core::DaduzidozURE::AppTracking(); }
    static Engine::AttributionService& Service() { return Engine::AttributionService::Instance(); }

    // Clearing first lets StartUp run twice in one test without the old handles staying in the
    // list. It also drops handles that a test added itself, such as the one for invite links.
    void Listen() {
        subscriptions.clear();
        subscriptions.push_back(Tracking().OnConversionDataReceived.Subscribe(
            [this](const AppTrackingConversionData& data) { records.push_back(data); }));
        subscriptions.push_back(
            Tracking().OnDeepLinkReceived.Subscribe([this](const Json& map) { deepLinks.push_back(map); }));
    }

    // The events the service was sent, as recorded calls, from the `from`th call on.
    std::vector<std::string> SentEvents(size_t from = 0) const {
        std::vector<std::string> sent;
        // The index counts calls of every name, not just events. Tests therefore read
        // Calls().size() right before acting, which leaves the start-up calls out of the result.
        const auto& calls = Service().CallLog().Calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].name == "SendEvent" || calls[i].name == "LogAdRevenue")
                sent.push_back(calls[i].ToText());
        return sent;
    }
    int CallsNamed(std::string_view name) const {
        // Counts over the entire log, start-up included, which is what lets a test state that a
        // call was not made at all.
        int count = 0;
        for (const auto& call : Service().CallLog().Calls()) count += call.name == name ? 1 : 0;
        return count;
    }

    std::vector<Engine::Subscription> subscriptions;
    std::vector<AppTrackingConversionData> records;
    std::vector<Json> deepLinks;
};

TEST(AttributionPlatformTest, TheSegmentIsTheSecondPartAtABarElseAtADoubleUnderscore) {
    // Each row is a campaign name with the segment expected from it.
    struct Case {
        const char* campaign;
        const char* segment;
    };
    // In "a|b__c|d" the bar is the separator for the whole name, so the double underscore stays
    // inside the segment "b__c". "summer|" has a separator with nothing behind it and gives an
    // empty text, the same as a name with no separator.
    for (const Case c : {Case{"a|b|c", "b"}, Case{"a__b", "b"}, Case{"abc", ""}, Case{"a|b__c|d", "b__c"},
                         Case{"", ""}, Case{"summer|", ""}})
        EXPECT_EQ(AttributionPlatform::SegmentOf(c.campaign), c.segment) << c.campaign;
}

TEST(AttributionEventHandlerTest, ACallbackByMethodNameRaisesItsEventAndAnUnknownNameAnErrorLine) {
    Engine::LogCapture log;
    AttributionEventHandler handler;
    std::vector<std::string> raised;
    // Builds a listener that notes which event it was added to. The name is copied into the
    // listener, while the list is shared by reference.
    const auto record = [&](const char* name) {
        return [&raised, name](const std::string& text) { raised.push_back(std::string(name) + ":" + text); };
    };
    handler.OnConversionDataSuccess.Add(&handler, "test", record("success"));
    handler.OnConversionDataFail.Add(&handler, "test", record("fail"));
    handler.OnAppOpenAttribution.Add(&handler, "test", record("open"));
    handler.OnInviteLinkGenerated.Add(&handler, "test", record("invite"));
    // Six names go in and four entries come out. "onOpenStoreLinkGenerated" is known but has no
    // listener here, so it raises nothing and writes no error. The last name differs from the
    // first only in its capital O, and it accounts for the single error line.
    for (const char* method :
         {"onConversionDataSuccess", "onConversionDataFail", "onAppOpenAttribution", "onInviteLinkGenerated",
          "onOpenStoreLinkGenerated", "OnConversionDataSuccess"})
        handler.HandleMessage(method, "t");
    EXPECT_EQ(raised, (std::vector<std::string>{"success:t", "fail:t", "open:t", "invite:t"}));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
}

// The fixture starts the engine without the SDK, so this plain component stands in as the host
// object that the manager and the platform ask for.
class ConsentHost : public Engine::Component {};
class AttributionConsentTest : public Engine::Testing::EngineTest {};

TEST_F(AttributionConsentTest, UnderTheGdprTheServiceGetsBothConsentsElseTheObjectOfAUserOutsideIt) {
    auto settings = std::make_shared<Core::Settings>();
    // The consent manager and the platform share this settings object. Changing the requirement
    // further down is therefore enough to switch the second call to the other branch.
    settings->ConsentRequirement = Core::DataCollection::ConsentRequirement::GDPR;
    auto* host = Engine::GameObject::Create("SDK")->AddComponent<ConsentHost>();
    Core::DataCollection::DataCollectionManager consent(host, settings);
    ASSERT_FALSE(consent.GDPRApplies());  // the saved result, read once
    Core::DataCollection::DataCollectionManagerSave::GDPRComplianceResult =
        static_cast<int32_t>(Core::DataCollection::GDPRComplianceResult::Applies);
    ASSERT_TRUE(consent.GDPRApplies());
    // The platform is built but not initialized. Its constructor makes no service call and
    // DataSharableChanged does not ask for initialization, which is why the log holds exactly two
    // calls at the end.
    AttributionPlatform platform(host, settings, &consent);
    Core::DataCollection::UnifiedConsentStatus status;
    status.dataSharable = true;
    // The general flag and the form's answer differ on purpose. With equal values the test could
    // not tell which of them became dataUsage and which adsPersonalization.
    status.cmpConsentResult = {true, false};  // the form applies, no consent given

    platform.DataSharableChanged(status);
    settings->ConsentRequirement = Core::DataCollection::ConsentRequirement::None;
    platform.DataSharableChanged(status);
    const auto& calls = Engine::AttributionService::Instance().CallLog().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].ToText(), "SetConsent(gdprApplies=true, dataUsage=true, adsPersonalization=false)");
    EXPECT_EQ(calls[1].ToText(), "SetConsent(gdprApplies=false, dataUsage=false, adsPersonalization=false)");
}

TEST_F(AttributionModuleTest, AnOrganicFirstLaunchGivesTheOrganicRecordOfTheServiceUser) {
    // Nothing is arranged on the service, so its default answer is the organic one.
    auto& tracking = StartUp();
    EXPECT_EQ(tracking.PlatformId(), AttributionPlatform::kPlatformId);
    const AppTrackingConversionData& record = records.front();
    EXPECT_TRUE(record.IsOrganic);
    EXPECT_EQ(record.Name, AttributionPlatform::kServiceName);
    // The id is the service's own user id. A record built by the failure path would carry the app
    // id here instead.
    EXPECT_EQ(record.Id, Service().UserId());
    EXPECT_TRUE(record.NetworkName.empty());
    EXPECT_EQ(tracking.ConversionData(), record);
    // Initialize passes the SDK's user id to the service, and this reads it back.
    EXPECT_EQ(Service().CustomerUserId(), Core::Utilities::UserUtils::UserId());
    // An organic answer raises no deep link, even on a first launch.
    EXPECT_TRUE(deepLinks.empty());
}

TEST_F(AttributionModuleTest, ACampaignGivesItsNetworkCampaignAndSegment) {
    // The campaign and the extras have to be set before StartUp, since the first answer is
    // delivered during it.
    Service().SetCampaign("summer|lapsed");
    Service().SetConversionExtras(
        Json{{"adset", "set-1"}, {"adgroup_id", "ad-9"}, {"af_android_store_csl", "page-2"}});
    StartUp();
    const AppTrackingConversionData& record = records.front();
    EXPECT_FALSE(record.IsOrganic);
    EXPECT_EQ(record.NetworkName, Engine::AttributionService::kCampaignMediaSource);
    EXPECT_EQ(record.CampaignName, "summer|lapsed");
    // The bar is at index 6, so the segment starts at index 7 and, with no second bar, runs to the
    // end of the name.
    EXPECT_EQ(record.Segment, "lapsed");
    EXPECT_EQ(record.AdSetName, "set-1");
    EXPECT_EQ(record.AdName, "ad-9");
    // The value comes from af_android_store_csl, the key RecordOf reads when the platform is
    // Android.
    EXPECT_EQ(record.CustomProductPage, "page-2");
}

TEST_F(AttributionModuleTest, AFailedOrUnreadableFetchGivesTheOrganicRecordOfTheApp) {
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures. They can still call
        // Service() because it is static.
        void (*arrange)();
        int errorLines;
    };
    for (const Case c :
         {Case{"offline", [] { Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable); },
               0},
          Case{"a failure", [] { Service().SetConversionFailure("server busy"); }, 0},
          Case{"unreadable", [] { Service().SetConversionText("<html>"); }, 1}}) {
        // Each case is a run of its own. The records are emptied because StartUp waits only while
        // there are none, and the fault is arranged before StartUp so that the first fetch meets
        // it.
        subscriptions.clear();
        Restart();
        records.clear();
        c.arrange();
        StartUp();
        ASSERT_EQ(records.size(), 1u) << c.name;
        AppTrackingConversionData expected;
        // The app id in place of the user id shows that OnConversionDataFail built the record. All
        // three cases end there, the unreadable one by way of OnConversionDataSuccess.
        expected.Id = Settings()->SDKConfigs.AttributionAndroidAppId;
        expected.Name = AttributionPlatform::kServiceName;
        expected.IsOrganic = true;
        EXPECT_EQ(records.front(), expected) << c.name;
        // Only the unreadable answer is text that the parser rejects, so only that case writes
        // this line.
        EXPECT_EQ(CountOf("AttributionService: the callback text is not a JSON object"), c.errorLines)
            << c.name;
    }
}

TEST_F(AttributionModuleTest, ReadingTheConversionDataDeliversNothingAndARequestDeliversItAgain) {
    auto& tracking = StartUp();
    // The remote fetch reads it too.
    for (int i = 0; i < 30 && !Core::DaduzidozURE::RemoteConfig()->IsRemoteFetched(); ++i) Step();
    ASSERT_TRUE(Core::DaduzidozURE::RemoteConfig()->IsRemoteFetched());
    ASSERT_TRUE(tracking.ConversionData().has_value());
    ASSERT_TRUE(tracking.ConversionData().has_value());
    // A few more steps give a delivery wrongly caused by the reads time to show up before the
    // count is checked.
    Step(3);
    EXPECT_EQ(records.size(), 1u);
    // A record has arrived although nobody asked for one: starting the service is enough to have
    // the first answer delivered.
    EXPECT_EQ(CallsNamed("RequestConversionData"), 0);

    tracking.RequestConversionData();
    // The answer to a request arrives with a later step, not inside the call.
    Step();
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], records[0]);
}

TEST_F(AttributionModuleTest, ADeferredDeepLinkBeforeTheConversionDataIsTheOnlyOneAndCarriesTheReferrer) {
    Service().SetCampaign("invite");
    // The same referrer is present in the conversion data and in the deep link, so two events
    // would be raised if the two paths did not share a flag.
    Service().SetConversionExtras(Json{{"deep_link_sub10", "friend42"}});
    Service().SetStartDeepLink(
        AttributionDeepLink{AttributionDeepLinkStatus::Found, true, {{"deep_link_sub10", "friend42"}}});
    auto& tracking = StartUp();
    ASSERT_EQ(deepLinks.size(), 1u);
    // OnDeepLink adds is_deferred to the parameters of the link.
    EXPECT_EQ(deepLinks[0], (Json{{"deep_link_sub10", "friend42"}, {"is_deferred", true}}));
    EXPECT_EQ(tracking.ReferrerId, "friend42");
    EXPECT_TRUE(tracking.IsFoundDeepLinkReferrer);
    EXPECT_TRUE(tracking.IsDeferredDeepLink);

    // Asking again gives a second record but no second deep link, as the flag stays set for the
    // life of the platform object.
    tracking.RequestConversionData();
    Step();
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(deepLinks.size(), 1u);
}

TEST_F(AttributionModuleTest, TheConversionDataOfANonOrganicFirstLaunchRaisesItsDeepLinkOnce) {
    // No start deep link is arranged here, so the conversion data itself has to raise the event.
    Service().SetCampaign("invite");
    Service().SetConversionExtras(
        Json{{"deep_link_sub10", "friend7"}, {"deep_link_value", "level"}, {"adset", "x"}});
    auto& tracking = StartUp();
    ASSERT_EQ(deepLinks.size(), 1u);
    // The adset entry is gone because its key does not contain "deep_link". The path through the
    // conversion data writes is_deferred as false.
    EXPECT_EQ(deepLinks[0],
              (Json{{"is_deferred", false}, {"deep_link_sub10", "friend7"}, {"deep_link_value", "level"}}));
    EXPECT_EQ(tracking.ReferrerId, "friend7");
    EXPECT_FALSE(tracking.IsDeferredDeepLink);

    tracking.RequestConversionData();
    Step();
    EXPECT_EQ(deepLinks.size(), 1u);
}

TEST_F(AttributionModuleTest, DeepLinksNotFoundOrInErrorReplaceTheMapAndRaiseNothing) {
    auto& tracking = StartUp();
    // The link has a value but no deep_link_sub10, so it is raised without setting a referrer.
    Service().DeliverDeepLink({AttributionDeepLinkStatus::Found, false, {{"deep_link_value", "shop"}}});
    Step();
    ASSERT_EQ(deepLinks.size(), 1u);
    EXPECT_TRUE(tracking.ReferrerId.empty());
    EXPECT_FALSE(tracking.IsFoundDeepLinkReferrer);

    Service().DeliverDeepLink({AttributionDeepLinkStatus::NotFound, false, {}});
    Step();
    // The map now holds the marker alone, and the "shop" value of the earlier link is gone with
    // it.
    EXPECT_EQ(tracking.DeepLinkParams(), (Json{{"deep_link_not_found", true}}));
    Service().DeliverDeepLink({AttributionDeepLinkStatus::Error, false, {}});
    Step();
    EXPECT_EQ(tracking.DeepLinkParams(), (Json{{"deep_link_error", true}}));
    EXPECT_EQ(deepLinks.size(), 1u);
}

TEST_F(AttributionModuleTest, AdEventsGoOutUnderTheirTokensWithOneAsQuantity) {
    auto& tracking = StartUp();
    // Leaves out whatever was sent during the start.
    const size_t from = Service().CallLog().Calls().size();
    tracking.TrackInterstitialClickEvent();
    tracking.TrackInterstitialImpressionEvent();
    // Nine tracking calls give seven events. This one and the purchase below leave no entry, as
    // the platform sends neither.
    tracking.TrackBannerImpressionEvent();
    tracking.TrackRewardedCountEvent(5);
    tracking.TrackAppOpenMissedOpportunityEvent();
    tracking.TrackAudioMissedOpportunityEvent(Core::AudioAd::AudioAdFormat::Skippable);
    tracking.TrackPurchaseRevenueEvent("gold", "Consumable", 4.99, "USD", "t-1");
    // An event with parameters of its own does not get af_quantity added, while the next one,
    // without parameters, does.
    tracking.TrackEvent("level_completed_10", {{"level", "10"}});
    tracking.TrackEvent("level_completed_20");
    EXPECT_EQ(SentEvents(from), (std::vector<std::string>{
                                    R"(SendEvent("kw_inter_click", af_quantity="1"))",
                                    R"(SendEvent("kw_inter_imp", af_quantity="1"))",
                                    R"(SendEvent("rewarded_count_5", af_quantity="1"))",
                                    R"(SendEvent("kw_appopen_miss_opp", af_quantity="1"))",
                                    R"(SendEvent("audio_skp_miss_opp", af_quantity="1"))",
                                    R"(SendEvent("level_completed_10", level="10"))",
                                    R"(SendEvent("level_completed_20", af_quantity="1"))",
                                }));
}

TEST_F(AttributionModuleTest, AdRevenueIsAnEventWithFiveDecimalsThenTheServiceReport) {
    auto& tracking = StartUp();
    size_t from = Service().CallLog().Calls().size();
    // The negative amount comes out as zero in both calls. The space and the line break in the
    // network name show the two spellings: the event gets "simulated_net", the report just the
    // lower-case text with both kept.
    tracking.TrackAdRevenueEvent("Mediation", -0.5, "Simulated Net\n", "unit-1", "Level_End", "Rewarded");
    EXPECT_EQ(
        SentEvents(from),
        (std::vector<std::string>{
            R"(SendEvent("ad_revenue", ad_unit_id="unit-1", af_adrev_ad_type="rewarded", )"
            R"(af_adrev_mediated_network_name="simulated_mediation", af_adrev_network_name="simulated_net", )"
            R"(af_adrev_placement_id="Level_End", af_currency="USD", af_revenue="0.00000"))",
            "LogAdRevenue(network=\"simulated net\n\", "
            R"(mediation="simulated_mediation", revenue=0, )"
            R"(currency="USD", ad_type="Rewarded", ad_unit="unit-1", placement="level_end"))",
        }));

    from = Service().CallLog().Calls().size();
    // 0.0012345 becomes "0.00123" at five decimals. Audio revenue is one event and has no
    // LogAdRevenue call after it.
    tracking.TrackAudioAdRevenueEvent(Core::AudioAd::AudioAdPlatform::Dummy, 0.0012345,
                                      Core::AudioAd::AudioAdFormat::Rewarded);
    EXPECT_EQ(
        SentEvents(from),
        (std::vector<std::string>{R"(SendEvent("audio_ad_revenue", af_currency="USD", af_revenue="0.00123", )"
                                  R"(audio_ad_rev_ad_type="rewarded", audio_ad_rev_network_name="Dummy"))"}));

    from = Service().CallLog().Calls().size();
    // "Elsewhere" is neither of the two known mediation ids, so both the event and the report are
    // held back and an error line is written.
    tracking.TrackAdRevenueEvent("Elsewhere", 0.1, "Net", "unit-1", "x", "Banner");
    EXPECT_TRUE(SentEvents(from).empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, AttributionPlatform::kUndefinedAdPlatformLine));
}

TEST_F(AttributionModuleTest, AnInviteLinkCarriesTheSavedReferralTokenAndEncodedExtras) {
    auto& tracking = StartUp();
    // The template can be changed after the start because it is read anew for each link.
    Settings()->InviteLinkTemplate = "Links.Example/Invite";
    std::vector<std::string> tokens;
    subscriptions.push_back(tracking.OnInviteLinkGenerated.Subscribe(
        [&](const std::string&, const std::string& token, const std::string& source) {
            tokens.push_back(token + "@" + source);
        }));
    // The caller's deep_link_sub10 is left out with an error line, since that key belongs to the
    // token. The other keys and values are percent-encoded.
    const std::string link = tracking.GenerateInviteLink(
        "profile", {{"deep_link_sub10", "me"}, {"gift", "gold & gems"}, {"x y", "1"}});
    ASSERT_EQ(tokens.size(), 1u);
    // The token consists of lower-case letters and digits, so the first '@' is certain to be the
    // one the listener put in.
    const std::string token = tokens[0].substr(0, tokens[0].find('@'));
    EXPECT_EQ(tokens[0], token + "@profile");
    EXPECT_EQ(token.size(), AttributionPlatform::kReferralTokenLength);
    EXPECT_NE(token, Core::Utilities::UserUtils::ConstantUserId());
    EXPECT_EQ(link,
              "https://links.example/invite?deep_link_sub10=" + token + "&gift=gold%20%26%20gems&x%20y=1");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Don't use deep_link_sub10 parameter!"));

    // A template that has a scheme keeps it, even plain http. The token is the one from the first
    // link.
    Settings()->InviteLinkTemplate = "http://links.example/a";
    EXPECT_EQ(tracking.GenerateInviteLink("menu", {}), "http://links.example/a?deep_link_sub10=" + token);

    // The next run shares the same token.
    Step(5);
    Restart();
    // The records still hold the entry of the first run, so the wait in StartUp ends at once. The
    // invite link handle is gone after this, because Listen clears the list.
    StartUp();
    Settings()->InviteLinkTemplate = "links.example/invite";
    EXPECT_EQ(Tracking().GenerateInviteLink("menu", {}),
              "https://links.example/invite?deep_link_sub10=" + token);
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
