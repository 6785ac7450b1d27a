/*
 * Checks the parts the ad manager builds on: the event records, the rewarded flags and tablet test
 * of the platform base class, and the two dummy platforms. The dummies are run both with and
 * without on-screen views, since that decides whether a show ends inside the call or waits for the
 * view to be closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "sdk/core/ads/AdManagerTestFixture.h"
#include "sdk/core/ads/AdPlatformBase.h"
#include "sdk/core/ads/DummyAdPlatform.h"
#include "sdk/core/offlinead/DummyOfflineAdPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::Ads::Testing {
namespace {

// Many arguments are neighbouring strings, so a swapped pair would compile unnoticed; distinct
// values expose it. Fields that the constructor does not take stay empty or zero, and ToString
// prints them all the same.
TEST(AdRecordsTest, ConstructorsTakeTheContractOrderAndTheInfoLogsEveryField) {
    const AdSuccessEvent success("interstitial_loaded", AdType::Interstitial, "level_end", 1.5, "usd",
                                 "Mediation", "NetA", "i1", "Instance 1");
    EXPECT_EQ(success.AdEventName, "interstitial_loaded");
    EXPECT_EQ(success.AdName, "level_end");
    EXPECT_EQ(success.Cpm, 1.5);
    EXPECT_EQ(success.CpmCurrency, "usd");
    EXPECT_EQ(success.PlatformId, "Mediation");
    EXPECT_EQ(success.Network, "NetA");
    EXPECT_EQ(success.InstanceName, "Instance 1");
    EXPECT_TRUE(success.ScreenName.empty());

    const AdErrorEvent error("rewarded_missed", -2, AdType::Rewarded, "finder", "Mediation");
    EXPECT_EQ(error.AdErrorCode, -2);
    EXPECT_EQ(error.AdType, AdType::Rewarded);
    EXPECT_TRUE(error.Network.empty());

    const AdInfo info("unit-1", "INTER", "NetA", "net-placement", "level_end", "c7", 0.0125, "exact",
                      AdType::Interstitial);
    EXPECT_EQ(
        info.ToString(),
        "Platform: PrimaryMediation, AdUnitID: unit-1, AdFormat: INTER, NetworkName: NetA, NetworkPlacement: "
        "net-placement, Placement: level_end, CreativeID: c7, Revenue: 0.0125, RevenuePrecision: exact, "
        "AdType: Interstitial, AuctionId: , Country: , Ab: , SegmentName: , InstanceName: , InstanceId: , "
        "LifetimeRevenue: 0, EncryptedCPM: , ConversionValue: 0, AllData: ");
}

class AdPlatformTest : public AdManagerTest {};

// Three shows run on one object, so a flag left over from one would spoil the next. The second
// ends with the reward flag set, and the third has to clear it.
TEST_F(AdPlatformTest, TheRewardFlagsFollowOpeningRewardAndClose) {
    FakeAdPlatform service(host, settings);
    const auto e = service.Success(AdType::Rewarded);
    service.RewardedAdOpened(e);
    service.RewardedShowFinishedSuccess(e);  // no reward callback
    EXPECT_FALSE(service.IsRewardEarned);

    service.RewardedAdOpened(e);
    service.RewardEarned(e);
    EXPECT_TRUE(service.IsRewardedActive);
    service.RewardedShowFinishedSuccess(e);
    EXPECT_TRUE(service.IsRewardEarned);  // kept for the manager to read
    EXPECT_FALSE(service.IsRewardedActive);

    service.RewardedShowStarted();
    service.RewardEarned(e);
    service.RewardedShowFinishedFail(service.Error(AdType::Rewarded));  // display failed after opening
    EXPECT_FALSE(service.IsRewardEarned);
    EXPECT_FALSE(service.IsRewardedActive);
}

TEST_F(AdPlatformTest, TabletsByScreenPlatformAndDiagonalAtTheEffectiveDpi) {
    struct Case {
        Engine::RuntimePlatform platform;
        int width, height;
        float dpi;
        bool tablet;
    };
    // The first two work out as 2.57 x 5.71 inches and 5 x 8 inches, the latter about 9.4 across.
    // 700 x 799 at 72 dpi would measure over 14 inches, so the pixel limit alone rejects it. 800
    // passes that limit exactly and falls to the diagonal instead.
    const std::vector<Case> cases = {
        {Engine::RuntimePlatform::Android, 1080, 2400, 420.0f, false},  // 6.27 in
        {Engine::RuntimePlatform::Android, 1600, 2560, 320.0f, true},
        {Engine::RuntimePlatform::IPhone, 2560, 1600, 320.0f, true},
        {Engine::RuntimePlatform::Android, 700, 799, 72.0f, false},  // long side below 800
        {Engine::RuntimePlatform::Android, 800, 480, 0.0f, false},   // no dpi: 160, 5.8 in, not infinite
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.dpi);
        auto& device = Engine::Platform::Device();
        device.platform = c.platform;
        device.screenWidth = c.width;
        device.screenHeight = c.height;
        device.screenDpi = c.dpi;
        EXPECT_EQ(AdPlatformBase::IsTablet(), c.tablet);
    }
}

// No views exist here, so availability is false, yet a show still runs to its end inside the call
// and grants the reward.
TEST_F(AdPlatformTest, TheDummyInitialisesAtOnceAndCompletesShowsWithoutAView) {
    auto owned = std::make_unique<DummyAdPlatform>(host, settings);
    // Taken before the move, because the manager owns the platform afterwards.
    auto* dummy = owned.get();
    ads =
        std::make_unique<AdManager>(host, settings, iap.get(), crash.get(), offline.get(), std::move(owned));
    EXPECT_TRUE(ads->IsDummy());
    ads->Initialize({}, false, {});
    EXPECT_TRUE(dummy->IsInitialized);
    EXPECT_EQ(dummy->RewardedView(), nullptr);
    EXPECT_FALSE(ads->IsRewardedAvailable());
    // Outlasts the start-up cooldown, so the missing interstitial below can be blamed on the
    // rewarded close.
    Wait(31.0f);

    std::vector<std::string> answers;
    ads->ShowRewarded([&](bool granted) { answers.push_back(granted ? "granted" : "refused"); });
    ads->ShowInterstitial([&] { answers.push_back("completed"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"granted", "completed"}));
    EXPECT_TRUE(log.Contains("Dummy ShowRewarded triggered without params."));
    EXPECT_FALSE(log.Contains("Dummy ShowInterstitial"));  // the rewarded close started the cooldown
    EXPECT_TRUE(log.Contains("Dummy LoadInterstitial triggered without params."));
}

// With views the answer stays open until Close, and it is true if ReportWatched came before.
TEST_F(AdPlatformTest, TheDummyViewsHoldTheShowUntilTheyAreWatchedAndClosed) {
    settings->ShowDummyAds = true;
    settings->DummyRewardedTemplate = "DummyRewarded";
    auto owned = std::make_unique<DummyAdPlatform>(host, settings);
    auto* dummy = owned.get();
    ads =
        std::make_unique<AdManager>(host, settings, iap.get(), crash.get(), offline.get(), std::move(owned));
    ads->Initialize({}, false, {});
    ASSERT_NE(dummy->RewardedView(), nullptr);
    EXPECT_EQ(dummy->RewardedView()->TemplateName(), "DummyRewarded");
    EXPECT_TRUE(ads->IsRewardedAvailable());

    // The unwatched round comes first and the rounds share one manager, so the second also shows
    // that a closed show leaves the format free for the next.
    for (const bool watched : {false, true}) {
        std::vector<bool> answers;
        ads->ShowRewarded([&](bool granted) { answers.push_back(granted); });
        EXPECT_TRUE(dummy->RewardedView()->IsShown());
        EXPECT_TRUE(answers.empty());
        if (watched) dummy->RewardedView()->ReportWatched();
        dummy->RewardedView()->Close();
        // A second close must not answer again.
        dummy->RewardedView()->Close();
        EXPECT_EQ(answers, std::vector<bool>{watched});
    }
    ads->ShowBanner("home_panel");
    EXPECT_TRUE(dummy->BannerView()->IsShown());
    ads->HideBanner();
    EXPECT_FALSE(dummy->BannerView()->IsShown());
}

// Unlike the ad dummy without views, which grants the reward, this one refuses it. It answers even
// though it is not initialised, so callers are not left waiting.
TEST_F(AdPlatformTest, TheDummyOfflinePlatformNeverInitialisesAndAnswersAtOnce) {
    OfflineAd::DummyOfflineAdPlatform dummy(host, settings);
    dummy.Initialize({});
    EXPECT_FALSE(dummy.IsInitialized);
    std::vector<std::string> answers;
    dummy.ShowRewarded([&](bool granted) { answers.push_back(granted ? "granted" : "refused"); });
    dummy.ShowInterstitial([&] { answers.push_back("completed"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"refused", "completed"}));
    EXPECT_TRUE(log.Contains("Dummy Initialize triggered with"));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Ads::Testing
