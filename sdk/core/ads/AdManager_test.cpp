/*
 * Drives the ad manager through the fake platform and checks what callers, listeners and the log
 * get to see. A typical test builds the manager, steps the clock past or short of a cooldown, asks
 * for a show or raises a platform event by hand, and then compares the platform's call counters
 * with the callbacks received. The shared rule behind the show tests is that a request is answered
 * exactly once, whether it is shown, refused, missed or failed. Cooldowns and retry delays are
 * counted from the build or from the latest event, so the order of the waits and events is part of
 * what is tested.
 */
#include "sdk/core/ads/AdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "engine/time/Time.h"
#include "sdk/core/ads/AdManagerTestFixture.h"
#include "sdk/core/iap/IAPNoAdsSave.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"

namespace Kelmwick::DaduzidozURE::Core::Ads::Testing {
namespace {

using RemoteConfigs = RemoteConfig::DaduzidozURERemoteConfigs;

// The cooldown runs from the build, before any ad has been shown. With its 30 seconds, a request
// at 10 s leaves 30 - 10 = 20 seconds, the number in the log line. The caller is still completed,
// so a game flow waiting on the callback does not hang.
TEST_F(AdManagerTest, AnInterstitialTenSecondsAfterStartCompletesAtOnceWithTheCooldownLine) {
    Build();
    Wait(10.0f);
    int completions = 0;
    ads->ShowInterstitial([&] { ++completions; }, "level_end", "game_screen");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(platform->interstitialShows, 0);
    EXPECT_TRUE(log.Contains("Interstitial cooldown not finished. 20 seconds remaining."));
    EXPECT_FALSE(ads->IsInterstitialAvailable());

    // 10 + 20 lands exactly on 30 s, so this also pins the boundary: with nothing left of the
    // cooldown the show goes through.
    Wait(20.0f);
    ads->ShowInterstitial([&] { ++completions; });
    EXPECT_EQ(platform->interstitialShows, 1);
    EXPECT_EQ(completions, 1);  // answered by the close
    platform->InterstitialShowFinishedSuccess(platform->Success(AdType::Interstitial));
    EXPECT_EQ(completions, 2);
}

TEST_F(AdManagerTest, OnlyARewardedCloseWithTheRewardStartsTheInterstitialCooldown) {
    // Each round builds a new manager and platform, so the show counters start from zero again,
    // and the start cooldown must be waited out again.
    for (const bool earned : {true, false}) {
        SCOPED_TRACE(earned);
        Build();
        // One second more than the start cooldown, so that a refusal below can come only from the
        // rewarded close.
        Wait(31.0f);
        std::vector<bool> answers;
        ads->ShowRewarded([&](bool granted) { answers.push_back(granted); }, "finder", "gameplay_window");
        platform->WatchRewarded(earned);
        EXPECT_EQ(answers, std::vector<bool>{earned});

        ads->ShowInterstitial(nullptr);
        EXPECT_EQ(platform->interstitialShows, earned ? 0 : 1);
        // In the unearned round the interstitial is still open at this point, so the cooldown
        // being finished also shows that opening an interstitial does not restart it.
        EXPECT_EQ(ads->IsInterstitialCooldownFinished(), !earned);
    }
}

// There is no wait after the build, so without the setting the start cooldown would refuse the
// interstitial.
TEST_F(AdManagerTest, DiscardInterstitialCooldownLiftsBothCooldowns) {
    settings->DiscardInterstitialCooldown = true;
    Build();
    ads->ShowInterstitial(nullptr);
    EXPECT_EQ(platform->interstitialShows, 1);
    // Closed first, so that no full-screen ad is open when the app-open request arrives.
    platform->InterstitialShowFinishedSuccess(platform->Success(AdType::Interstitial));
    ads->ShowAppOpen(nullptr);
    EXPECT_EQ(platform->appOpenShows, 1);
    EXPECT_GT(ads->InterstitialCooldownLeft(), 0.0f);  // counted, only not applied
}

TEST_F(AdManagerTest, AFailingUnitWaitsTwoToSixtyFourSecondsAndTwoAgainAfterASuccess) {
    Build();
    ASSERT_EQ(platform->interstitialLoads, 1);  // loaded on start
    // Fails the load and checks the delay from both sides: no reload one frame (0.5 s) before it
    // is due, exactly one when it is due. The reload it ends with is the load that the next call
    // fails, so the calls form one unbroken run of failures.
    const auto failThenExpectReloadAfter = [&](int seconds) {
        SCOPED_TRACE(seconds);
        const int loads = platform->interstitialLoads;
        platform->InterstitialLoadFinishedFail(platform->Error(AdType::Interstitial));
        Wait(static_cast<float>(seconds) - 0.5f);
        EXPECT_EQ(platform->interstitialLoads, loads);
        Wait(0.5f);
        EXPECT_EQ(platform->interstitialLoads, loads + 1);
    };
    // The delay doubles with each failure in a row and stops at 64: the sixth would give 2^6 = 64,
    // and the seventh stays there instead of going to 128. The attempt number keeps rising past
    // the cap, hence "no 7" in the log line.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) failThenExpectReloadAfter(seconds);
    EXPECT_TRUE(log.Contains("Retrying interstitial load in 64 seconds. Retry attempt no 7."));
    platform->InterstitialLoadFinishedSuccess(platform->Success(AdType::Interstitial));
    failThenExpectReloadAfter(2);
}

// Listeners hear of both failures, but the retry state moves once per round. If the second failure
// were counted too, one burst would skip a step of the backoff or load twice.
TEST_F(AdManagerTest, AFailureWhileAReloadIsPendingIsReportedButNeitherCountedNorScheduled) {
    Build();
    std::vector<std::string> failures;
    ads->OnRewardedLoadedFail.Add([&](const AdErrorEvent& e) { failures.push_back(e.AdName); });
    const int loads = platform->rewardedLoads;
    // Two units of one format failing together.
    platform->RewardedLoadFinishedFail(platform->Error(AdType::Rewarded));
    platform->RewardedLoadFinishedFail(platform->Error(AdType::Rewarded));
    EXPECT_EQ(failures, (std::vector<std::string>{"default", "default"}));
    EXPECT_EQ(Lines("Retrying rewarded load in"), 1);
    Wait(2.0f);
    EXPECT_EQ(platform->rewardedLoads, loads + 1);
    // Long enough for a second scheduled reload to show itself, as the longest retry delay is 64
    // s.
    Wait(120.0f);
    EXPECT_EQ(platform->rewardedLoads, loads + 1);
    // The next round counts on from the first failure: 4 s.
    platform->RewardedLoadFinishedFail(platform->Error(AdType::Rewarded));
    EXPECT_TRUE(log.Contains("Retrying rewarded load in 4 seconds. Retry attempt no 2."));
}

// The pending request keeps its callback and its names until the platform closes the ad. A later
// request must neither replace them nor reach the platform, or the reward would go to the wrong
// caller.
TEST_F(AdManagerTest, ASecondRequestWhileAShowIsPendingIsAnsweredAtOnceAndACloseGrantsOnce) {
    Build();
    Wait(31.0f);
    std::vector<std::string> answers;
    ads->ShowRewarded([&](bool granted) { answers.push_back(granted ? "first granted" : "first refused"); },
                      "finder", "gameplay_window");
    ads->ShowRewarded([&](bool granted) { answers.push_back(granted ? "second granted" : "second refused"); },
                      "claim", "reward_claim_popup");
    EXPECT_EQ(answers, std::vector<std::string>{"second refused"});
    EXPECT_EQ(platform->rewardedShows, 1);
    EXPECT_TRUE(ads->IsFullScreenAdShowing());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "A rewarded ad is showing already"));

    // The names come from the request that was shown, not from the refused "claim" request that
    // came after it, and one impression is reported in all.
    std::vector<std::string> impressions;
    ads->OnRewardedImpression.Add([&](const AdSuccessEvent& e, const AdInfo&) {
        impressions.push_back(e.AdName + "@" + e.ScreenName);
    });
    platform->WatchRewarded(true);
    platform->RewardedShowFinishedSuccess(platform->Success(AdType::Rewarded));   // a repeated close
    platform->RewardedImpression(platform->Success(AdType::Rewarded), AdInfo());  // after the close
    EXPECT_EQ(answers, (std::vector<std::string>{"second refused", "first granted"}));
    EXPECT_EQ(impressions, std::vector<std::string>{"finder@gameplay_window"});
    EXPECT_FALSE(ads->IsFullScreenAdShowing());

    // Interstitials alike: the second completes at once, the first at its close, once.
    Wait(31.0f);
    std::vector<std::string> completions;
    ads->ShowInterstitial([&] { completions.push_back("first"); }, "level_end");
    ads->ShowInterstitial([&] { completions.push_back("second"); }, "home");
    EXPECT_EQ(completions, std::vector<std::string>{"second"});
    EXPECT_TRUE(ads->IsFullScreenAdShowing());
    platform->InterstitialShowFinishedSuccess(platform->Success(AdType::Interstitial));
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
    // The callback was used up by the first close, so a repeated one finds nothing to answer.
    platform->InterstitialShowFinishedSuccess(platform->Success(AdType::Interstitial));
    EXPECT_EQ(completions, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(platform->interstitialShows, 1);
}

TEST_F(AdManagerTest, EveryFailedRewardedShowAnswersFalseAndReloads) {
    settings->ShowInfoForUnavailableRewarded = true;
    Build();
    std::vector<std::string> messages;
    ads->OnShowUserMessage.Add([&](const std::string& message) { messages.push_back(message); });
    int shownFailed = 0;
    ads->OnRewardedShowFailed.Add([&](const AdErrorEvent&) { ++shownFailed; });
    // The two ways a show can end badly: no ad was there to open, or the ad opened and then
    // failed. The second round also needs the first to have cleared the pending show, otherwise
    // its request would be refused before reaching the platform.
    const auto failures = std::vector<std::function<void()>>{
        [&] { platform->RewardedMissedOpportunity(platform->Error(AdType::Rewarded, -2)); },
        [&] {
            platform->RewardedAdOpened(platform->Success(AdType::Rewarded));
            platform->RewardedShowFinishedFail(platform->Error(AdType::Rewarded));
        },
    };
    for (const auto& fail : failures) {
        std::vector<bool> answers;
        const int loads = platform->rewardedLoads;
        ads->ShowRewarded([&](bool granted) { answers.push_back(granted); }, "finder");
        fail();
        EXPECT_EQ(answers, std::vector<bool>{false});
        // The reload follows at once, without the backoff used for failed loads.
        EXPECT_EQ(platform->rewardedLoads, loads + 1);
        EXPECT_FALSE(platform->IsRewardEarned);
    }
    // One message over two rounds, so just one of the two failures speaks to the player, while
    // both count as failed shows.
    EXPECT_EQ(messages, std::vector<std::string>{"No ads available yet"});
    EXPECT_EQ(shownFailed, 2);
}

TEST_F(AdManagerTest, ConsentChangesReachThePlatformFromInitializeOnEvenBeforeItIsReady) {
    Build(false);
    // Must be set between construction and Initialize, which would otherwise finish on the spot
    // and leave no start-up phase to test.
    platform->finishInitializeAtOnce = false;
    DataCollection::UnifiedConsentStatus withdrawn;
    withdrawn.dataSharable = false;
    ads->DataSharableChanged(withdrawn);
    EXPECT_TRUE(platform->dataSharableChanges.empty());

    DataCollection::UnifiedConsentStatus given;
    given.dataSharable = true;
    ads->Initialize(given, false, {});
    ads->DataSharableChanged(withdrawn);  // during the service's start-up
    EXPECT_FALSE(platform->IsInitialized);
    // Exactly one entry: the change made before Initialize is not replayed, and the status passed
    // to Initialize is not reported as a change.
    EXPECT_EQ(platform->dataSharableChanges, std::vector<bool>{false});
}

TEST_F(AdManagerTest, TheNoAdsPackRemovesBannerAndInterstitialsButNotRewardedAds) {
    // Granted before the build, because the loads on start already depend on it.
    iap->GrantNoAds();
    Build();
    // Past the start cooldown, so the refused interstitial below is due to the pack.
    Wait(31.0f);
    EXPECT_EQ(platform->bannerLoads, 0);
    EXPECT_EQ(platform->interstitialLoads, 0);
    EXPECT_EQ(platform->rewardedLoads, 1);
    int completions = 0;
    ads->ShowInterstitial([&] { ++completions; });
    ads->ShowBanner("home_panel");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(platform->interstitialShows + platform->bannerShows, 0);
    ads->ShowRewarded(nullptr);
    EXPECT_EQ(platform->rewardedShows, 1);

    IAP::IAPNoAdsSave::IsNoAdsOwned = false;  // a fresh account
    // The format is already on from the settings, so it is switched off first to make the next
    // call a real change from off to on.
    ads->DisableInterstitial();
    ads->EnableInterstitial();  // switched back on: loads
    EXPECT_EQ(platform->interstitialLoads, 1);
}

TEST_F(AdManagerTest, OfflineShowsGoToTheOfflineAdsWhenTheyAreEnabled) {
    RemoteConfigs::IsOfflineAdEnabled = true;
    Build();
    Wait(31.0f);
    // The arguments are the previous state and then the new one, so this call goes offline.
    offline->OnNetworkReachabilityChanged(Engine::NetworkReachability::ReachableViaLocalAreaNetwork,
                                          Engine::NetworkReachability::NotReachable);
    std::vector<std::string> answers;
    ads->ShowRewarded([&](bool granted) { answers.push_back(granted ? "granted" : "refused"); });
    ads->ShowInterstitial([&] { answers.push_back("completed"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"refused", "completed"}));
    EXPECT_EQ(platform->rewardedShows + platform->interstitialShows, 0);

    // Online again: a missed interstitial is handed over as a missed opportunity.
    offline->OnNetworkReachabilityChanged(Engine::NetworkReachability::NotReachable,
                                          Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads->ShowInterstitial([&] { answers.push_back("missed"); });
    // The interstitial completed while offline did not restart the cooldown, or this request would
    // not have reached the platform.
    EXPECT_EQ(platform->interstitialShows, 1);
    platform->InterstitialMissedOpportunity(platform->Error(AdType::Interstitial, -2));
    EXPECT_EQ(answers.back(), "missed");
    EXPECT_TRUE(log.Contains("Dummy LogGenericEvent triggered with dummy_show_inter_miss_opp params."));
}

TEST_F(AdManagerTest, RemoteCooldownsBelowZeroOrNotANumberKeepTheOldValue) {
    Build();
    struct Case {
        float value;
        float kept;
        const char* line;
    };
    // The order matters: the first case sets 12, which the two rejected values must leave in
    // place. NaN compares false with everything, so a test for "below 0" alone would let it
    // through. Its log line is matched without the number, as the printed form of NaN varies.
    const std::vector<Case> cases = {
        {12.0f, 12.0f, "Interstitial cooldown set to 12"},
        {-1.0f, 12.0f, "Interstitial cooldown tried to be set as -1 but must be >= 0."},
        {std::numeric_limits<float>::quiet_NaN(), 12.0f, "Interstitial cooldown tried to be set as"},
    };
    for (const auto& c : cases) {
        ads->SetInterstitialCooldown(c.value);
        EXPECT_EQ(ads->InterstitialCooldown(), c.kept);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    RemoteConfigs::AppOpenCooldown = -3.0f;
    RemoteConfigs::HeaderBiddingNetworkEnabled = true;
    ads->OnRemoteConfigLoaded();
    EXPECT_EQ(ads->AppOpenCooldown(), 15.0f);
    // Loading the remote configuration replaces the 12 set above with its own interstitial value,
    // while the rejected -3 leaves the app-open cooldown as it was.
    EXPECT_EQ(ads->InterstitialCooldown(), 30.0f);
    EXPECT_TRUE(platform->IsHeaderBiddingEnabled);
    EXPECT_TRUE(log.Contains("AppOpen cooldown tried to be set as -3 but must be >= 0."));
}

TEST_F(AdManagerTest, RetriesRunOnTheScaledClock) {
    Build();
    const int loads = platform->interstitialLoads;
    // Frozen before the failure, so the whole 2 s delay is still to run when the scale returns to
    // 1. The 10 s of frames in between add nothing to it.
    Engine::Time::SetTimeScale(0.0f);
    platform->InterstitialLoadFinishedFail(platform->Error(AdType::Interstitial));
    Wait(10.0f);
    EXPECT_EQ(platform->interstitialLoads, loads);
    Engine::Time::SetTimeScale(1.0f);
    // The 2 s delay plus one frame of slack.
    Wait(2.5f);
    EXPECT_EQ(platform->interstitialLoads, loads + 1);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Ads::Testing
