/*
 * Checks the platform by what it makes the service record. Most tests note the length of the
 * service's call log, make one analytics call, and compare the texts of the calls added since
 * then. The first fixture builds a platform by hand on its own copy of the settings, while the
 * last test boots the whole SDK and goes through the analytics manager. The service is a singleton
 * and the locale is global to the process, so a test that changes either has to put it in order
 * itself where later checks depend on it.
 */
#include "sdk/modules/progression/ProgressionAnalyticsPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/services/ProgressionAnalyticsService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServiceCallTexts.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Progression {

namespace {

using Core::Ads::AdErrorEvent;
using Core::Ads::AdSuccessEvent;
using Core::Ads::AdType;
using Core::Analytics::AnalyticsEnumValue;
using Core::Analytics::LevelStatus;
using Core::DataCollection::UnifiedConsentStatus;

// Gives the platform a component to be constructed with; it needs no behaviour of its own.
class SdkHost : public Engine::Component {};

// Numbers written with a decimal comma, as a device set to such a culture would.
struct CommaDecimals : std::numpunct<char> {
    // With this facet in the global locale, a stream created afterwards writes 0.5 as 0,5.
    char do_decimal_point() const override { return ','; }
};

// Sets only the flag these tests vary; the other consent fields keep their defaults.
UnifiedConsentStatus Consent(bool dataSharable) {
    UnifiedConsentStatus consent;
    consent.dataSharable = dataSharable;
    return consent;
}

class ProgressionAnalyticsPlatformTest : public Engine::Testing::EngineTest {
protected:
    // A reference to the singleton, so it sees what any platform built in a test does, including
    // one that replaces the first.
    Engine::ProgressionAnalyticsService& service = Engine::ProgressionAnalyticsService::Instance();
    std::shared_ptr<Core::Settings> settings;
    std::unique_ptr<ProgressionAnalyticsPlatform> platform;

    void SetUp() override {
        EngineTest::SetUp();
        // Some tests look for warnings and errors in the log, so the level is lowered to Debug
        // before anything is logged.
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        // Works on a copy, so that the version and cohort set below are not written into the
        // loaded object.
        settings = std::make_shared<Core::Settings>(*Core::Settings::LoadFromResources());
        // Version 14 and cohort B are where the expected build text "14 B" comes from.
        settings->SetAppVersion(14);
        settings->SDKConfigs.ABTestCohort = "B";
        platform = Make(settings);
    }
    void TearDown() override {
        // The platform was built on a component of an engine object, so it is destroyed while the
        // engine is still up.
        platform.reset();
        EngineTest::TearDown();
    }

    // Each call creates a new game object for the host component. The caller owns only the
    // platform.
    static std::unique_ptr<ProgressionAnalyticsPlatform> Make(std::shared_ptr<Core::Settings> with) {
        return std::make_unique<ProgressionAnalyticsPlatform>(
            Engine::GameObject::Create("SDK")->AddComponent<SdkHost>(), std::move(with));
    }

    // Steps one frame more than the platform needs. A failed ASSERT here leaves only this helper,
    // so the calling test would carry on and fail in its own checks too.
    void Start() {
        platform->Initialize(Consent(true));
        StepFrames(2);
        ASSERT_TRUE(platform->IsInitialized);
    }

    // Takes a call count noted earlier, so calls made during start-up or by previous cases stay
    // out of the comparison.
    std::vector<std::string> CallsAfter(uint64_t count) const {
        return Engine::Testing::CallTextsAfter(service.CallLog(), count);
    }
};

// Starts without consent to show that the service's start and its permission to submit are
// separate: before the first frame the service is running, the platform is not ready, and
// submission is off.
TEST_F(ProgressionAnalyticsPlatformTest, StartsTheServiceAndIsReadyOneFrameLater) {
    platform->Initialize(Consent(false));
    EXPECT_FALSE(platform->IsInitialized);
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_FALSE(service.EventSubmissionEnabled());
    ASSERT_TRUE(service.Resource().has_value());
    EXPECT_FALSE(service.Resource()->usePlayerBuildNumber);
    // The build text is found in the resource's Android entry, and the player's own build number
    // is switched off along with it.
    EXPECT_EQ(service.Resource()->Find("Android")->build, "14 B");

    StepFrame();
    EXPECT_TRUE(platform->IsInitialized);
    platform->DataSharableChanged(Consent(true));
    EXPECT_TRUE(service.EventSubmissionEnabled());
}

TEST_F(ProgressionAnalyticsPlatformTest, WithoutAnAndroidEntryThePlayersBuildNumberStays) {
    // The platform from SetUp shares this settings object, so clearing the entries reaches it,
    // provided it happens before Start initialises the service.
    settings->ProgressionServiceResource->platforms.clear();
    Start();
    EXPECT_TRUE(service.Resource()->usePlayerBuildNumber);
}

TEST_F(ProgressionAnalyticsPlatformTest, AMissingKeyWarnsAndNeverInitialises) {
    // Two rounds, each with one key emptied and the other intact, so each key is shown to be
    // required by itself.
    for (const bool gameKey : {true, false}) {
        SCOPED_TRACE(gameKey ? "game key" : "secret key");
        // The service outlives the platform of the previous round, so it is put back to its
        // unstarted state first.
        service.Reset();
        // A new copy for each round keeps the key emptied in the first round filled in the second.
        auto keys = std::make_shared<Core::Settings>(*settings);
        (gameKey ? keys->SDKConfigs.ProgressionAndroidGameKey : keys->SDKConfigs.ProgressionAndroidSecretKey)
            .clear();
        platform = Make(keys);
        platform->Initialize(Consent(true));
        // A successful start needs one frame; waiting three shows that readiness does not come
        // late either.
        StepFrames(3);
        EXPECT_FALSE(platform->IsInitialized);
        EXPECT_FALSE(service.IsInitialized());
        EXPECT_TRUE(
            log.Contains(Engine::LogChannel::Warning, "Progression analytics initialization cancelled"));
    }
}

TEST_F(ProgressionAnalyticsPlatformTest, ParameteredEventsJoinUpToFourValuesIntoTheKey) {
    Start();
    struct Case {
        const char* name;
        Core::Analytics::AnalyticsParameters parameters;
        std::vector<std::string> sent;
        bool warns;
    };
    // A value without content still takes its place in the key, which is why the first text ends
    // in a colon after True. With five parameters the values 1 to 4 are kept and 5 is dropped.
    // Enum values appear by name.
    const std::vector<Case> cases{
        {"four values, no warning",
         {{"a", std::string("x")}, {"b", 2}, {"c", true}, {"d", std::monostate{}}},
         {"NewDesignEvent(\"Tap:x:2:True:\")"},
         false},
        {"five parameters give five key parts",
         {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}},
         {"NewDesignEvent(\"Tap:1:2:3:4\")"},
         true},
        {"floating point in the invariant culture",
         {{"half", 0.5}, {"f", 2.25f}, {"enum", AnalyticsEnumValue(AdType::Rewarded)}},
         {"NewDesignEvent(\"Tap:0.5:2.25:Rewarded\")"},
         false},
        {"no parameters: nothing", {}, {}, false},
    };
    // Whatever the device's culture.
    Engine::Platform::Device().localeLanguage = "de";
    Engine::Platform::Device().localeCountry = "DE";
    // The global locale is what new streams start with, so formatting that followed it would give
    // 0,5 and fail the third case. The locale object takes over the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case ties a warning to the call that caused it. It also means that after
        // the loop the log holds only the last case's messages.
        log.Clear();
        const uint64_t before = service.CallLog().Count();
        platform->LogGenericEventWithParams("Tap", c.parameters);
        EXPECT_EQ(CallsAfter(before), c.sent);
        EXPECT_EQ(log.Contains(Engine::LogChannel::Warning, "up to four parameters"), c.warns);
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests. The
    // loop uses only EXPECT checks, so a failure in it does not skip this line.
    std::locale::global(previous);
    // Relies on the case without parameters being the last in the list, since each earlier case's
    // log is cleared.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Tap has no parameters"));
}

TEST_F(ProgressionAnalyticsPlatformTest, ValuedEventsKeepTheFirstOfANameAndSendBooleansAsNumbers) {
    Start();
    const uint64_t before = service.CallLog().Count();
    // The name "first" comes twice, with true and then false; the expected first=1 shows that the
    // earlier one wins. The float 0.1f has to appear as 0.1, without the extra digits it would
    // gain when widened to double.
    platform->LogGenericEventWithValue("Spend", 0.1f,
                                       {{"first", true}, {"n", 3}, {"first", false}, {"off", false}});
    platform->LogGenericEventWithValue("Spend", 2.0f, {});
    EXPECT_EQ(CallsAfter(before),
              (std::vector<std::string>{"NewDesignEvent(\"Spend\", value=0.1, first=1, n=3, off=0)",
                                        "NewDesignEvent(\"Spend\", value=2)"}));
}

TEST_F(ProgressionAnalyticsPlatformTest, LevelEventsBecomeProgressionEventsAndALevelDesignEventWithExtras) {
    Start();
    struct Case {
        LevelStatus status;
        const char* progression;
    };
    // Skip, Retry and Halt still send an event, with the status Undefined, so these levels are not
    // silently left out.
    for (const auto& c : {Case{LevelStatus::Fail, "Fail"}, Case{LevelStatus::Success, "Complete"},
                          Case{LevelStatus::Start, "Start"}, Case{LevelStatus::Skip, "Undefined"},
                          Case{LevelStatus::Retry, "Undefined"}, Case{LevelStatus::Halt, "Undefined"}}) {
        SCOPED_TRACE(c.progression);
        const uint64_t before = service.CallLog().Count();
        platform->LogLevelEvent(12, "L12", "s-1", c.status, 0.5f, {});
        // Exactly one call is expected: level id, session id and time do not appear, and with no
        // extra parameters there is no design event.
        EXPECT_EQ(CallsAfter(before), std::vector<std::string>{std::string("NewProgressionEvent(status=\"") +
                                                               c.progression + "\", \"12\")"});
    }
    const uint64_t before = service.CallLog().Count();
    // One extra parameter is enough to add the design event. Index, level id, status and time take
    // the four value places, so moves=7 does not show in the key, and the absent time appears as
    // 0.
    platform->LogLevelEvent(12, "L12", "s-1", LevelStatus::Success, std::nullopt, {{"moves", 7}});
    EXPECT_EQ(CallsAfter(before),
              (std::vector<std::string>{"NewProgressionEvent(status=\"Complete\", \"12\")",
                                        "NewDesignEvent(\"LevelEvent:12:L12:Complete:0\")"}));
}

TEST_F(ProgressionAnalyticsPlatformTest, AdCallsMapToTheirAdEvents) {
    Start();
    AdSuccessEvent shown("RewardedAdShown", AdType::Rewarded, "hint", 1.0, "USD", "mediation");
    // The instance id is not among the constructor arguments used above, so it is set afterwards;
    // the app-open click case expects it as the placement.
    shown.InstanceId = "inst-7";
    // The code -5 is expected to be reported as the error "Unknown", and inst-9 as the placement.
    AdErrorEvent failed("AppOpenAdShowFailed", -5, AdType::AppOpen, "start", "mediation", "Net", "inst-9");
    AdErrorEvent missed("InterstitialMissedOpportunity", -2, AdType::Interstitial, "level_end", "mediation");
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    // The lambdas capture the events by reference and run in the loop below, while those events
    // are still in scope. The app-open click reuses the rewarded event on purpose of comparison:
    // its type is still sent as AppOpen, so the type follows the method called and not the event.
    const std::vector<Case> cases{
        {"banner",
         [&] { platform->LogBannerAdLoadedEvent("mediation", "banner-unit"); },
         {"NewAdEvent(action=\"Loaded\", type=\"Banner\", sdk=\"mediation\", placement=\"banner-unit\")"}},
        {"load request without an ad manager",
         [&] { platform->LogAppOpenAdLoadRequestedEvent(); },
         {"NewAdEvent(action=\"Request\", type=\"AppOpen\", sdk=\"\", placement=\"\")"}},
        {"shown",
         [&] { platform->LogRewardedAdShownEvent(shown); },
         {"NewAdEvent(action=\"Show\", type=\"RewardedVideo\", sdk=\"mediation\", placement=\"Rewarded\")"}},
        {"reward",
         [&] { platform->LogRewardedAdRewardEarnedEvent(shown); },
         {"NewAdEvent(action=\"RewardReceived\", type=\"RewardedVideo\", sdk=\"mediation\", "
          "placement=\"Rewarded\")"}},
        {"app-open click by instance",
         [&] { platform->LogAppOpenAdClickedEvent(shown); },
         {"NewAdEvent(action=\"Clicked\", type=\"AppOpen\", sdk=\"mediation\", placement=\"inst-7\")"}},
        {"app-open show failed",
         [&] { platform->LogAppOpenAdShowFailedEvent(failed); },
         {"NewAdEvent(action=\"FailedShow\", type=\"AppOpen\", sdk=\"mediation\", placement=\"inst-9\", "
          "error=\"Unknown\")"}},
        {"interstitial missed opportunity",
         [&] { platform->LogInterstitialMissedOpportunityEvent(missed); },
         {"NewAdEvent(action=\"Undefined\", type=\"Interstitial\", sdk=\"mediation\", "
          "placement=\"mediation\")",
          "NewDesignEvent(\"InterstitialMissedOpportunity\")"}},
        {"rewarded missed opportunity",
         [&] { platform->LogRewardedMissedOpportunityEvent("mediation", "unit", "hint"); },
         {"NewAdEvent(action=\"Undefined\", type=\"RewardedVideo\", sdk=\"hint\", placement=\"unit\")",
          "NewDesignEvent(\"RewardedMissedOpportunity\")"}},
        {"native ad",
         [&] { platform->LogNativeAdReady("native"); },
         {"NewDesignEvent(\"NativeAdReady:native\")"}},
        {"audio fail",
         [&] {
             // Neither "gameplay" nor the playback result is expected in the key, because the name
             // and the four other values already fill its five parts.
             platform->LogAudioAdCompletedFail("hint", "gameplay", Core::AudioAd::AudioAdFormat::Skippable,
                                               "Net", "p1",
                                               Core::AudioAd::AudioAdPlaybackResult::PlaybackFailed, {});
         },
         {"NewDesignEvent(\"AudioAdCompletedFail:hint:Skippable:Net:p1\")"}},
        {"not sent here",
         [&] {
             // These four overrides have empty bodies, so the expected list is empty; giving one
             // of them a body that sends something would fail this case.
             platform->LogInterstitialAdLoadedSuccessEvent(shown);
             platform->LogRewardedAdClosedSuccessEvent(shown);
             platform->LogRewardedAdImpressionEvent(shown, {});
             platform->LogPurchaseEvent("Gold", "gold", "Consumable", "EUR", "store", 1.99, 1.89);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = service.CallLog().Count();
        c.call();
        EXPECT_EQ(CallsAfter(before), c.sent);
    }
}

// Uses the fixture that boots the SDK, since installation by the settings and delivery through the
// manager cannot be seen on a platform built by hand.
class ProgressionAnalyticsModuleTest : public Core::Testing::SdkTest {};

TEST_F(ProgressionAnalyticsModuleTest, TheShippedSettingsInstallThePlatformAndItsCachedCallsArriveOnce) {
    Boot();
    auto* analytics = Core::DaduzidozURE::Analytics();
    ASSERT_NE(analytics, nullptr);
    // Logged before the test waits for the platform, so the manager has to keep the event until it
    // can be delivered.
    analytics->LogGenericEvent("EarlyEvent");
    auto* progression =
        analytics->GetAnalyticsPlatform(Core::Analytics::AnalyticPlatform::ProgressionAnalytics);
    ASSERT_NE(progression, nullptr);
    // The limit of 600 steps turns a platform that never becomes ready into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 600 && !progression->IsInitialized; ++i) Step();
    ASSERT_TRUE(progression->IsInitialized);

    const auto& calls = Engine::ProgressionAnalyticsService::Instance().CallLog().Calls();
    // Counts matches in the whole log instead of comparing all of it, as other calls may be
    // recorded during boot. A count of 0 would mean the early event was lost, and 2 that it was
    // delivered twice.
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(),
                      [](const auto& call) { return call.ToText() == "NewDesignEvent(\"EarlyEvent\")"; }),
        1);
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::Progression
