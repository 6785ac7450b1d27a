/*
 * Checks the milestone arithmetic on its own, then the relay from a platform callback through the
 * ad manager to the log lines of analytics and attribution. The fixture tests drive a fake
 * platform, which the relay does not treat as the dummy. The SDK tests boot the whole facade, once
 * with ad, analytics and attribution modules switched off and once across a restart. Nearly all
 * results are read from the log, as the dummy receivers write down each call they get.
 */
#include "sdk/core/ads/AdEventRelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/ads/AdCountMilestones.h"
#include "sdk/core/ads/AdManagerTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/AppTrackingManager.h"

namespace Kelmwick::DaduzidozURE::Core::Ads::Testing {
namespace {

TEST(AdCountMilestonesTest, VideoAndBannerMilestones) {
    struct Case {
        int count;
        bool video;
        bool banner;
    };
    // Banner counts above 1050 are read as 1050 + k x 1000, the step counting on from the last
    // milestone as the earlier ranges do.
    const std::vector<Case> cases = {
        {0, false, false},   {1, true, true},     {5, true, false},    {6, false, false},
        {10, true, false},   {15, true, true},    {16, false, false},  {50, true, false},
        {55, false, false},  {60, false, true},   {70, true, false},   {80, false, false},
        {150, true, true},   {165, false, false}, {170, false, false}, {200, true, false},
        {250, true, true},   {350, true, true},   {500, true, false},  {550, false, true},
        {600, true, false},  {1050, false, true}, {1100, true, false}, {2000, true, false},
        {2050, false, true}, {3050, false, true}, {3000, true, false}, {-5, false, false},
    };
    // The cases sit on both sides of the range edges. Video passes 50, drops 55 and 60, and starts
    // again at 70. Banner drops 165, since its first range ends at 150 and the next begins at 250.
    // At 3000 the banner is off its step, because 3000 - 2050 = 950 is no multiple of 1000.
    for (const auto& c : cases) {
        EXPECT_EQ(AdCountMilestones::IsVideoMilestone(c.count), c.video) << c.count;
        EXPECT_EQ(AdCountMilestones::IsBannerMilestone(c.count), c.banner) << c.count;
    }
}

class AdEventRelayTest : public AdManagerTest {
protected:
    // Call it after Build(), since it dereferences the ad and analytics managers. The test object
    // is the owner of the listeners.
    void Subscribe() {
        attribution = std::make_unique<AppTracking::AppTrackingManager>(host, settings, nullptr);
        AdEventRelay::Subscribe(this, *ads, *analytics, *attribution);
    }
    // The counts whose event the analytics stand-by received, in order.
    std::vector<int> CountEvents(const std::string& prefix) const {
        std::vector<int> counts;
        // The text up to the number is matched, and stoi then reads digits until the first other
        // character: "interstitial_count_15 params." gives 15. A prefix with no number behind it
        // would make stoi throw.
        const std::string head = "Dummy LogGenericEvent triggered with " + prefix;
        for (const auto& entry : log.Entries())
            if (const auto at = entry.message.find(head); at != std::string::npos)
                counts.push_back(std::stoi(entry.message.substr(at + head.size())));
        return counts;
    }
    std::unique_ptr<AppTracking::AppTrackingManager> attribution;
};

TEST_F(AdEventRelayTest, CountEventsGoOutAtTheMilestonesOnly) {
    Build();
    Subscribe();
    // Seventy impressions in a row cover the first two video ranges, with the gap from 51 to 69
    // between them.
    for (int i = 0; i < 70; ++i)
        platform->InterstitialImpression(platform->Success(AdType::Interstitial), AdInfo());
    // Goes one past the milestone at 15, so that a count event for 16 would show up in the list.
    for (int i = 0; i < 16; ++i) platform->BannerImpression("banner-1", AdInfo());
    EXPECT_EQ(CountEvents("interstitial_count_"),
              (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 70}));
    EXPECT_EQ(CountEvents("banner_count_"), (std::vector<int>{1, 15}));
    // The attribution call carries the count it was given, 70 here, and not the number in its
    // name.
    EXPECT_EQ(log.Contains("Dummy TrackInterstitialFifthEvent triggered with 70 params."), true);
    EXPECT_FALSE(log.Contains("Dummy TrackBannerFifteenthEvent"));  // banner count tracking is off
    // Each impression was counted, although only twelve of them sent a count event.
    EXPECT_EQ(ads->InterstitialCount(), 70);
}

TEST_F(AdEventRelayTest, ShowsReachAnalyticsAndAttributionTaggedWithTheirPlacement) {
    Build();
    Subscribe();
    // The ad manager starts the interstitial cooldown in its constructor, so a show asked for
    // right after Build() would be refused.
    Wait(31.0f);
    ads->ShowInterstitial(nullptr, "level_end", "level_success_popup");
    platform->InterstitialShowed(platform->Success(AdType::Interstitial));
    // Placement is the fifth argument and the revenue 0.02 the seventh; both return in the revenue
    // line expected below.
    AdInfo info("unit-1", "INTER", "NetA", "", "level_end", "", 0.02, "exact", AdType::Interstitial);
    platform->InterstitialImpression(platform->Success(AdType::Interstitial), info);
    EXPECT_TRUE(log.Contains("Dummy LogInterstitialAdShownEvent triggered with Network: NetA"));
    // Origin and screen come from the ShowInterstitial call: the manager writes them into the
    // platform's event before the relay sees it.
    EXPECT_TRUE(log.Contains("AdOrigin: level_end"));
    EXPECT_TRUE(log.Contains("Screen: level_success_popup"));
    EXPECT_TRUE(log.Contains("Dummy TrackInterstitialImpressionEvent triggered without params."));
    EXPECT_TRUE(
        log.Contains("Dummy TrackAdRevenueEvent triggered with Fake, 0.02, NetA, unit-1, level_end, "
                     "Interstitial params."));
    EXPECT_TRUE(log.Contains("Dummy LogInterstitialAdImpressionSuccessEvent"));
}

// With no ad module the facade passes only the count milestones and the rewarded show.
class AdEventRelaySdkTest : public Core::Testing::SdkTest {};

TEST_F(AdEventRelaySdkTest, OnTheDummyPlatformOnlyCountsAndTheRewardedShowAreRelayed) {
    // Analytics and attribution on their dummy platforms too, which log what they get.
    for (auto& module : Settings()->packageImportSettings.modules)
        if (module.type == ModuleType::Ad || module.type == ModuleType::Analytic ||
            module.type == ModuleType::AppTracking)
            module.toggle = false;
    Boot();
    // Waits until the first analytics platform is ready. Sixty steps are the limit, so a platform
    // that never starts cannot hang the test.
    for (int i = 0; i < 60 && !DaduzidozURE::Analytics()->GetPlatformInitializeStatus(0); ++i) Step();
    auto* ads = DaduzidozURE::Ads();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsDummy());
    auto& dummy = ads->Platform();
    // Built by hand because the callbacks are raised straight on the dummy platform, with no show
    // before them.
    const AdSuccessEvent e("", AdType::Interstitial, "", 0.01, "usd", "Dummy");
    dummy.InterstitialShowed(e);
    dummy.InterstitialImpression(e, AdInfo());
    dummy.RewardedShow("rewarded-1");
    dummy.BannerShowed("banner-1");
    // The first impression lifts the count from 0 to 1, which is a milestone, so it passes
    // although the impression itself is held back.
    EXPECT_TRUE(log.Contains("Dummy LogGenericEvent triggered with interstitial_count_1 params."));
    EXPECT_TRUE(log.Contains("Dummy TrackInterstitialFifthEvent triggered with 1 params."));
    EXPECT_TRUE(log.Contains("Dummy LogGenericEvent triggered with rewarded_ad_show params."));
    EXPECT_FALSE(log.Contains("Dummy LogInterstitialAdShownEvent"));
    EXPECT_FALSE(log.Contains("Dummy LogInterstitialAdImpressionEvent"));
    EXPECT_FALSE(log.Contains("Dummy TrackInterstitialImpressionEvent"));
    EXPECT_FALSE(log.Contains("Dummy LogBannerAdShownEvent"));
}

TEST_F(AdEventRelaySdkTest, ImpressionCountersSurviveARestart) {
    Boot();
    ASSERT_NE(DaduzidozURE::Ads(), nullptr);
    auto& platform = DaduzidozURE::Ads()->Platform();
    // The platform's own id is used, as this boot keeps the default modules and need not run on
    // the dummy.
    const AdSuccessEvent e("", AdType::Rewarded, "", 0.01, "usd", platform.PlatformID());
    platform.RewardedImpression(e, AdInfo());
    platform.RewardedImpression(e, AdInfo());
    platform.BannerImpression("banner-1", AdInfo());
    Step(2);

    Restart();
    Boot();
    ASSERT_NE(DaduzidozURE::Ads(), nullptr);
    // The managers are new after the restart, so these numbers can come only from saved data. The
    // interstitial count shows that a format without impressions stays at zero.
    EXPECT_EQ(DaduzidozURE::Ads()->RewardedCount(), 2);
    EXPECT_EQ(DaduzidozURE::Ads()->BannerCount(), 1);
    EXPECT_EQ(DaduzidozURE::Ads()->InterstitialCount(), 0);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Ads::Testing
