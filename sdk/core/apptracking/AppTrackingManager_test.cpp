/*
 * Checks the manager through the dummy platform, reading results from its saved values, its events
 * and the debug lines that the dummy writes for each call it receives. The fixture builds a new
 * manager for each test, and StartOn then picks the device and the first-session time. The
 * expected numbers rest on the factor lists of the remote configuration, so changing those
 * defaults means changing the sums here.
 */
#include "sdk/core/apptracking/AppTrackingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

namespace {

using RemoteConfigs = RemoteConfig::DaduzidozURERemoteConfigs;

class TrackingHost : public Engine::Component {};

// The manager on the dummy platform, whose debug lines tell what reached it, started as on the first
// session at the fake clock's now.
class AppTrackingManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The assertions look for the dummy's debug lines, so the level must let them through
        // before the manager is built.
        SDKLog::SetLogLevel(LogLevel::Debug, /*force*/ true);
        host = Engine::GameObject::Create("SDK")->AddComponent<TrackingHost>();
        manager = std::make_unique<AppTrackingManager>(host, std::make_shared<Settings>(), nullptr);
        manager->OnConversionValueUpdated.Add(this, "count", [this] { ++valueUpdates; });
    }

    void TearDown() override {
        // The manager goes first, while the host component it was given still exists in the engine
        // environment.
        manager.reset();
        EngineTest::TearDown();
    }

    // The device has to be set before impressions are tracked, as the manager asks for it at each
    // one.
    void StartOn(Engine::RuntimePlatform platform, Engine::DateTime firstSession) {
        Engine::Platform::Device().platform = platform;
        manager->Initialize({}, true, firstSession);
        // Drops the lines written during start, among them those caused by the conversion value 0
        // that Initialize sends on a first session, so later checks see only what the test did.
        log.Clear();
    }

    TrackingHost* host = nullptr;
    std::unique_ptr<AppTrackingManager> manager;
    int valueUpdates = 0;
};

// Walks along the rewarded list to its 30th factor, then moves to the list shared by interstitials
// and app-open ads.
TEST_F(AppTrackingManagerTest, OnAnIPhoneOnTheFirstDayEachImpressionAddsTheFactorOfItsCount) {
    StartOn(Engine::RuntimePlatform::IPhone, Engine::Clock::UtcNow());
    manager->TrackRewardedImpressionEvent();
    manager->TrackRewardedImpressionEvent();
    const float afterTwo = manager->ConversionValue();
    manager->TrackRewardedImpressionEvent();
    // The difference isolates the third factor. The tolerance is needed because the value is a
    // running sum of floats.
    EXPECT_NEAR(manager->ConversionValue() - afterTwo, 3.16f, 1e-4f);
    EXPECT_EQ(manager->ShownRewardedCount(), 3);
    EXPECT_EQ(valueUpdates, 3);
    // 3.5 + 3.33 + 3.16 = 9.99: the platform gets 10.
    EXPECT_TRUE(log.Contains("Dummy UpdateConversionValue triggered with 10 params."));

    // Adds 26 impressions to the 3 already made, so the call after the loop is the 30th.
    for (int i = 3; i < 29; ++i) manager->TrackRewardedImpressionEvent();
    const float afterTwentyNine = manager->ConversionValue();
    manager->TrackRewardedImpressionEvent();
    EXPECT_NEAR(manager->ConversionValue() - afterTwentyNine, 1.02f, 1e-4f);
    EXPECT_TRUE(log.Contains("Dummy UpdateConversionValue triggered with 56 params."));  // 55.68

    // Interstitials and app opens share one count.
    manager->TrackInterstitialImpressionEvent();
    manager->TrackAppOpenImpressionEvent();
    EXPECT_EQ(manager->ShownInterstitialCount(), 1);
    EXPECT_EQ(manager->ShownAppOpenCount(), 1);
    // The rewarded count does not move the shared one: the interstitial is number 1 and adds 3.0,
    // the app-open ad is number 2 and adds 2.85.
    EXPECT_NEAR(manager->ConversionValue() - afterTwentyNine, 1.02f + 3.0f + 2.85f, 1e-3f);
}

// 2.5 and 3.5 together tell half-to-even from half-up, which would give 3 and 4. 80 shows the cap.
TEST_F(AppTrackingManagerTest, TheConversionValueSentIsRoundedHalfToEvenAndCappedAt63) {
    struct Case {
        float value;
        int sent;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{80.0f, 63}, Case{0.0f, 0}})
        EXPECT_EQ(AppTrackingManager::ToConversionValueInt(c.value), c.sent) << c.value;
}

TEST_F(AppTrackingManagerTest, OutsideAnIPhoneOrAfterTheFirstDayImpressionsChangeNothing) {
    struct Case {
        Engine::RuntimePlatform platform;
        double daysSinceFirstSession;
    };
    // Each case breaks one condition only: Android within the first day, then an iPhone exactly
    // one day later. Both use the same manager, so a change made in the first pass would also show
    // in the second.
    for (const Case c :
         {Case{Engine::RuntimePlatform::Android, 0}, Case{Engine::RuntimePlatform::IPhone, 1}}) {
        StartOn(c.platform, Engine::Clock::UtcNow() - Engine::TimeSpan::FromDays(c.daysSinceFirstSession));
        manager->TrackRewardedImpressionEvent();
        manager->TrackInterstitialImpressionEvent();
        manager->TrackBannerImpressionEvent();
        manager->TrackAppOpenImpressionEvent();
        EXPECT_EQ(manager->ConversionValue(), 0.0f);
        EXPECT_EQ(manager->ShownRewardedCount() + manager->ShownInterstitialCount() +
                      manager->ShownBannerCount() + manager->ShownAppOpenCount(),
                  0);
        EXPECT_EQ(valueUpdates, 0);
        // The impressions themselves still reach the platform.
        EXPECT_TRUE(log.Contains("Dummy TrackRewardedImpressionEvent triggered without params."));
    }
}

// The first banner uses the filled list and gives a value to compare with; only the second meets
// the empty one.
TEST_F(AppTrackingManagerTest, AnEmptyRemoteFactorListKeepsTheValueWithAnErrorLine) {
    StartOn(Engine::RuntimePlatform::IPhone, Engine::Clock::UtcNow());
    manager->TrackBannerImpressionEvent();
    const float value = manager->ConversionValue();
    RemoteConfigs::BannerConversionValueFactors = std::vector<float>{};
    manager->TrackBannerImpressionEvent();
    EXPECT_EQ(manager->ConversionValue(), value);
    // The one update comes from the first banner, as the second returns before the event is
    // raised.
    EXPECT_EQ(valueUpdates, 1);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
}

// The second call shows that a positive revenue passes unchanged, so the 0 in the first comes from
// the lower bound.
TEST_F(AppTrackingManagerTest, ANegativeRevenueIsReportedAsZero) {
    StartOn(Engine::RuntimePlatform::Android, Engine::Clock::UtcNow());
    manager->TrackAdRevenueEvent("Mediation", -0.5, "Net", "unit", "level_end", "Rewarded");
    manager->TrackAdRevenueEvent("Mediation", 0.25, "Net", "unit", "level_end", "Rewarded");
    EXPECT_TRUE(log.Contains(
        "Dummy TrackAdRevenueEvent triggered with Mediation, 0, Net, unit, level_end, Rewarded"));
    EXPECT_TRUE(log.Contains(
        "Dummy TrackAdRevenueEvent triggered with Mediation, 0.25, Net, unit, level_end, Rewarded"));
}

// The first half relies on the switch being off by default. The manager's own line still appears,
// which proves the call was made and only the forwarding was held back.
TEST_F(AppTrackingManagerTest, BannerCountsReachThePlatformOnlyWhileTheRemoteConfigurationEnablesThem) {
    StartOn(Engine::RuntimePlatform::Android, Engine::Clock::UtcNow());
    manager->TrackBannerCountEvent(15);
    EXPECT_FALSE(log.Contains("Dummy TrackBannerFifteenthEvent"));
    EXPECT_TRUE(log.Contains("Tracking banner impression count: 15"));
    RemoteConfigs::BannerCountTrackingEnabled = true;
    manager->TrackBannerCountEvent(60);
    EXPECT_TRUE(log.Contains("Dummy TrackBannerFifteenthEvent triggered with 60 params."));
}

// Runs without StartOn, as generating a link does not depend on Initialize in the manager. The
// dummy gives an empty link and leaves the token empty, so only the source remains in "||profile".
TEST_F(AppTrackingManagerTest, AnInviteLinkIsAnnouncedWithItsTokenAndSourceEvenWhenEmpty) {
    std::vector<std::string> announced;
    manager->OnInviteLinkGenerated.Add(
        this, "test", [&](const std::string& link, const std::string& token, const std::string& source) {
            announced.push_back(link + "|" + token + "|" + source);
        });
    EXPECT_EQ(manager->GenerateInviteLink("profile", {{"k", "v"}}), "");
    EXPECT_EQ(announced, (std::vector<std::string>{"||profile"}));
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
