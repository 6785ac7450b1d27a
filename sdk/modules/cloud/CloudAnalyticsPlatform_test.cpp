// The cloud analytics module over the simulated cloud analytics service, under the analytics manager
// and on its own.

#include "sdk/modules/cloud/CloudAnalyticsPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/services/CloudAnalyticsService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/TimeManager.h"
#include "sdk/modules/ModuleList.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using Core::Analytics::AnalyticPlatform;
using Core::Analytics::AnalyticsEnumValue;
using Core::Analytics::AnalyticsParameters;
using Core::Analytics::LevelStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty component, needed because the manager is built on one that sits on a game object.
struct Host : Engine::Component {};

// Tests read the simulated service's call log as text and compare it whole, so a missing, extra or
// reordered call fails them. `mark` is the index in that log from which a test starts reading.
class CloudAnalyticsPlatformTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        // Set before any platform is built, so the cohort is there when a start sends it.
        settings->SDKConfigs.ABTestCohort = "cohort_b";
    }

    // The platform on its own, its start finished; `mark` then skips what the start sent.
    CloudAnalyticsPlatform& Started(bool dataSharable = true) {
        // The fixture owns the platform. A second Started() in one test destroys the first
        // platform and invalidates the reference returned for it.
        platform = std::make_unique<CloudAnalyticsPlatform>(nullptr, settings);
        Core::DataCollection::UnifiedConsentStatus consent;
        consent.dataSharable = dataSharable;
        platform->Initialize(consent);
        // The cloud core answers in a later frame, so the platform is not yet initialised when
        // Initialize returns.
        StepFrames(2);
        EXPECT_TRUE(platform->IsInitialized);
        // The log is not cleared, just skipped: if the start made three calls, mark is 3 and
        // Sent() begins with the fourth.
        mark = Engine::CloudAnalyticsService::Instance().CallLog().Calls().size();
        return *platform;
    }

    // The service's calls as text since `mark`.
    std::vector<std::string> Sent() const {
        // The texts are copies, so a result kept in a variable does not grow with later calls.
        const auto& calls = Engine::CloudAnalyticsService::Instance().CallLog().Calls();
        std::vector<std::string> texts;
        for (size_t i = mark; i < calls.size(); ++i) texts.push_back(calls[i].ToText());
        return texts;
    }

    // Shared with the platform or manager under test; a test changes it before building either.
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    std::unique_ptr<CloudAnalyticsPlatform> platform;
    size_t mark = 0;
};

Core::Ads::AdInfo Impression() {
    // In the expected text unit-1 becomes ad_unit_name, BANNER ad_format, net ad_source, 0.0025
    // value and exact precision. The arguments "np" and "c1" do not show up there.
    return Core::Ads::AdInfo("unit-1", "BANNER", "net", "np", "", "c1", 0.0025, "exact",
                             Core::Ads::AdType::Banner);
}

}  // namespace

TEST_F(CloudAnalyticsPlatformTest,
       AtTheEndOfItsStartTheReplayComesFirstThenFirstSessionThenItsOwnProperties) {
    // Registration and the settings entry both come before the manager, because its constructor
    // creates the platforms that are registered and listed.
    RegisterModules();
    settings->packageImportSettings.modules.push_back(
        {true, Core::ModuleType::Analytic, {CloudAnalyticsPlatform::PackageBundle}});
    auto* host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
    Core::Analytics::AnalyticsManager manager(host, settings);
    ASSERT_EQ(manager.GetPlatformID(0), "CloudAnalytics");
    auto* cloud = manager.GetAnalyticsPlatform(AnalyticPlatform::CloudAnalytics);
    ASSERT_NE(cloud, nullptr);

    manager.SetUserId("sdk-user");  // never cached
    manager.LogGenericEvent("before_start");
    manager.SetUserProperty("segment", "lapsed");
    Core::DataCollection::UnifiedConsentStatus sharing;
    sharing.dataSharable = true;
    // Starts the platform without finishing it: no frame has passed until StepFrames below.
    manager.Initialize(sharing, true, {});
    // Still held by the manager, and replayed in call order behind what was logged before
    // Initialize.
    manager.LogGenericEvent("while_starting");
    // These two go to the platform itself and bypass the manager, so they land in the platform's
    // own map, where the second value replaces the first.
    cloud->SetUserProperty("rank", "1");
    cloud->SetUserProperty("rank", "2");
    // This test leaves mark at 0, so Sent() returns the whole log; the user id is the one call
    // that did not wait.
    EXPECT_THAT(Sent(), ElementsAre("SetUserId(\"sdk-user\")"));

    StepFrames(3);
    // Read after the start, in whole seconds, to match the time stamped on the first session.
    const std::string now = std::to_string(Core::Utilities::TimeManager::GetUtcNowUnixSeconds());
    EXPECT_THAT(Sent(),
                ElementsAre("SetUserId(\"sdk-user\")", "LogEvent(\"before_start\")",
                            "SetUserProperty(segment=\"lapsed\")", "LogEvent(\"while_starting\")",
                            "LogEvent(\"FirstSession\")", "SetUserProperty(FirstSessionTime=\"" + now + "\")",
                            "SetUserProperty(rank=\"2\")", "SetUserProperty(ABTestCohort=\"cohort_b\")"));
    // The id reported is the cloud core's installation id, although "sdk-user" was sent to the
    // service as user id.
    EXPECT_EQ(cloud->GetUserId(),
              (std::pair<std::string, std::string>{"CloudAnalytics", "headless-installation-id"}));

    manager.SetUserProperty("rank", "3");
    EXPECT_EQ(Sent().back(), "SetUserProperty(rank=\"3\")");  // directly from now on
}

TEST_F(CloudAnalyticsPlatformTest, EachImpressionIsSixEventsWithTheSameSevenParameters) {
    auto& cloud = Started();
    const Core::Ads::AdSuccessEvent shown;
    // The four kinds of ad get the same ad info, so they must give identical texts. Even the
    // interstitial's format reads BANNER, because the format comes from the info and not from the
    // method called.
    const std::function<void()> impressions[] = {
        [&] { cloud.LogBannerAdImpressionEvent("p", "unit-1", "Home", Impression()); },
        [&] { cloud.LogInterstitialAdImpressionEvent(shown, Impression()); },
        [&] { cloud.LogRewardedAdImpressionEvent(shown, Impression()); },
        [&] { cloud.LogAppOpenAdImpressionEvent(shown, Impression()); },
    };
    // Ends with the closing bracket of the call text, so each expected line is just the event
    // name's opening part plus this string.
    const std::string parameters =
        "ad_platform=\"PrimaryMediation\", ad_source=\"net\", ad_unit_name=\"unit-1\", ad_format=\"BANNER\", "
        "value=0.0025, currency=\"USD\", precision=\"exact\")";
    for (size_t i = 0; i < std::size(impressions); ++i) {
        SCOPED_TRACE(i);
        // Moved forward before each call, so one kind's six events are not counted with the next.
        mark = Engine::CloudAnalyticsService::Instance().CallLog().Calls().size();
        impressions[i]();
        EXPECT_THAT(Sent(), ElementsAre("LogEvent(\"ad_impression\", " + parameters,
                                        "LogEvent(\"ad_impression_custom\", " + parameters,
                                        "LogEvent(\"ad_impression_custom_1\", " + parameters,
                                        "LogEvent(\"ad_impression_custom_2\", " + parameters,
                                        "LogEvent(\"ad_impression_custom_3\", " + parameters,
                                        "LogEvent(\"ad_impression_custom_4\", " + parameters));
    }
    mark = Engine::CloudAnalyticsService::Instance().CallLog().Calls().size();
    // The success variant is one event, not six, with the very same parameters.
    cloud.LogRewardedAdImpressionSuccessEvent(shown, Impression());
    EXPECT_THAT(Sent(), ElementsAre("LogEvent(\"ad_impression_success\", " + parameters));
}

TEST_F(CloudAnalyticsPlatformTest, ParametersConvertToTheServicesKindsAndLevelOnesComeFirst) {
    auto& cloud = Started();
    // One parameter of each kind: numbers stay numbers, false and the enum become the quoted texts
    // "False" and "Retry", and the monostate becomes null.
    cloud.LogGenericEventWithParams("mixed", {{"i32", int32_t{1}},
                                              {"i64", int64_t{2}},
                                              {"f", 0.5f},
                                              {"d", 0.25},
                                              {"b", false},
                                              {"e", AnalyticsEnumValue(LevelStatus::Retry)},
                                              {"s", std::string("x")},
                                              {"n", std::monostate{}}});
    cloud.LogGenericEventWithValue("RemoteConfig_Fetched", 1.5f, {{"IsInLoading", true}});
    // No time is given here, so LevelTime=0 is expected; the caller's hints and combo follow the
    // five fixed parameters.
    cloud.LogLevelEvent(20, "level_20", "s1", LevelStatus::Success, std::nullopt,
                        {{"hints", int64_t{3}}, {"combo", std::string("x2")}});
    // With a time and an empty list the event still goes out: the fixed parameters mean that the
    // list sent is not empty, so the refusal tested below does not apply.
    cloud.LogLevelEvent(21, "level_21", "s2", LevelStatus::Fail, 12.5f, {});
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            "LogEvent(\"mixed\", i32=1, i64=2, f=0.5, d=0.25, b=\"False\", e=\"Retry\", s=\"x\", n=null)",
            "LogEvent(\"RemoteConfig_Fetched\", IsInLoading=\"True\", value=1.5)",
            "LogEvent(\"LevelEvent\", LevelProgressIndex=20, LevelID=\"level_20\", LevelStatus=\"Success\", "
            "LevelTime=0, LevelSessionID=\"s1\", hints=3, combo=\"x2\")",
            "LogEvent(\"LevelEvent\", LevelProgressIndex=21, LevelID=\"level_21\", LevelStatus=\"Fail\", "
            "LevelTime=12.5, LevelSessionID=\"s2\")"));
}

TEST_F(CloudAnalyticsPlatformTest, AParameteredEventWithoutParametersIsRefusedWithAnErrorLine) {
    auto& cloud = Started();
    // The list is empty, so the call must leave an error line that names the event, and no trace
    // at the service.
    cloud.LogGenericEventWithParams("RatingResult", {});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "'RatingResult' was given no parameters"));
}

TEST_F(CloudAnalyticsPlatformTest, TheOtherOperationsSendTheirOwnNamesAndParameters) {
    auto& cloud = Started();
    // One event object serves several calls on purpose. Passed to LogRewardedAdShownEvent it still
    // yields InterstitialAdClicked, which shows that the name and ad type come from the object.
    const Core::Ads::AdSuccessEvent clicked("InterstitialAdClicked", Core::Ads::AdType::Interstitial,
                                            "level_end", 1.2, "USD", "p", "net");
    // The fields left unset appear in the expected text as well, for example winner=0 and
    // secondary=0: they are sent rather than left out.
    Core::Analytics::AnalyticsPlatformBase::AudioAdMediationProfitData profit;
    profit.networkWinner = "a";
    profit.audioAdType = "rewarded";
    profit.profit = 0.5;
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { cloud.LogInterstitialAdClickedEvent(clicked); }, "LogEvent(\"InterstitialAdClicked\")"},
        {[&] { cloud.LogRewardedAdShownEvent(clicked); },
         "LogEvent(\"InterstitialAdClicked\", Network=\"net\", AdType=\"Interstitial\", "
         "AdOrigin=\"level_end\", "
         "InstanceId=\"\", InstanceName=\"\", Revenue=1.2, RevenueCurrency=\"USD\", Screen=\"\")"},
        {[&] { cloud.LogBannerAdLoadedEvent("p", "unit"); }, "LogEvent(\"BannerAdLoaded\")"},
        {[&] { cloud.LogAppOpenAdMissedOpportunityEvent("p", "unit", "resume"); },
         "LogEvent(\"AppOpenAdMissedOpportunity\", AdOrigin=\"resume\")"},
        {[&] { cloud.LogNativeAdFailed("np", "no fill"); },
         "LogEvent(\"NativeAdFail\", NativeAdFailReason=\"no fill\", NativeAdPlatformId=\"np\")"},
        {[&] { cloud.LogPurchaseEvent("Gold", "gold_pack", "Consumable", "EUR", "Store", 1.99, 2.29); },
         "LogEvent(\"in_app_purchase_custom\", product_id=\"gold_pack\", value=2.29, currency=\"EUR\", "
         "quantity=1)"},
        {[&] {
             // The game screen "Home" has no counterpart in the expected text, and the enum
             // NotLoaded must come out as not_loaded.
             cloud.LogAudioAdCompletedFail("origin", "Home", Core::AudioAd::AudioAdFormat::Skippable, "net",
                                           "pl", Core::AudioAd::AudioAdPlaybackResult::NotLoaded, {});
         },
         "LogEvent(\"AudioAdCompletedFail\", adOrigin=\"origin\", adType=\"Skippable\", network=\"net\", "
         "placementId=\"pl\", result=\"not_loaded\")"},
        {[&] { cloud.LogAudioAdMediationProfit(profit); },
         "LogEvent(\"AudioAdMediationProfit\", network_winner=\"a\", network_secondary=\"\", "
         "ad_type=\"Audio\", "
         "audio_ad_type=\"rewarded\", profit=0.5, winner=0, secondary=0)"},
    };
    // ElementsAre with one text also checks that the call sent exactly one event.
    for (const auto& [call, expected] : cases) {
        mark = Engine::CloudAnalyticsService::Instance().CallLog().Calls().size();
        call();
        EXPECT_THAT(Sent(), ElementsAre(expected));
    }

    mark = Engine::CloudAnalyticsService::Instance().CallLog().Calls().size();
    // The event carries a revenue of 1.2 and the audio info 0.75; the expected value=0.75 shows
    // that the info's wins.
    cloud.LogAudioAdImpressionEvent(clicked, {0.75f, 750});
    const auto audio = Sent();
    // Stops the test on a wrong count, since front() and back() need a vector that is not empty.
    // The first and last names stand for the six.
    ASSERT_EQ(audio.size(), 6u);
    EXPECT_EQ(audio.front(),
              "LogEvent(\"ad_impression\", ad_platform=\"p\", ad_source=\"net\", ad_unit_name=\"\", "
              "ad_format=\"audio\", value=0.75, currency=\"USD\")");
    EXPECT_EQ(audio.back(),
              "LogEvent(\"ad_impression_custom_4\", ad_platform=\"p\", ad_source=\"net\", "
              "ad_unit_name=\"\", ad_format=\"audio\", value=0.75, currency=\"USD\")");
}

TEST_F(CloudAnalyticsPlatformTest, WithoutDataSharingCallsAreRecordedAsNotCollectedUntilConsentChanges) {
    // The start finishes without data sharing too; consent affects collection, not initialisation.
    auto& cloud = Started(false);
    cloud.LogGenericEvent("early");
    Core::DataCollection::UnifiedConsentStatus sharing;
    sharing.dataSharable = true;
    cloud.DataSharableChanged(sharing);
    cloud.LogGenericEvent("later");
    // The early event stays marked as not collected and is not repeated after the switch, so the
    // order is event, switch, event.
    EXPECT_THAT(Sent(), ElementsAre("LogEvent(\"early\") [not collected]",
                                    "SetAnalyticsCollectionEnabled(true)", "LogEvent(\"later\")"));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
