/*
 * Checks the platform from the outside, by calling the SDK's fan-out and reading the envelopes the
 * client has cached. The fixture starts the SDK and steps it until the platform is ready. One test
 * covers readiness and the user id, a table-driven one matches each forwarded call to its event
 * and key fields, and the last makes sure that dropped calls leave the cache as it was.
 */
#include "analytics/manager/PondmetricsAnalyticsPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/core/PondmetricsTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::Pondmetrics::Core {
namespace {

namespace Sdk = DaduzidozURE::Core;
using Sdk::DaduzidozURE;
using Sdk::Ads::AdErrorEvent;
using Sdk::Ads::AdInfo;
using Sdk::Ads::AdSuccessEvent;
using Sdk::Ads::AdType;
using Sdk::Analytics::AnalyticPlatform;
using Sdk::Analytics::AnalyticsManager;
using Sdk::AudioAd::AudioAdInfo;
using Sdk::AudioAd::AudioAdPlaybackResult;
using Format = Data::AudioAdFormat;

// StartFanOut has to run first in each test, because it boots the SDK and returns the fan-out the
// calls are made on.
class PondmetricsAnalyticsPlatformTest : public Testing::PondmetricsTest {
protected:
    // The SDK with the client ready to build events and the fan-out started on the consent result.
    AnalyticsManager& StartFanOut() {
        // Must be set before booting, so that the client starts with it; otherwise the level case
        // would have no event to find.
        Settings()->GameType = Sdk::GameType::HyperCasual;  // the client's level events are hyper-casual only
        BootWithUserData();
        // Steps at most 30 times and stops as soon as the platform at index 0 reports that it is
        // initialised. The fan-out is returned either way.
        for (int i = 0; i < 30 && !DaduzidozURE::Analytics()->GetPlatformInitializeStatus(0); ++i) Step();
        return *DaduzidozURE::Analytics();
    }
    // Only the revenue varies. The type is fixed to Banner, so the rewarded impression case also
    // proves that the sent type does not come from here.
    static AdInfo Info(double revenue) {
        return AdInfo("unit-1", "format", "net-a", "net-placement", "placement-1", "creative", revenue,
                      "exact", AdType::Banner);
    }
    // Adds up the cached envelopes of the four event kinds this platform can produce, so one
    // number shows whether anything was sent.
    static size_t SentCount() {
        size_t count = 0;
        for (const char* name : {"log", "ad_impression", "iap", "level"})
            count += CachedEnvelopes(name).size();
        return count;
    }
};

TEST_F(PondmetricsAnalyticsPlatformTest, IsTheClientsAnalyticsModuleAndReadyAtOnce) {
    auto& fanOut = StartFanOut();
    auto* platform = fanOut.GetAnalyticsPlatform(AnalyticPlatform::Pondmetrics);
    ASSERT_NE(platform, nullptr);
    // No further stepping is needed: the platform is ready once the fan-out has started.
    EXPECT_TRUE(platform->IsInitialized);
    EXPECT_EQ(platform->PlatformID(), "Pondmetrics");
    // The stored id must not show up in the UserId check that follows.
    platform->StoreUserId("ignored");
    EXPECT_EQ(platform->UserId(), Sdk::Utilities::UserUtils::UserId());
}

TEST_F(PondmetricsAnalyticsPlatformTest, EachFanOutCallBecomesItsClientEvent) {
    auto& fanOut = StartFanOut();
    // Has every optional text filled in, so the record built from it can be checked for values
    // such as the instance name.
    const AdSuccessEvent success("interstitial_loaded", AdType::Interstitial, "level_end", 2.5, "usd",
                                 "Primary", "net-a", "inst-1", "Instance One");
    // Without a cpm, to reach the 0.0 default. Its network is "net-b" while Info has "net-a",
    // which shows that the impression takes the network from the ad info.
    AdSuccessEvent rewarded("rewarded_impression", AdType::Rewarded, "hint", std::nullopt, "usd", "Primary",
                            "net-b");
    rewarded.ScreenName = "game";
    // A negative code checks that the sign survives. The same event serves the load and the show
    // failure, which take different routes and must both arrive as "ad_error".
    const AdErrorEvent failure("appopen_load_failed", -3, AdType::AppOpen, "start", "Primary", "net-c");
    AdSuccessEvent audio("audio_impression", AdType::Audio, "menu", 1.0, "usd", "audio-placement", "net-d");
    audio.ScreenName = "map";
    Sdk::AudioAd::AudioAdMediationProfitData profit;
    profit.audioAdType = "music";
    profit.audioAdFormat = "rewarded";
    profit.profit = 0.75;

    // `event` names the envelope kind to look in, and `fragments` are pieces of its JSON that must
    // all be present, in any order.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* event;
        std::vector<std::string> fragments;
    };
    // The lambdas capture by reference, so the fan-out and the events above have to stay alive
    // until the loop below is done. Zero values are written with a comma after them, as in
    // "cpm":0.0, so that a number like 0.05 cannot match.
    const std::vector<Case> cases = {
        {"banner impression, revenue below zero",
         [&] { fanOut.LogBannerAdImpressionEvent("Primary", "banner-1", "MainMenu", Info(-1.0)); },
         "ad_impression",
         {R"("ad_name":"main_menu")", R"("ad_type":"banner")", R"("placement_id":"placement-1")",
          R"("cpm":0.0,)", R"("cpm_currency":"usd")", R"("network":"net-a")",
          R"("screen_name":"main_menu")"}},
        {"banner impression without a screen",
         [&] { fanOut.LogBannerAdImpressionEvent("Primary", "banner-1", "", Info(0.25)); },
         "ad_impression",
         {R"("ad_name":"default")", R"("cpm":0.25,)", R"("screen_name":"")"}},
        {"rewarded impression",
         [&] { fanOut.LogRewardedAdImpressionEvent(rewarded, Info(-0.5)); },
         "ad_impression",
         {R"("ad_name":"hint")", R"("ad_type":"rewarded")", R"("cpm":0.0,)", R"("network":"net-a")",
          R"("placement_id":"placement-1")", R"("screen_name":"game")"}},
        {"interstitial load requested",
         [&] { fanOut.LogInterstitialAdLoadRequestedEvent(); },
         "log",
         {R"("log_type":"interstitial_ad_load_requested")"}},
        {"interstitial loaded",
         [&] { fanOut.LogInterstitialAdLoadedSuccessEvent(success); },
         "log",
         {R"("log_type":"ad_success")", R"("ad_success_name":"interstitial_loaded")", R"("cpm":2.5)",
          R"("ad_type":"interstitial")", R"("instance_name":"Instance One")"}},
        {"reward earned without a cpm",
         [&] { fanOut.LogRewardedAdRewardEarnedEvent(rewarded); },
         "log",
         {R"("log_type":"ad_success")", R"("ad_success_name":"rewarded_impression")", R"("cpm":0.0,)"}},
        {"app-open load failed",
         [&] { fanOut.LogAppOpenAdLoadedFailEvent(failure); },
         "log",
         {R"("log_type":"ad_error")", R"("ad_error_name":"appopen_load_failed")", R"("ad_error_code":-3)",
          R"("ad_type":"appopen")", R"("network":"net-c")"}},
        {"app-open show failed",
         [&] { fanOut.LogAppOpenAdShowFailedEvent(failure); },
         "log",
         {R"("log_type":"ad_error")", R"("ad_error_name":"appopen_load_failed")"}},
        {"audio impression",
         [&] {
             // The first value is the estimated revenue, -2.0, which is raised to 0.0. The second,
             // a cpm of 4.0, must not be used for an impression.
             fanOut.LogAudioAdImpressionEvent(audio, AudioAdInfo{-2.0f, 4.0});
         },
         "ad_impression",
         {R"("ad_name":"default")", R"("ad_type":"audio")", R"("cpm":0.0,)", R"("network":"net-d")",
          R"("placement_id":"audio-placement")", R"("screen_name":"map")"}},
        {"audio completed",
         [&] {
             // The other way round: the revenue of 0.1 is ignored and the cpm of 3.5 is sent.
             // "LevelEnd" must not appear as the ad name, which stays "default".
             fanOut.LogAudioAdCompletedSuccess("LevelEnd", "map", Format::Skippable, "net-d", "p",
                                               {0.1f, 3.5});
         },
         "log",
         {R"("log_type":"ad_success")", R"("ad_success_name":"audio_ad_success")", R"("ad_type":"audio")",
          R"("ad_name":"default")", R"("screen_name":"map")", R"("cpm":3.5)", R"("cpm_currency":"USD")"}},
        {"audio failed",
         [&] {
             // Result and origin are both converted: PlaybackFailed to "playback_failed" with code
             // 3, and "LevelEnd" to "level_end".
             fanOut.LogAudioAdCompletedFail("LevelEnd", "map", Format::Skippable, "net-d", "p",
                                            AudioAdPlaybackResult::PlaybackFailed, {});
         },
         "log",
         {R"("log_type":"audio_ad_completed_fail")", R"("ad_error_name":"playback_failed")",
          R"("ad_error_code":3)", R"("ad_type":"rewarded")", R"("ad_name":"level_end")"}},
        {"audio missed",
         [&] {
             fanOut.LogAudioAdMissedOpportunityEvent("LevelEnd", "map", Format::Rewarded, "net-d", "p",
                                                     "capped");
         },
         "log",
         {R"("log_type":"audio_ad_missed")", R"("ad_name":"LevelEnd")", R"("reason":"capped")",
          R"("ad_type":"banner")"}},
        {"audio mediation profit",
         [&] { fanOut.LogAudioAdMediationProfit(profit); },
         "log",
         {R"("log_type":"audio_ad_mediation_profit")", R"("audio_ad_type":"music")", R"("profit":0.75)"}},
        {"purchase",
         [&] { fanOut.LogPurchaseEvent("Gold Pack", "gold_1", "Consumable", "EUR", "store", 1.99, 1.79); },
         "iap",
         {R"("product_name":"Gold Pack")", R"("price":1.99)", R"("local_price":1.79)",
          R"("local_currency":"EUR")", R"("screen_name":"store")"}},
        {"level",
         [&] {
             // Success is expected to arrive as the progress type "finish".
             fanOut.LogLevelEvent(7, "level-7", "session-1", Sdk::Analytics::LevelStatus::Success, 42.0f, {});
         },
         "level",
         {R"("level_id":"level-7")", R"("progress_type":"finish")"}},
    };
    // All cases share one running client, so the cache keeps growing; each case is judged by what
    // it adds.
    for (const Case& c : cases) {
        // Adds the case's name to any failure message, since the assertions are the same for all
        // of them.
        SCOPED_TRACE(c.name);
        const size_t before = CachedEnvelopes(c.event).size();
        c.call();
        const auto sent = CachedEnvelopes(c.event);
        // Exactly one new envelope: none means a lost event, two a duplicate. Being fatal, it also
        // guarantees that sent.back() below has an element to return.
        ASSERT_EQ(sent.size(), before + 1);
        // Looks only at the newest envelope, the one this case has just added.
        for (const auto& fragment : c.fragments)
            EXPECT_NE(sent.back().find(fragment), std::string::npos) << fragment << "\n" << sent.back();
    }
}

TEST_F(PondmetricsAnalyticsPlatformTest, MissedOpportunitiesAndTheOtherCallsSendNothing) {
    auto& fanOut = StartFanOut();
    // Taken after the start, so that envelopes cached while booting do not count.
    const size_t before = SentCount();
    fanOut.LogRewardedMissedOpportunityEvent("Primary", "rewarded-1", "hint");
    fanOut.LogAppOpenAdMissedOpportunityEvent("Primary", "appopen-1", "start");
    // Interstitials report a missed opportunity with an error event, not with three strings like
    // the two calls above.
    fanOut.LogInterstitialMissedOpportunityEvent(
        AdErrorEvent("missed", -2, AdType::Interstitial, "end", "Primary"));
    fanOut.LogBannerAdLoadRequestedEvent("Primary", "banner-1");
    fanOut.LogBannerAdShownEvent("Primary", "banner-1");
    fanOut.LogNativeAdReady("native");
    fanOut.LogGenericEvent("Experiment_exp-1");
    fanOut.SetUserProperty("segment", "lapsed");
    // Compared once, after all the calls, so a failure does not say which of them sent something.
    EXPECT_EQ(SentCount(), before);
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Core
