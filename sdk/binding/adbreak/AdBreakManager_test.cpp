/*
 * Checks when the ad-break popup opens by driving the manager with signals and half-second frames
 * and comparing the recorded opening times. The fixture replaces the manager's three questions
 * with flags and counters, so a test decides whether an ad is there, whether the game allows it
 * and whether another ad is on screen. A test sets the static remote values first, then calls
 * OnRemoteConfigLoaded, which takes them over, then enters a level and plays. NextRun restarts the
 * application within a test, to show what is kept in storage or to give a table's case a fresh
 * start.
 */
#include "sdk/binding/adbreak/AdBreakManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/save/SaveManagerHelper.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/binding/adbreak/AdBreakRemoteConfig.h"
#include "sdk/binding/adbreak/AdBreakSaveData.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/ads/InterstitialAdController.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/iap/IAPManager.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::AdBreakSystem {
namespace {

using Managers::AppState;
using Vantor::Utils::Signals;
namespace Sdk = Kelmwick::DaduzidozURE::Core;

// The manager over a booted SDK (dummy ad platform) and the game's auto-save on half-second frames; the two check answers are
// steered, every opened ad-break popup is counted with the second of play it came at.
class AdBreakManagerTest : public Sdk::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartRun();
    }

    // Shared by SetUp and NextRun, so a restarted run has the same frame step, counters and
    // steered answers as the first.
    void StartRun() {
        SetFrameStep(0.5f);
        ::Common::AppLog::SetLogLevel(::Common::LogLevel::Debug);
        // The modules are switched off before Boot, so that the SDK comes up with its dummy ad
        // platform.
        for (auto& module : Settings()->packageImportSettings.modules)
            if (module.type == Sdk::ModuleType::Ad) module.toggle = false;
        Engine::EnsureRegistered<AdBreakSaveData, AdBreakRemoteConfig>();
        Boot();
        Engine::GameObject::Create("SaveManagerHelper")->AddComponent<SaveSystem::SaveManagerHelper>();
        // These frames pass before the manager exists and before played is reset, so they count
        // towards no interval.
        Step(3);
        played = 0.0f;
        opened.clear();
        sdkAsked = gateAsked = 0;
        sdkHasAd = gateAllows = true;
        subscription =
            Signals::Get<::UI::Common::ShowPopup>().Subscribe([this](::UI::ScreenId id, bool queued) {
                if (id == ::UI::ScreenId::AdBreakPopup && !queued) opened.push_back(played);
            });
        manager = Engine::GameObject::Create("AdBreakManager")->AddComponent<AdBreakManager>();
        manager->SetSdkHasInterstitial([this] {
            ++sdkAsked;
            return sdkHasAd;
        });
        manager->SetInterstitialGate([this] {
            ++gateAsked;
            return gateAllows;
        });
        fullScreenAdShowing = false;
        manager->SetFullScreenAdShowing([this] { return fullScreenAdShowing; });
    }

    // The pointer and the subscription belong to the ending run and are dropped before Restart;
    // StartRun makes new ones. Saved data outlives the restart, which the protection and no-ads
    // tests depend on.
    void NextRun() {
        manager = nullptr;
        subscription = {};
        Restart();
        StartRun();
    }

    static void EnterLevel() {
        Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Menu, AppState::Gameplay);
    }
    static void ToMenu() {
        Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Gameplay, AppState::Menu);
    }
    static void Finish() { Signals::Get<Gameplay::GameplayFinished>().Dispatch(true, nullptr); }

    // The time is raised before the frame runs, so a popup opened in the 60th frame is recorded at
    // 30.0. Halves are exact in a float, which lets the tests compare times for equality. A length
    // between two steps is rounded up to a whole frame.
    void Play(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += 0.5f) {
            played += 0.5f;
            Step();
        }
    }
    AdBreakManager* manager = nullptr;
    bool sdkHasAd = true;
    bool gateAllows = true;
    bool fullScreenAdShowing = false;
    int sdkAsked = 0;
    int gateAsked = 0;
    // Seconds passed through Play in this run, including time in the menu or after a level's end,
    // when the manager does not count.
    float played = 0.0f;
    std::vector<float> opened;
    Engine::Subscription subscription;
};

TEST_F(AdBreakManagerTest, FortyFiveSecondsOfProtectionAcrossRunsThenEveryThirtySeconds) {
    // Grants the protection on the first run; the same call after the restart must leave the
    // stored remainder alone.
    manager->OnRemoteConfigLoaded();
    EXPECT_FLOAT_EQ(AdBreakSaveData::RemainingAdBreakProtectionDuration(), 45.0f);
    EnterLevel();
    EXPECT_EQ(manager->State(), AdBreakState::Protection);
    Play(20.0f);
    ToMenu();
    EXPECT_EQ(manager->State(), AdBreakState::Paused);
    Play(60.0f);  // the menu spends nothing
    EXPECT_FLOAT_EQ(AdBreakSaveData::RemainingAdBreakProtectionDuration(), 25.0f);

    NextRun();  // killed: the protection was stored every frame
    manager->OnRemoteConfigLoaded();
    EXPECT_FLOAT_EQ(AdBreakSaveData::RemainingAdBreakProtectionDuration(), 25.0f) << "granted only once";
    EnterLevel();
    // Spends the remaining 25 s exactly. Counting then starts at 25, so the popups are due at 55,
    // 85 and 115; the 95 s below end at 120, before the next one at 145.
    Play(25.0f);
    EXPECT_EQ(manager->State(), AdBreakState::Counting);
    Play(95.0f);
    EXPECT_EQ(opened, (std::vector<float>{55.0f, 85.0f, 115.0f}));
}

TEST_F(AdBreakManagerTest, TheTimerLeftAtTheEndOfALevelCarriesIntoTheNext) {
    // Without protection, entering a level goes straight to counting. The value has to be set
    // before OnRemoteConfigLoaded.
    AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
    manager->OnRemoteConfigLoaded();
    EnterLevel();
    EXPECT_EQ(manager->State(), AdBreakState::Counting);
    Play(20.0f);
    Finish();
    Play(60.0f);
    EXPECT_TRUE(opened.empty());
    // 30 - 20 = 10 s are left, untouched by the 60 s after the finish. The popup then comes at 20
    // + 60 + 10 = 90.
    EXPECT_FLOAT_EQ(manager->Timer(), 10.0f);
    Signals::Get<Gameplay::GameplayContinued>().Dispatch(nullptr);
    Play(10.0f);
    EXPECT_EQ(opened, std::vector<float>{90.0f});
}

TEST_F(AdBreakManagerTest, AnInterstitialOrAnEarnedRewardRestartsTheInterval) {
    AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
    manager->OnRemoteConfigLoaded();
    EnterLevel();
    auto& platform = Sdk::DaduzidozURE::Ads()->Platform();
    // One event serves both calls below: what is tested is that the platform reported something,
    // not the event's contents.
    const Sdk::Ads::AdSuccessEvent e("", Sdk::Ads::AdType::Interstitial, "", 0.01, "usd", "Dummy");
    Play(20.0f);
    platform.InterstitialShowed(e);
    EXPECT_FLOAT_EQ(manager->Timer(), 30.0f);
    EXPECT_EQ(manager->State(), AdBreakState::Counting);
    Play(20.0f);
    platform.RewardEarned(e);
    Play(30.0f);
    // The timer restarts at 20 and again at 40, so the popup is due at 70. Had the earned reward
    // not counted, it would have come at 50.
    EXPECT_EQ(opened, std::vector<float>{70.0f});
}

TEST_F(AdBreakManagerTest, SwitchedOffTheAdBreakNeverStarts) {
    AdBreakRemoteConfig::IsAdBreakAvailable = false;
    manager->OnRemoteConfigLoaded();
    EXPECT_EQ(manager->State(), AdBreakState::Unavailable);
    EnterLevel();
    // Long enough to matter: with 45 s of protection and 30 s intervals, popups would otherwise be
    // due at 75, 105, 135, 165 and 195.
    Play(200.0f);
    ToMenu();
    EXPECT_EQ(manager->State(), AdBreakState::Unavailable);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AdBreakManagerTest, TheNoAdsPackStopsItNowAndAtTheNextStart) {
    AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
    manager->OnRemoteConfigLoaded();
    EnterLevel();
    Play(10.0f);
    // The grant makes the SDK own the pack and the signal tells the running manager. After the
    // restart no signal is sent, so there the state has to come from the ownership found in
    // OnRemoteConfigLoaded.
    Sdk::DaduzidozURE::IAP()->GrantNoAds();
    Signals::Get<::Common::NoAdsPurchased>().Dispatch();
    EXPECT_EQ(manager->State(), AdBreakState::NoAds);
    // A finish and a new level would normally pause and restart the counting; in the NoAds state
    // neither may change anything.
    Finish();
    EnterLevel();
    Play(100.0f);
    EXPECT_EQ(manager->State(), AdBreakState::NoAds);
    EXPECT_TRUE(opened.empty());

    NextRun();  // the SDK keeps the pack
    ASSERT_TRUE(Sdk::DaduzidozURE::IAP()->OwnsNoAds());
    manager->OnRemoteConfigLoaded();
    EXPECT_EQ(manager->State(), AdBreakState::NoAds);
    EnterLevel();
    Play(100.0f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AdBreakManagerTest, ASkippedCheckSaysWhyAndRetriesTwoSecondsLater) {
    struct Case {
        bool sdk;
        bool gate;
        const char* line;
    };
    for (const Case c :
         {Case{false, true, "AdBreak skipped due to: SDK"}, Case{false, false, "AdBreak skipped due to: SDK"},
          Case{true, false, "AdBreak skipped due to: InterstitialController logic"}}) {
        SCOPED_TRACE(c.line);
        NextRun();
        AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
        manager->OnRemoteConfigLoaded();
        sdkHasAd = c.sdk;
        gateAllows = c.gate;
        log.Clear();
        EnterLevel();
        Play(30.0f);
        EXPECT_TRUE(log.Contains(c.line));
        // The counters start from 0 in each case because NextRun resets them. Checks fall at 30
        // and 32, and the one at 34 finds both answers changed to yes and opens the popup.
        EXPECT_EQ(sdkAsked, 1);
        EXPECT_EQ(gateAsked, 1) << "both are asked";
        EXPECT_FLOAT_EQ(manager->Timer(), 2.0f);
        Play(2.0f);
        EXPECT_EQ(sdkAsked, 2);
        sdkHasAd = gateAllows = true;
        Play(2.0f);
        EXPECT_EQ(opened, std::vector<float>{34.0f});
        EXPECT_FLOAT_EQ(manager->Timer(), 30.0f);
    }
}

// A device shows one full-screen ad at a time: while another (a rewarded ad of the finder, say) is
// open, the popup waits and the check comes again every 2 s.
TEST_F(AdBreakManagerTest, WhileAFullScreenAdShowsTheCheckWaitsForItToClose) {
    AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
    manager->OnRemoteConfigLoaded();
    EnterLevel();
    Play(28.0f);
    fullScreenAdShowing = true;
    // The check due at 30 is put off, as are those at 32 and 34. The ad closes after the 34th
    // second, so the check at 36 opens the popup.
    Play(2.0f);
    EXPECT_TRUE(log.Contains("AdBreak waits: a full-screen ad is showing"));
    EXPECT_FLOAT_EQ(manager->Timer(), 2.0f);
    Play(4.0f);
    EXPECT_TRUE(opened.empty());
    fullScreenAdShowing = false;
    Play(2.0f);
    EXPECT_EQ(opened, std::vector<float>{36.0f});
}

// A remote interval of 0 or below would run the check every frame and reopen the popup during its
// countdown: it takes its default instead, with an error line.
TEST_F(AdBreakManagerTest, AnIntervalOfZeroOrBelowTakesItsDefault) {
    struct Case {
        float frequency;
        int32_t reCheck;
        const char* key;
    };
    // Each case spoils one interval and leaves the other at a valid 30 or 2, so after the
    // replacement all four follow the same timeline.
    for (const Case c : {Case{0.0f, 2, "AdBreakFrequency 0"}, Case{-5.0f, 2, "AdBreakFrequency -5"},
                         Case{30.0f, 0, "AdBreakNotAvailableReCheckFrequency 0"},
                         Case{30.0f, -1, "AdBreakNotAvailableReCheckFrequency -1"}}) {
        SCOPED_TRACE(c.key);
        NextRun();
        AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
        AdBreakRemoteConfig::AdBreakFrequency = c.frequency;
        AdBreakRemoteConfig::AdBreakNotAvailableReCheckFrequency = c.reCheck;
        log.Clear();
        manager->OnRemoteConfigLoaded();
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.key));
        sdkHasAd = false;
        EnterLevel();
        Play(30.0f);
        EXPECT_EQ(sdkAsked, 1);
        Play(2.0f);
        EXPECT_EQ(sdkAsked, 2) << "retried after 2 s, not every frame";
        sdkHasAd = true;
        Play(2.0f);
        // Stops half a second short of the next popup, at 63.5, to show that the interval is the
        // full 30 s; the last frame brings it at 64.
        Play(29.5f);
        EXPECT_EQ(opened, std::vector<float>{34.0f}) << "one popup per 30 s";
        Play(0.5f);
        EXPECT_EQ(opened, (std::vector<float>{34.0f, 64.0f}));
    }
}

// Left to its default, the gate is the binding's interstitial controller: none living or a locked one
// skips the check, an unlocked one lets the popup open.
TEST_F(AdBreakManagerTest, ByDefaultTheGameInterstitialGatesDecide) {
    // The fixture's manager already has a steered gate, so it is replaced by one that keeps its
    // default. It has to go first, or its own popups would be counted too.
    Engine::DestroyImmediate(manager->GetGameObject());
    manager = Engine::GameObject::Create("AdBreakManager")->AddComponent<AdBreakManager>();
    manager->SetSdkHasInterstitial([] { return true; });
    AdBreakRemoteConfig::AdBreakProtectionTime = 0.0f;
    manager->OnRemoteConfigLoaded();
    EnterLevel();
    Play(30.0f);
    EXPECT_TRUE(log.Contains("AdBreak skipped due to: InterstitialController logic")) << "no binding";

    auto* binding = Engine::GameObject::Create("AdManager")->AddComponent<SDKBinding::Ads::AdManager>();
    // Clears the line logged at 30, so that the same text found next can only come from the check
    // at 32.
    log.Clear();
    Play(2.0f);
    EXPECT_TRUE(log.Contains("AdBreak skipped due to: InterstitialController logic"))
        << "locked below level 10";
    EXPECT_TRUE(opened.empty());

    binding->GetInterstitialAdController()->Unlock();
    Play(2.0f);
    EXPECT_EQ(opened, std::vector<float>{34.0f});
}

}  // namespace
}  // namespace GameSystem::AdBreakSystem
