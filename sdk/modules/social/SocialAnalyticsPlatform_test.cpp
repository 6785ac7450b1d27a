/*
 * Checks the analytics platform against the engine's social service, whose call log and switches
 * show what would reach the SDK. The first fixture builds a platform by hand and controls consent,
 * settings and failures; the tests compare the exact text of the logged calls, so names, order and
 * values of the parameters are all fixed. The second fixture boots the whole SDK and follows one
 * early event through the analytics manager. The service and SocialSDKController keep state
 * between platforms, so tests that start several reset both.
 */
#include "sdk/modules/social/SocialAnalyticsPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/SocialSdkService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServiceCallTexts.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/ModuleList.h"
#include "sdk/modules/social/SocialSDKController.h"

namespace Kelmwick::DaduzidozURE::Modules::Social {

namespace {

using Core::Ads::AdErrorEvent;
using Core::Ads::AdSuccessEvent;
using Core::Ads::AdType;
using Core::Analytics::LevelStatus;
using Core::DataCollection::ATTStatus;
using Core::DataCollection::UnifiedConsentStatus;

// With the default status, NotAvailable, tracking is expected to be on; tests that need it off
// pass another status.
UnifiedConsentStatus Consent(bool dataSharable, ATTStatus att = ATTStatus::NotAvailable) {
    UnifiedConsentStatus consent;
    consent.dataSharable = dataSharable;
    consent.attConsentStatus = att;
    return consent;
}

class SocialAnalyticsPlatformTest : public Engine::Testing::EngineTest {
protected:
    // The same instance the platform uses through its own Service(), so what is set here steers
    // the platform and what it sends can be read here.
    Engine::SocialSdkService& service = Engine::SocialSdkService::Instance();
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    std::unique_ptr<SocialAnalyticsPlatform> platform;

    void SetUp() override {
        EngineTest::SetUp();
        // Debug level, so that messages of lower severity are not filtered out before a test can
        // look for them.
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        // Both keys are needed for a start; the test of missing keys clears one at a time.
        settings->SDKConfigs.SocialAppId = "1234";
        settings->SDKConfigs.SocialClientToken = "token";
        platform = std::make_unique<SocialAnalyticsPlatform>(nullptr, settings);  // it runs no routine
    }
    void TearDown() override {
        // The platform goes first, so that it does not outlive the engine environment it works in.
        platform.reset();
        EngineTest::TearDown();
    }

    // Initialised with that consent.
    void Start(const UnifiedConsentStatus& consent = Consent(true)) {
        platform->Initialize(consent);
        // The controller's answer arrives with a frame, so the platform is not initialised until
        // one has passed. A failing ASSERT leaves only this helper, not the test that called it.
        StepFrame();
        ASSERT_TRUE(platform->IsInitialized);
    }

    // Takes the log's count from before an action and returns the texts of the calls made since,
    // which leaves out those of the start.
    std::vector<std::string> CallsAfter(uint64_t count) const {
        return Engine::Testing::CallTextsAfter(service.CallLog(), count);
    }
};

// Each round starts a fresh platform with one consent and then reverses the sharing, which covers
// both the start and a later change.
TEST_F(SocialAnalyticsPlatformTest, TrackingFollowsThePermissionAndCollectionFollowsDataSharing) {
    struct Case {
        bool dataSharable;
        ATTStatus att;
        bool tracking;
    };
    // The last case matters most: sharing is off but the permission is given, so collection must
    // be off and tracking on. A rule that tied tracking to sharing would fail there.
    for (const auto& c :
         {Case{true, ATTStatus::NotAvailable, true}, Case{true, ATTStatus::NotDetermined, false},
          Case{true, ATTStatus::Restricted, false}, Case{true, ATTStatus::Denied, false},
          Case{true, ATTStatus::Authorized, true}, Case{false, ATTStatus::Authorized, true}}) {
        SCOPED_TRACE(std::string(Engine::ToString(c.att)) + (c.dataSharable ? " sharing" : " not sharing"));
        // Without both resets the second round would find the SDK running and take the short path
        // through Initialize, not the one under test.
        service.Reset();
        SocialSDKController::Reset();
        platform = std::make_unique<SocialAnalyticsPlatform>(nullptr, settings);
        Start(Consent(c.dataSharable, c.att));
        EXPECT_EQ(service.AutoLogAppEventsEnabled(), c.dataSharable);
        EXPECT_EQ(service.AdvertiserIdCollectionEnabled(), c.dataSharable);
        EXPECT_EQ(service.AdvertiserTrackingEnabled(), c.tracking);

        // Denied turns tracking off in every round, whatever it was before. In the first round
        // sharing goes from true to false, so auto-logging must follow to false.
        platform->DataSharableChanged(Consent(!c.dataSharable, ATTStatus::Denied));
        EXPECT_EQ(service.AutoLogAppEventsEnabled(), !c.dataSharable);
        EXPECT_FALSE(service.AdvertiserTrackingEnabled());
    }
}

TEST_F(SocialAnalyticsPlatformTest, AnSdkStartedElsewhereStillFinishesThePlatform) {
    service.SetAlreadyInitialized();
    // No frame is stepped afterwards: with a running SDK the platform has to finish within the
    // call.
    platform->Initialize(Consent(false, ATTStatus::Denied));

    EXPECT_TRUE(platform->IsInitialized);
    // Zero requests show that the SDK is not started a second time, while the single activation
    // shows that the app is still reported.
    EXPECT_EQ(service.InitializeRequests(), 0);
    EXPECT_EQ(service.Activations(), 1);
    EXPECT_FALSE(service.AutoLogAppEventsEnabled());
    EXPECT_FALSE(service.AdvertiserTrackingEnabled());
}

TEST_F(SocialAnalyticsPlatformTest, AMissingKeyWarnsAndLeavesThePlatformUninitialised) {
    for (const auto* missing : {"SocialAppId", "SocialClientToken"}) {
        SCOPED_TRACE(missing);
        service.Reset();
        SocialSDKController::Reset();
        log.Clear();
        // A copy, so that clearing one key leaves the fixture's settings whole for the next round.
        auto keys = std::make_shared<Core::Settings>(*settings);
        (std::string(missing) == "SocialAppId" ? keys->SDKConfigs.SocialAppId
                                               : keys->SDKConfigs.SocialClientToken)
            .clear();
        platform = std::make_unique<SocialAnalyticsPlatform>(nullptr, keys);
        platform->Initialize(Consent(true));
        // More frames than a normal start takes, so that a late answer would show up.
        StepFrames(3);

        EXPECT_FALSE(platform->IsInitialized);
        EXPECT_EQ(service.InitializeRequests(), 0);
        // An empty SocialAppId is caught by the platform itself, which does not look at
        // SocialClientToken; either way the warning has to name the key.
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, missing));
        // A missing setting counts as a choice of configuration, so it must not be logged as an
        // error on top of the warning.
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    }
}

TEST_F(SocialAnalyticsPlatformTest, AFailedSdkStartIsAnErrorAndLeavesThePlatformUninitialised) {
    // Both keys are present here, so the failure comes from the SDK and must be logged as an
    // error.
    service.SetInitializationFails(true);
    platform->Initialize(Consent(true));
    StepFrame();
    EXPECT_FALSE(platform->IsInitialized);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "social network analytics stays off"));
}

// Each case makes its calls and lists the exact texts expected. An empty list means that nothing
// may be sent, and the native ad case covers a call that the platform inherits from its base.
TEST_F(SocialAnalyticsPlatformTest, MapsEachCallToItsAppEvent) {
    Start();
    AdSuccessEvent shown("InterstitialAdShown", AdType::Interstitial, "level_end", 1.5, "USD", "mediation",
                         "Net", "i1", "Inst");
    shown.ScreenName = "gameplay";
    // The error event gets no instance or screen, which must arrive as empty strings and not be
    // left out.
    AdErrorEvent failed("RewardedAdShowFailed", -5, AdType::Rewarded, "hint", "mediation", "Net");
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {"generic", [&] { platform->LogGenericEvent("RatingResult"); }, {"LogAppEvent(\"RatingResult\")"}},
        {"valued, a repeated name keeps its place and takes the last value",
         [&] {
             // The second "item" replaces "gold" but stays ahead of "n", so the text reads
             // item="gem", n=2.
             platform->LogGenericEventWithValue(
                 "Spend", 0.1f, {{"item", std::string("gold")}, {"n", 2}, {"item", std::string("gem")}});
         },
         {"LogAppEvent(\"Spend\", valueToSum=0.1, item=\"gem\", n=2)"}},
        {"valued without parameters",
         [&] { platform->LogGenericEventWithValue("Spend", 3.0f, {}); },
         {"LogAppEvent(\"Spend\", valueToSum=3)"}},
        {"parametered",
         [&] {
             platform->LogGenericEventWithParams("Tap", {{"first", true}});
         },
         {"LogAppEvent(\"Tap\", first=true)"}},
        {"parametered without parameters", [&] { platform->LogGenericEventWithParams("Tap", {}); }, {}},
        {"level, absent time 0",
         [&] {
             // Without a time LevelTime is 0, and the caller's "moves" comes after the level's own
             // fields.
             platform->LogLevelEvent(12, "L12", "s-1", LevelStatus::Success, std::nullopt, {{"moves", 7}});
         },
         {"LogAppEvent(\"LevelEvent\", LevelProgressIndex=12, LevelID=\"L12\", LevelStatus=\"Success\", "
          "LevelTime=0, "
          "LevelSessionID=\"s-1\", moves=7)"}},
        {"banner and load requests",
         [&] {
             // The ids "mediation" and "unit" must not appear in the expected text.
             platform->LogBannerAdShownEvent("mediation", "unit");
             platform->LogRewardedAdLoadRequestedEvent();
         },
         {"LogAppEvent(\"BannerAdShown\")", "LogAppEvent(\"rewarded_ad_load_requested\")"}},
        {"success event",
         [&] { platform->LogInterstitialAdShownEvent(shown); },
         {"LogAppEvent(\"InterstitialAdShown\", Network=\"Net\", AdType=\"Interstitial\", "
          "AdOrigin=\"level_end\", "
          "InstanceId=\"i1\", InstanceName=\"Inst\", Revenue=1.5, RevenueCurrency=\"USD\", "
          "Screen=\"gameplay\")"}},
        {"error event",
         [&] { platform->LogRewardedAdShowFailedEvent(failed); },
         {"LogAppEvent(\"RewardedAdShowFailed\", AdErrorCode=-5, Network=\"Net\", AdType=\"Rewarded\", "
          "AdOrigin=\"hint\", InstanceId=\"\", InstanceName=\"\", Screen=\"\")"}},
        {"native ad",
         [&] { platform->LogNativeAdFailed("native", "no fill"); },
         {"LogAppEvent(\"NativeAdFail\", NativeAdFailReason=\"no fill\", NativeAdPlatformId=\"native\")"}},
        {"not sent here",
         [&] {
             // Four calls of different kinds and one empty list: a single call that got through
             // would fail the case.
             platform->LogInterstitialAdImpressionEvent(shown, {});
             platform->LogRewardedMissedOpportunityEvent("mediation", "unit", "hint");
             platform->LogPurchaseEvent("Gold", "gold", "Consumable", "EUR", "store", 1.99, 1.89);
             platform->SetUserProperty("level", "3");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so that the calls of earlier cases do not count.
        const uint64_t before = service.CallLog().Count();
        c.call();
        EXPECT_EQ(CallsAfter(before), c.sent);
    }
    // The case with empty parameters sends nothing, so its error line is the only trace to check.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Tap has no parameters"));
}

TEST_F(SocialAnalyticsPlatformTest, AThrowingSendIsCaughtAndLoggedAndTheNextOneGoesOut) {
    Start();
    // The exception must stay inside Send: if it got out, the test would end at the next call.
    service.SetSendThrows(true);
    platform->LogGenericEvent("BannerAdShown");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "BannerAdShown could not be sent: social network SDK refused"));
    service.SetSendThrows(false);
    // Counted after the refused event, so that just the second one is compared.
    const uint64_t before = service.CallLog().Count();
    platform->LogGenericEvent("BannerAdClicked");
    EXPECT_EQ(CallsAfter(before), std::vector<std::string>{"LogAppEvent(\"BannerAdClicked\")"});
}

TEST_F(SocialAnalyticsPlatformTest, OnlyAResumeOfAStartedSdkActivatesTheApp) {
    // A resume before the start must not reach the SDK.
    platform->OnApplicationPause(false);
    EXPECT_EQ(service.Activations(), 0);
    Start();
    // The start activates the app itself, so the count is compared with this value and not with
    // zero. The pause then adds nothing and the resume adds one.
    const int started = service.Activations();
    platform->OnApplicationPause(true);
    platform->OnApplicationPause(false);
    EXPECT_EQ(service.Activations(), started + 1);
}

// Boots the SDK with its own settings, unlike the fixture above, so registration and the manager
// are part of what is tested.
class SocialAnalyticsModuleTest : public Core::Testing::SdkTest {};

TEST_F(SocialAnalyticsModuleTest, TheShippedSettingsInstallThePlatformAndItsCachedCallsArrive) {
    Boot();
    auto* analytics = Core::DaduzidozURE::Analytics();
    ASSERT_NE(analytics, nullptr);
    // Logged straight after the boot and before the wait below, so the manager has to hold it
    // until the platform is ready.
    analytics->LogGenericEvent("EarlyEvent");
    auto* social = analytics->GetAnalyticsPlatform(Core::Analytics::AnalyticPlatform::SocialNetwork);
    ASSERT_NE(social, nullptr);
    // Ends as soon as the platform is ready; the limit of 600 steps keeps a start that never
    // finishes from hanging the test.
    for (int i = 0; i < 600 && !social->IsInitialized; ++i) Step();
    ASSERT_TRUE(social->IsInitialized);

    const auto& calls = Engine::SocialSdkService::Instance().CallLog().Calls();
    const auto sent = [&](const std::string& text) {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const auto& call) { return call.ToText() == text; });
    };
    // Exactly one: 0 would mean that the held event was lost, 2 that it was sent again.
    EXPECT_EQ(sent("LogAppEvent(\"EarlyEvent\")"), 1);
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::Social
