/*
 * Tests the popups around lives: the refill for gold or for an ad, the retry confirmation, the
 * no-lives notice and the refill price. The first fixture starts each test with 2 lives of 5, so a
 * full refill grants 3, and compares the log of sent signals that TakeSent empties. The price
 * tests use a fixture of their own, because there the order of creating the popup and completing
 * the remote values is what matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/save/GlobalSaveData.h"
#include "engine/time/Clock.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "screens/popups/shared/ConfirmationPopup.h"
#include "screens/popups/shared/MoreLivesPopup.h"
#include "screens/popups/shared/SharedPopupTemplates.h"
#include "screens/popups/shared/SharedPopupsTestFixture.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/widgets/TimerText.h"

namespace UI::Popups::Shared {
namespace {

using GameSystem::Items::PlayerHealth;
using GameSystem::Items::PlayerHealthRemoteConfigs;
using GameSystem::SaveSystem::GlobalSaveData;
using SDKBinding::Ads::StandInAdOutcome;
using Testing::Button;
using Testing::Interactable;
using Testing::Shown;
using Testing::Strings;
using Testing::Text;

class LivesPopupsTest : public Testing::SharedPopupsTest {
protected:
    void SetUp() override {
        SharedPopupsTest::SetUp();
        // This static outlives a test, and the confirmation test below leaves it false, so it is
        // set again here for each test.
        PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
        SetLives(2);
    }
    static void SetLives(int64_t lives) {
        GlobalSaveData::Health = PlayerHealth(lives);
        // The last gain is set to now along with the count, so time that passed in earlier steps
        // is not carried over to the new lives.
        GlobalSaveData::Health.Ref().PlayerHealthLastGained = Engine::Clock::Now();
    }
    void OpenMoreLives() {
        Open("MoreLivesPopup");
        // Drops the opening from the log, so later checks see just what the popup itself causes.
        TakeSent();
    }
    MoreLivesPopup& MoreLives() const { return Popup<MoreLivesPopup>("MoreLivesPopup"); }
    ConfirmationPopup& Confirmation() const { return Popup<ConfirmationPopup>("ConfirmationPopup"); }
};

TEST_F(LivesPopupsTest, TheMoreLivesPopupOffersTheGoldRefillExactlyWhenTheGoldCoversIt) {
    struct Case {
        int64_t gold;
        bool refillShown;
    };
    // 300 and 299 lie on either side of the price. The cases alternate, so each button has to be
    // both shown and hidden again across openings.
    for (const Case c : {Case{300, true}, Case{299, false}, Case{5000, true}, Case{0, false}}) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        OpenMoreLives();
        EXPECT_EQ(Shown("MoreLivesPopup/RefillButton"), c.refillShown);
        EXPECT_EQ(Shown("MoreLivesPopup/RewardedRefillButton"), !c.refillShown);
        EXPECT_EQ(Text("MoreLivesPopup/CurrentHealthText"), "2");
        EXPECT_EQ(Text("MoreLivesPopup/RefillButton/CostText"), "300");
        EXPECT_EQ(MoreLives().timer->WaitUntil(),
                  GameSystem::Managers::PlayerHealthManager::NextHealthDate());
        Click("MoreLivesPopup/CloseButton");
    }
}

TEST_F(LivesPopupsTest, TheGoldRefillPaysAndGrantsTheMissingLivesOnce) {
    OpenMoreLives();
    Click("MoreLivesPopup/RefillButton");
    // The click has already locked the popup, so this second call returns before it pays or grants
    // anything.
    MoreLives().RefillForGold();
    // 5 - 2 = 3 lives are missing, and the price is paid before they are granted.
    EXPECT_EQ(TakeSent(), (Strings{"consumed Gold 300 more_lives/refill_health",
                                   "earned Health 3 more_lives/refill_health",
                                   "given Health 3 more_lives/refill_health"}));
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(IsOpen("MoreLivesPopup"));
}

TEST_F(LivesPopupsTest, LivesThatFilledUpWhileThePopupWasOpenAreNotPaidFor) {
    // With 300 gold the popup offers the gold refill, with 0 the ad, so both ways in are covered.
    for (const int64_t gold : {300, 0}) {
        SCOPED_TRACE(gold);
        SetGold(gold);
        OpenMoreLives();
        // The lives fill up after opening, so the button pressed next was chosen while 2 lives
        // were left.
        SetLives(5);
        Click(gold > 0 ? "MoreLivesPopup/RefillButton" : "MoreLivesPopup/RewardedRefillButton");
        // Long enough for an ad to answer, had one been requested by mistake.
        StepSeconds(1.0f);
        // The closing of this popup adds no entry of its own, so the log is empty although the
        // popup has left.
        EXPECT_TRUE(TakeSent().empty());
        EXPECT_EQ(Gold(), gold);
        EXPECT_TRUE(ads->Shows().empty());
        EXPECT_FALSE(IsOpen("MoreLivesPopup"));
        // Back to 2, so the next round opens with lives missing again.
        SetLives(2);
    }
}

TEST_F(LivesPopupsTest, TheAdRefillLocksEveryWayOutUntilItsAnswer) {
    struct Case {
        const char* name;
        StandInAdOutcome outcome;
        bool grantSucceeds;
        Strings sent;
        bool open;
    };
    const Case cases[] = {
        {"watched",
         StandInAdOutcome::watched,
         true,
         {"earned Health 3 more_lives/refill_health", "given Health 3 more_lives/refill_health"},
         false},
        {"watched, the grant refused",
         StandInAdOutcome::watched,
         false,
         {"earned Health 3 more_lives/refill_health"},
         false},
        {"closed early: the buttons come back", StandInAdOutcome::closed_early, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGold(0);
        ads->SetOutcome(c.outcome);
        grantSucceeds = c.grantSucceeds;
        OpenMoreLives();
        // The shows add up over the cases: the third starts at 2 and must end at 3. The count is
        // therefore compared with the one before the press.
        const size_t shows = ads->Shows().size();
        Click("MoreLivesPopup/RewardedRefillButton");
        // The gold button is hidden at 0 gold but is locked along with the others.
        for (const char* button : {"RewardedRefillButton", "RefillButton", "CloseButton"})
            EXPECT_FALSE(Interactable(std::string("MoreLivesPopup/") + button)) << button;
        // Pressed again while the ad plays, however it is reached.
        MoreLives().RefillForAd();
        // Raises the click event itself, which tests the popup's own lock and not just the
        // disabled button.
        Button("MoreLivesPopup/CloseButton").OnClick().Invoke();
        EXPECT_TRUE(IsOpen("MoreLivesPopup"));
        StepSeconds(1.0f);
        ASSERT_EQ(ads->Shows().size(), shows + 1);
        EXPECT_EQ(ads->Shows().back().Origin, SDKBinding::Ads::RewardedAdOrigin::more_lives);
        EXPECT_EQ(ads->Shows().back().ScreenId, ScreenId::MoreLivesPopup);
        EXPECT_EQ(TakeSent(), c.sent);
        EXPECT_EQ(IsOpen("MoreLivesPopup"), c.open);
        if (c.open) {
            EXPECT_TRUE(Interactable("MoreLivesPopup/RewardedRefillButton"));
            Click("MoreLivesPopup/CloseButton");
            EXPECT_FALSE(IsOpen("MoreLivesPopup"));
        }
    }
}

TEST_F(LivesPopupsTest, TheRetryConfirmationWarnsOfTheLifeOnlyWhileLivesAreInUse) {
    for (const bool livesActive : {true, false}) {
        SCOPED_TRACE(livesActive);
        // Set before opening, because the popup reads the flag as it opens.
        PlayerHealthRemoteConfigs::IsPlayerHealthActive = livesActive;
        Open("ConfirmationPopup");
        EXPECT_EQ(Shown("ConfirmationPopup/LostHealth"), livesActive);
        Click("ConfirmationPopup/CloseButton");
        EXPECT_FALSE(IsOpen("ConfirmationPopup"));
    }
}

TEST_F(LivesPopupsTest, TwoRetryPressesStartOneRetryAfterTheInterstitial) {
    Open("ConfirmationPopup");
    Click("ConfirmationPopup/RetryButton");
    Confirmation().Retry();
    Button("ConfirmationPopup/CloseButton").OnClick().Invoke();
    EXPECT_FALSE(Interactable("ConfirmationPopup/RetryButton"));
    EXPECT_FALSE(Interactable("ConfirmationPopup/CloseButton"));
    EXPECT_TRUE(IsOpen("ConfirmationPopup")) << "nothing leaves before the interstitial is over";
    // One request although Retry ran twice.
    EXPECT_EQ(TakeSent(), Strings{"interstitial finish_fail_retry ConfirmationPopup"});

    ASSERT_EQ(interstitials.size(), 1u);
    interstitials[0].OnComplete();
    // The completion is delivered twice on purpose; the popup must ignore the second, so a single
    // start is expected below.
    interstitials[0].OnComplete();
    StepFrames(3);
    EXPECT_EQ(TakeSent(), Strings{"start start_gameplay_window Retry Default"});
    EXPECT_FALSE(IsOpen("ConfirmationPopup"));

    // Opened again, it takes a retry once more.
    Open("ConfirmationPopup");
    // The finished retry left the popup locked, and opening it has to lift that.
    EXPECT_TRUE(Interactable("ConfirmationPopup/RetryButton"));
}

TEST_F(LivesPopupsTest, TheNoLivesPopupOnlyCloses) {
    Open("PlayerNoHealthPopup");
    Click("PlayerNoHealthPopup/CloseButton");
    EXPECT_FALSE(IsOpen("PlayerNoHealthPopup"));
    EXPECT_TRUE(TakeSent().empty());
}

// The refill's price is remote: the popup shows it once the remote values are final.
class MoreLivesPriceTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Boot();
        Step();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Remote()
        // without a check.
        ASSERT_NE(Remote(), nullptr);
        Vantor::UIFramework::UIFrameTemplate::Register();
        SharedPopupTemplates::Register();
        // Differs from the 300 seen in the other tests, so a displayed 450 must come from this
        // value.
        PlayerHealthRemoteConfigs::PlayerHealthRefillCost = 450;
    }
    static Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigManager* Remote() {
        return Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig();
    }
    // The frame creates its popups at once.
    static void CreatePopups() {
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister.emplace_back("MoreLivesPopup");
        // ASSERT_NE needs a function that returns void, and on failure it leaves this helper, not
        // the calling test.
        ASSERT_NE(Vantor::UIFramework::UISettings(values).CreateUIInstance(true), nullptr);
    }
    static std::string Price() { return Text("MoreLivesPopup/RefillButton/CostText"); }
};

TEST_F(MoreLivesPriceTest, APopupMadeBeforeTheRemoteValuesAreFinalShowsThePriceOnceTheyAre) {
    CreatePopups();
    // The cost is already 450 here, so the empty text proves that the popup waits for the
    // completion and does not show the value early.
    EXPECT_EQ(Price(), "");
    Remote()->SetLoadingCompleted();
    EXPECT_EQ(Price(), "450");
}

TEST_F(MoreLivesPriceTest, APopupMadeAfterTheRemoteValuesAreFinalShowsThePriceAtOnce) {
    // As after an in-place reload, which keeps the SDK: its completion does not come again.
    Remote()->SetLoadingCompleted();
    // The completion came before the popup existed, so the popup has to find it already done.
    CreatePopups();
    EXPECT_EQ(Price(), "450");
}

}  // namespace
}  // namespace UI::Popups::Shared
