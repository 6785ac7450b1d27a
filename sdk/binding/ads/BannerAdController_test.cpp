/*
 * Checks the banner rule through two records: the values dispatched to listeners, kept in banner,
 * and the SDK's log lines. A test registers the controller at a chosen level, forgets what the
 * set-up produced, changes the state and compares both records. An empty banner list therefore
 * means that no decision was announced, which differs from a single false.
 */
#include "sdk/binding/ads/BannerAdController.h"

#include <gtest/gtest.h>

#include <vector>

#include "composition/managers/AppManager.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/binding/ads/AdBindingTestFixture.h"

namespace SDKBinding::Ads::Testing {
namespace {

class BannerAdControllerTest : public AdBindingTest {
protected:
    BannerAdController& Banner() { return binding->GetBannerAdController(); }

    void ForgetSoFar() {
        banner.clear();
        log.Clear();
    }
};

TEST_F(BannerAdControllerTest, LockedBelowLevelTenStateChangesNeitherShowNorHideIt) {
    // The one false comes from the Lock call in the constructor.
    EXPECT_EQ(banner, std::vector<bool>{false}) << "created locked, hidden";
    EXPECT_EQ(Lines("Hiding banner ad."), 1);
    Register(9);
    ForgetSoFar();
    for (const AppState state : {AppState::Menu, AppState::Gameplay, AppState::Loading, AppState::Menu})
        ChangeState(state);
    EXPECT_TRUE(banner.empty());
    EXPECT_EQ(Lines("banner ad."), 0);

    // The level is written before the signal goes out, so that whoever handles the signal reads 10
    // and not 9.
    GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(10);
    Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(nullptr, nullptr);
    EXPECT_FALSE(Banner().Locked());
    // Unlock applies the rule by itself, so its announcement is dropped before the state change
    // under test.
    ForgetSoFar();
    ChangeState(AppState::Gameplay);
    EXPECT_EQ(banner, std::vector<bool>{true});
    EXPECT_EQ(Lines("Showing banner ad."), 1);
}

TEST_F(BannerAdControllerTest, TheRuleShowsItInLevelsAndTheMenuAsTheirSwitchesAllow) {
    struct Case {
        AppState state;
        bool inGame;
        bool inMenu;
        bool shown;
    };
    // The third case keeps the controller available through the menu switch alone, yet Gameplay
    // must still hide the banner. Loading and None hide it with both switches on.
    for (const Case c :
         {Case{AppState::Gameplay, true, true, true}, Case{AppState::Menu, true, true, true},
          Case{AppState::Gameplay, false, true, false}, Case{AppState::Menu, true, false, false},
          Case{AppState::Loading, true, true, false}, Case{AppState::None, true, true, false}}) {
        SCOPED_TRACE(Engine::ToString(c.state) + (c.inGame ? " in-game on" : " in-game off") +
                     (c.inMenu ? " menu on" : " menu off"));
        NextRun();
        // The switches are set after the new run begins and before Register, so registration
        // already meets this case's values.
        AdRemoteConfig::IsInGameBannerAdsActive = c.inGame;
        AdRemoteConfig::IsInMenuBannerAdsActive = c.inMenu;
        Register(10);
        ForgetSoFar();
        ChangeState(c.state);
        EXPECT_EQ(banner, std::vector<bool>{c.shown});
        EXPECT_EQ(Lines("Showing banner ad."), c.shown ? 1 : 0);
        EXPECT_EQ(Lines("Hiding banner ad."), c.shown ? 0 : 1);
    }
}

TEST_F(BannerAdControllerTest, WithBothSwitchesOffItStaysLockedAndSilent) {
    AdRemoteConfig::IsInGameBannerAdsActive = false;
    AdRemoteConfig::IsInMenuBannerAdsActive = false;
    // Level 50 is far above the 10 that unlocks the banner elsewhere, which leaves the switches as
    // the reason it stays locked.
    Register(50);
    EXPECT_TRUE(Banner().Locked());
    ForgetSoFar();
    ChangeState(AppState::Gameplay);
    Banner().ForceCheckBanner();
    EXPECT_TRUE(banner.empty());
    EXPECT_EQ(Lines("banner ad."), 0);
}

TEST_F(BannerAdControllerTest, APopupHidesItUntilTheRuleIsAppliedAgainForTheApplicationState) {
    // ForceCheckBanner reads the state from the application object; without one it would see None
    // and hide the banner.
    auto* app = Engine::GameObject::Create("AppManager")->AddComponent<GameSystem::Managers::AppManager>();
    Step();
    Register(10);
    app->ChangeCurrentAppState(AppState::Gameplay);
    ForgetSoFar();
    Signals::Get<::Common::RequestHideBanner>().Dispatch();
    Banner().ForceHideBanner();
    // One false comes from the signal and one from the direct call, since neither path skips a
    // banner that is already hidden.
    EXPECT_EQ(banner, (std::vector<bool>{false, false}));
    EXPECT_EQ(Lines("Hiding banner ad."), 2);
    ForgetSoFar();
    Signals::Get<::Common::RequestShowBanner>().Dispatch();
    Banner().ForceCheckBanner();
    // Hiding left the application state at Gameplay, so both ways of applying the rule show the
    // banner again.
    EXPECT_EQ(banner, (std::vector<bool>{true, true}));
    EXPECT_EQ(Lines("Showing banner ad."), 2);
}

}  // namespace
}  // namespace SDKBinding::Ads::Testing
