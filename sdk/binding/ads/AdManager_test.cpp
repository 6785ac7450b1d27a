/*
 * Checks the binding by its effects: requests go in as signals, and the tests read the answers,
 * raised records, banner states and audio refreshes that the fixture collects. On the dummy
 * platform a show runs to its end inside the request call, so results can be asserted right after
 * it. The last test starts no SDK and covers the refusal of a rewarded request.
 */
#include "sdk/binding/ads/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/haptics/HapticHelper.h"
#include "engine/services/HapticsService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/binding/ads/AdBindingTestFixture.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace SDKBinding::Ads::Testing {
namespace {

namespace Sdk = Kelmwick::DaduzidozURE::Core;

class AdManagerTest : public AdBindingTest {
protected:
    void SetUp() override {
        AdBindingTest::SetUp();
        // Kept in the fixture's list, which NextRun empties without running SetUp again: a test
        // that calls NextRun has to subscribe anew.
        subscriptions.push_back(
            SdkAds().OnRewardedShowed.Subscribe([this](const Sdk::Ads::AdSuccessEvent& e) {
                sdkRewardeds.push_back(e.AdName + " " + e.ScreenName);
            }));
    }

    // Carries no ad or screen name: it serves to raise platform events with no request behind
    // them.
    Sdk::Ads::AdSuccessEvent AnEvent(Sdk::Ads::AdType type) const {
        return Sdk::Ads::AdSuccessEvent("", type, "", 0.01, "usd", "Dummy");
    }

    std::vector<std::string> sdkRewardeds;
};

TEST_F(AdManagerTest, ARewardedRequestPassesNoGameGateAndIsAnsweredOnce) {
    // Interstitials are switched off, limited to zero a day and locked, so an answer of true shows
    // that the rewarded path consults none of these.
    AdRemoteConfig::IsInterstitialAdsActive = false;
    AdRemoteConfig::MaxDailyInterstitialCount = 0;
    Register(1);
    ASSERT_TRUE(Interstitials().Locked());
    EXPECT_EQ(RequestRewarded(RewardedAdOrigin::finder, UI::ScreenId::GameplayWindow),
              std::vector<bool>{true});
    EXPECT_EQ(sdkRewardeds, std::vector<std::string>{"finder gameplay_window"});
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].format, "rewarded");
    EXPECT_EQ(answered[0].origin, "finder");
    EXPECT_EQ(answered[0].screen, "gameplay_window");
    EXPECT_TRUE(answered[0].adShown);
    EXPECT_TRUE(answered[0].rewarded);
}

TEST_F(AdManagerTest, WithTheNoAdsPackOnlyRewardedAdsShow) {
    Sdk::DaduzidozURE::IAP()->GrantNoAds();
    Register(10);
    banner.clear();
    log.Clear();
    ChangeState(AppState::Gameplay);
    // Exactly one false: the banner is announced as hidden, not left unannounced.
    EXPECT_EQ(banner, std::vector<bool>{false});
    EXPECT_EQ(Lines("Hiding banner ad."), 1);
    EXPECT_EQ(Lines("Showing banner ad."), 0);

    // The 1 counts completions, not shows: a refused interstitial must still let its caller go on.
    EXPECT_EQ(RequestInterstitial(InterstitialAdOrigin::finish_win_to_next_level), 1);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_TRUE(answered[0].passedGates) << "the game's gates pass; the SDK refuses";
    EXPECT_FALSE(answered[0].adShown);
    EXPECT_TRUE(sdkInterstitials.empty());

    RequestRewarded(RewardedAdOrigin::level_success, UI::ScreenId::LevelSuccessPopup);
    EXPECT_EQ(sdkRewardeds, std::vector<std::string>{"level_success level_success_popup"});
}

TEST_F(AdManagerTest, BuyingTheNoAdsPackInALevelHidesTheBanner) {
    Register(10);
    ChangeState(AppState::Gameplay);
    ASSERT_EQ(banner.back(), true);
    Sdk::DaduzidozURE::IAP()->GrantNoAds();
    // Raised by hand after the grant, so the pack is already owned when the listeners run.
    Signals::Get<::Common::NoAdsPurchased>().Dispatch();
    EXPECT_EQ(banner.back(), false);
}

TEST_F(AdManagerTest, AdEventsWithinOneSecondRefreshTheAudioOnce) {
    Register(10);
    auto& platform = SdkAds().Platform();
    // The first event comes at 0 s, the second one frame later at 0.5 s. The first one's wait
    // covers both: no refresh yet at 0.5 s, one by 1.5 s, and none in the 3 s after.
    platform.InterstitialShowed(AnEvent(Sdk::Ads::AdType::Interstitial));
    Step();
    platform.RewardedShowed(AnEvent(Sdk::Ads::AdType::Rewarded));
    EXPECT_EQ(refreshes, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(refreshes, 1);
    StepSeconds(3.0f);
    EXPECT_EQ(refreshes, 1);

    RequestInterstitial(InterstitialAdOrigin::ad_break);  // shown and completed: two more events
    StepSeconds(1.5f);
    EXPECT_EQ(refreshes, 2);
    // One from the raw platform event, which had no request, and one from the ad_break request.
    EXPECT_EQ(AdSaveData::TodaysShownInterstitialCount(), 2) << "each shown interstitial counts";
}

TEST_F(AdManagerTest, MalformedUnlockConditionsKeepBothControllersLocked) {
    AdRemoteConfig::InterstitialAdsUnlockConditionsJson = R"({"or":[{"and":[)";
    AdRemoteConfig::BannerAdsUnlockConditionsJson = "level 10";
    Register(50);
    Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(nullptr, nullptr);
    EXPECT_TRUE(Interstitials().Locked());
    EXPECT_TRUE(binding->GetBannerAdController().Locked());
    banner.clear();
    ChangeState(AppState::Gameplay);
    // While locked, the banner controller announces nothing at all, unlike the no-ads case, which
    // announces false.
    EXPECT_TRUE(banner.empty());
    EXPECT_EQ(RequestInterstitial(InterstitialAdOrigin::finish_win_to_next_level), 1);
    EXPECT_TRUE(sdkInterstitials.empty());
}

// The binding where the SDK never started: there is no SDK ad manager to ask.
class AdManagerWithoutSdkTest : public Engine::Testing::EngineTest {};

TEST_F(AdManagerWithoutSdkTest, ARefusedRewardedRequestLeavesTheHapticsBound) {
    ::Common::AppLog::SetLogLevel(::Common::LogLevel::Debug);
    ::Common::HapticHelper::BindHaptics();
    // Without haptics bound beforehand the last check would prove nothing; releasing them ahead of
    // the test for a null SDK manager would make it fail.
    ASSERT_TRUE(Engine::HapticsService::Instance().IsRuntimeInitialized());
    Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    std::vector<bool> answers;
    Vantor::Utils::Signals::Get<::Common::RequestRewardedAd>().Dispatch(RewardedAdRequest(
        RewardedAdOrigin::finder, UI::ScreenId::GameplayWindow, [&](bool rewarded) { answers.push_back(rewarded); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "No SDK ad manager: the rewarded ad is refused"));
    EXPECT_TRUE(Engine::HapticsService::Instance().IsRuntimeInitialized());
}

}  // namespace
}  // namespace SDKBinding::Ads::Testing
