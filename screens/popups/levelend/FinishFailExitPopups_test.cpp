/*
 * Drives both popups through the shared test scene: a popup is opened by name, its buttons are
 * clicked by path, and the requests that follow are read back as strings from the scene's sent
 * list. Ads and grants do not finish by themselves; the scene keeps their callbacks in
 * interstitials, rewardeds and grants, and a test calls them by hand. That lets a test look at the
 * state while an ad is pending, and answer the same ad twice to show that the second answer
 * changes nothing. Since sent keeps its order, comparing it also checks the order of the requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/GoldItem.h"
#include "core/items/PlayerHealth.h"
#include "core/save/GlobalSaveData.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/levelend/FinishFailOutOfLivesPopup.h"
#include "screens/popups/levelend/LevelFailDump.h"
#include "screens/popups/levelend/LevelFailTestScene.h"

namespace UI::Popups::LevelFail {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Strings = std::vector<std::string>;

// Paths start with the popup's root name, which is its template name, followed by the child's
// name.
constexpr const char* kOutOfLives = "FinishFailOutOfLivesPopup";
constexpr const char* kRefill = "FinishFailOutOfLivesPopup/RefillButton";
constexpr const char* kRewardedRefill = "FinishFailOutOfLivesPopup/RewardedRefillButton";
constexpr const char* kOutOfLivesClose = "FinishFailOutOfLivesPopup/CloseButton";

using FinishFailExitPopupsTest = Testing::LevelFailTestScene;

// The refill for gold is offered exactly when the gold covers its price; else the ad refill.
TEST_F(FinishFailExitPopupsTest, TheOutOfLivesPopupOffersTheGoldRefillOnlyWhenTheGoldCoversIt) {
    // Registered first, since the loop below looks for the popup's own entry in the dump.
    LevelFailDump::Register();
    // Read before the test opens anything: the price is written when the popup wakes, not when it
    // opens.
    EXPECT_EQ(Engine::UI::UiDriver::Find("RefillButton/CoinAmount")
                  .object->GetComponent<Engine::UI::TextLabel>()
                  ->Text(),
              "500")
        << "loading had completed when the popup was made: the price is there at once";
    struct Case {
        int gold;
        const char* shown;
        const char* hidden;
    };
    // The two sides of the boundary: 500 gold equals the price and covers it, 499 is one short.
    for (const Case& c : {Case{500, kRefill, kRewardedRefill}, Case{499, kRewardedRefill, kRefill}}) {
        SCOPED_TRACE(c.gold);
        // The gold has to be set before Open, because the popup chooses its refill button while
        // opening.
        GlobalSaveData::Gold = GameSystem::Items::GoldItem(c.gold);
        Open(kOutOfLives);
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_FALSE(Shown(c.hidden));
        EXPECT_TRUE(Interactable(c.shown));
        EXPECT_NE(
            Engine::UI::UiDump::Dump().find(std::string("FinishFailOutOfLivesPopup(price 500, ") +
                                            (c.gold == 500 ? "RefillButton)" : "RewardedRefillButton)")),
            std::string::npos);
        CloseAll();
    }
}

// Two of five lives: the refill grants the three missing, pays, and retries after the interstitial,
// once for every press of any way out.
TEST_F(FinishFailExitPopupsTest, TheGoldRefillGrantsTheMissingLivesAndRetriesOnceAfterTheInterstitial) {
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(500);
    GlobalSaveData::Health = GameSystem::Items::PlayerHealth(2);
    Open(kOutOfLives);
    // Drops whatever the opening itself recorded, so that the list starts with the press.
    sent.clear();
    ASSERT_TRUE(Click(kRefill));
    // Two lives of five leave 3 to grant. The gold is spent and the lives granted before the
    // interstitial is requested, and the retry is not in the list yet.
    EXPECT_EQ(sent, (Strings{"spend Gold 500 refill_health", "grant Health 3 refill_health",
                             "interstitial finish_fail_retry"}));
    ASSERT_EQ(grants.size(), 1u);
    // The grant's answer adds the fourth entry, which is the count expected after the presses
    // below.
    grants[0](true);
    EXPECT_EQ(sent.back(), "given Health 3 refill_health");
    for (const char* button : {kRefill, kOutOfLivesClose}) {
        EXPECT_FALSE(Interactable(button)) << button;
        // Click returns true for a locked button too, so the unchanged count after the loop is
        // what proves that the press did nothing.
        ASSERT_TRUE(Click(button));
    }
    EXPECT_EQ(sent.size(), 4u) << "refill and home never both act";
    // Completed twice on purpose: four entries become five, not six, so the retry starts once.
    interstitials.back().OnComplete();
    interstitials.back().OnComplete();
    EXPECT_EQ(sent.back(), "start start Retry");
    EXPECT_EQ(sent.size(), 5u);
}

TEST_F(FinishFailExitPopupsTest, TheAdRefillRetriesAtOnceWhenWatchedAndGivesTheWaysBackWhenNot) {
    // With no lives left, the watched ad has to grant all 5.
    GlobalSaveData::Health = GameSystem::Items::PlayerHealth(0);
    Open(kOutOfLives);
    sent.clear();
    ASSERT_TRUE(Click(kRewardedRefill));
    EXPECT_EQ(sent, Strings{"rewarded finish_fail_retry FinishFailOutOfLivesPopup"});
    for (const char* button : {kRewardedRefill, kOutOfLivesClose}) {
        EXPECT_FALSE(Interactable(button)) << button;
        ASSERT_TRUE(Click(button));
    }
    EXPECT_EQ(sent.size(), 1u) << "home waits for the pending ad";

    // An unwatched ad unlocks the ways out and sends nothing, so the count stays at 1 and the next
    // press can request a second ad.
    rewardeds.back().Callback(false);
    for (const char* button : {kRewardedRefill, kOutOfLivesClose})
        EXPECT_TRUE(Interactable(button)) << button;
    EXPECT_EQ(sent.size(), 1u);
    ASSERT_TRUE(Click(kRewardedRefill));
    // The first answer makes its request number stale, so the second is dropped: one grant and one
    // start follow the two ad requests.
    rewardeds.back().Callback(true);
    rewardeds.back().Callback(true);
    EXPECT_EQ(sent, (Strings{"rewarded finish_fail_retry FinishFailOutOfLivesPopup",
                             "rewarded finish_fail_retry FinishFailOutOfLivesPopup",
                             "grant Health 5 refill_health", "start start Retry"}))
        << "no interstitial after an ad";
}

// Every way out of both popups: the first press takes one interstitial, the others take nothing, and
// the way acts once in the completion; opened again, the popup takes a press once more.
TEST_F(FinishFailExitPopupsTest, EveryWayOutActsOnceAfterItsInterstitial) {
    // One way out: first is the button pressed, others are the ones that must lock with it. The
    // first string of atCompletion is expected right after the press, the whole list after the ad
    // has completed.
    struct Case {
        const char* popup;
        const char* first;
        std::vector<const char*> others;
        Strings atCompletion;
    };
    const Case cases[] = {
        {"FinishFailRedirectPopup",
         "FinishFailRedirectPopup/RetryButton",
         {"FinishFailRedirectPopup/HomeButton", "FinishFailRedirectPopup/CloseButton"},
         {"interstitial finish_fail_retry", "start start Retry"}},
        {"FinishFailRedirectPopup",
         "FinishFailRedirectPopup/HomeButton",
         {"FinishFailRedirectPopup/RetryButton", "FinishFailRedirectPopup/CloseButton"},
         {"interstitial finish_fail_to_home", "home fail"}},
        {"FinishFailRedirectPopup",
         "FinishFailRedirectPopup/CloseButton",
         {"FinishFailRedirectPopup/RetryButton"},
         {"interstitial finish_fail_to_home", "home fail"}},
        {kOutOfLives, kOutOfLivesClose, {kRewardedRefill}, {"interstitial finish_fail_to_home", "home fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Open(c.popup);
        sent.clear();
        interstitials.clear();
        ASSERT_TRUE(Click(c.first));
        for (const char* other : c.others) {
            EXPECT_FALSE(Interactable(other)) << other;
            ASSERT_TRUE(Click(other));
        }
        // The chosen button is pressed a second time as well, since it must lock just like the
        // others.
        ASSERT_TRUE(Click(c.first));
        EXPECT_EQ(sent, Strings{c.atCompletion[0]});
        // The popup stays open under the interstitial; it closes in the completion.
        EXPECT_EQ(CurrentWindow(), c.popup);
        ASSERT_EQ(interstitials.size(), 1u);
        interstitials[0].OnComplete();
        interstitials[0].OnComplete();
        EXPECT_EQ(sent, c.atCompletion);
        // Gives the closing time to finish before the current window is read.
        StepSeconds(1.0f);
        EXPECT_EQ(CurrentWindow(), "") << "the popup closed";
        Open(c.popup);
        ASSERT_TRUE(Click(c.first));
        // The list was not cleared since the first round, so its two entries plus the new
        // interstitial make three.
        EXPECT_EQ(sent.size(), c.atCompletion.size() + 1) << "opened again, it takes a press";
        CloseAll();
    }
}

}  // namespace
}  // namespace UI::Popups::LevelFail
