/*
 * Drives the popup through the level-fail test scene: a test opens the window by name, clicks
 * buttons by path, and compares what the popup asked for with the text lines the scene collects in
 * sent. Ads, interstitials and the store do not answer by themselves; their callbacks wait in
 * rewardeds, interstitials and storeActions until a test calls them, which lets it answer late,
 * twice or not at all. Time passes only through StepFrame and StepSeconds, so a test must step
 * past an animation before it checks the result. Prices, counts and feature switches live in
 * static save and config data, which a test sets before the popup reads them.
 */
#include "screens/popups/levelend/FinishFailPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/containers/InsertionOrderedMap.h"
#include "core/data/gameplay/ObjectType.h"
#include "core/items/GoldItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "features/winstreak/WinStreakEventSaveData.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingRemoteData.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/MapSignals.h"
#include "screens/popups/levelend/BannerOfferUIController.h"
#include "screens/popups/levelend/FinishFailCoinPlayOnSubPanel.h"
#include "screens/popups/levelend/FinishFailHomeRetrySubPanel.h"
#include "screens/popups/levelend/LevelFailDump.h"
#include "screens/popups/levelend/LevelFailRequests.h"
#include "screens/popups/levelend/LevelFailTestScene.h"
#include "screens/popups/levelend/LostResourcesFrame.h"

namespace UI::Popups::LevelFail {
namespace {

using GameSystem::KeepPlaying::KeepPlayingSaveData;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::SaveSystem::GlobalSaveData;
using GameSystem::WinStreakEvent::WinStreakEventSaveData;
using GameSystem::WinStreakEvent::WinStreakEventState;
using Strings = std::vector<std::string>;
using Vantor::Utils::Signals;

constexpr const char* kPopup = "FinishFailPopup";
// The paths are the object names from the template, so renaming an object there breaks them. The
// look-up also takes the tail of a path, such as "CatTarget/AmountText".
constexpr const char* kContinue = "FinishFailPopup/CoinPlayOnPanel/ContinueButton";
constexpr const char* kRewarded = "FinishFailPopup/CoinPlayOnPanel/RewardedContinueButton";
constexpr const char* kLetMeFail = "FinishFailPopup/CoinPlayOnPanel/LetMeFailButton";
constexpr const char* kHome = "FinishFailPopup/HomeRetryPanel/HomeButton";
constexpr const char* kRetry = "FinishFailPopup/HomeRetryPanel/RetryButton";

// Holds the popup and its keep-playing panel as plain pointers. They are fetched once, before the
// first Open, and used across several openings, so the scene must keep the same window object
// alive when it closes.
class FinishFailPopupTest : public Testing::LevelFailTestScene {
protected:
    void SetUp() override {
        LevelFailTestScene::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        popup = dynamic_cast<FinishFailPopup*>(frame->GetWindow(kPopup));
        ASSERT_NE(popup, nullptr);
        panel = popup->coinPlayOnSubPanelSubPanel.Get();
        ASSERT_NE(panel, nullptr);
        LevelFailDump::Register();
    }

    // Expects the path to lead to an object with a TextLabel; it is meant for texts that the
    // template is known to create.
    static std::string Text(const std::string& path) {
        return Engine::UI::UiDriver::Find(path).object->GetComponent<Engine::UI::TextLabel>()->Text();
    }
    // The lines of `sent` that start with one of the prefixes, in order.
    Strings Sent(std::initializer_list<const char*> prefixes) const {
        Strings lines;
        // rfind from position 0 can match only at the start of the line. A line that fits two
        // prefixes would be listed twice, so the prefixes of one call should not overlap.
        for (const std::string& line : sent)
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
    // A map with three cats and two dogs, `found` cats found.
    static void StartMap(int found) {
        auto counts = std::make_shared<::Common::InsertionOrderedMap<ObjectType, int32_t>>();
        counts->insert_or_assign(ObjectType::Cat, 3);
        counts->insert_or_assign(ObjectType::Dog, 2);
        // The map goes out before the found counts, since those counts belong to it. This signal
        // also makes the warnings start afresh, which the tests with several maps rely on.
        Signals::Get<GameSystem::Gameplay::MapInitialized>().Dispatch(counts);
        Signals::Get<GameSystem::Gameplay::TargetCountUpdated>().Dispatch(ObjectType::Cat, found);
        Signals::Get<GameSystem::Gameplay::TargetCountUpdated>().Dispatch(ObjectType::Dog, 0);
    }
    void LetMeFail() {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(Click(kLetMeFail));
        // Past the warning's slides and fades.
        StepSeconds(1.0f);
    }

    FinishFailPopup* popup = nullptr;
    FinishFailCoinPlayOnSubPanel* panel = nullptr;
};

// The tiers by default, the last repeated; each coin continue spends its tier and moves to the next,
// while a pack continue keeps the tier.
TEST_F(FinishFailPopupTest, ContinuePricesFollowTheTiersAndAPackContinueKeepsTheTier) {
    // The six continues below cost 5450 together, so the gold never runs short and the store stays
    // out of this test.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(100000);
    for (const int price : {250, 500, 800, 1100, 1400, 1400}) {
        SCOPED_TRACE(price);
        Open(kPopup);
        EXPECT_EQ(Text(std::string(kContinue) + "/CostText"), std::to_string(price));
        // Drops whatever the opening sent, so that the next check sees only the lines caused by
        // the click.
        sent.clear();
        ASSERT_TRUE(Click(kContinue));
        EXPECT_EQ(Sent({"spend", "start"}), (Strings{"spend Gold " + std::to_string(price) + " keep_playing",
                                                     "start continue_with_currency Continue"}));
        StepSeconds(1.0f);
        EXPECT_EQ(CurrentWindow(), "") << "the popup closed itself";
    }

    // The count picks the tier: 0 gives 250 and 1 gives 500. If the pack continue below raised it
    // to 2, the last check would read 800.
    KeepPlayingSaveData::KeepPlayingCount = 1;
    Open(kPopup);
    sent.clear();
    // Called directly on the strip, as after a bought pack; no spend line may appear, because the
    // pack and not gold pays for the continue.
    popup->bannerOfferUIController->RequestKeepPlaying();
    EXPECT_EQ(Sent({"spend", "start"}), Strings{"start continue_with_iap Continue"});
    StepSeconds(1.0f);
    EXPECT_EQ(CurrentWindow(), "");
    Open(kPopup);
    EXPECT_EQ(Text(std::string(kContinue) + "/CostText"), "500") << "still the second tier";
}

TEST_F(FinishFailPopupTest, TheRewardedContinueIsOfferedWithinTheDaysAllowanceBeforeTheLevelsFirstContinue) {
    struct Case {
        const char* situation;
        std::function<void()> before;
        bool shown;
    };
    // The rows build on one another. The second sets a continue, Retry in the third has to bring
    // the count back to 0, and the fourth uses up the allowance while the count is still 0, so
    // there only the allowance can hide the button.
    const Case cases[] = {
        {"first pre-fail of the day", [] {}, true},
        {"after a continue", [] { KeepPlayingSaveData::KeepPlayingCount = 1; }, false},
        {"after a retry", [] { LevelFailRequests::Retry(); }, true},
        {"allowance used today", [] { GlobalSaveData::DecreaseCoinEcoPlayOnDailyRvLimit(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        c.before();
        Open(kPopup);
        EXPECT_EQ(Shown(kRewarded), c.shown);
        // The count is only ever 0 or 1 here, so the expected price is 250 or 500.
        EXPECT_NE(Engine::UI::UiDump::Dump().find(
                      std::string("FinishFailPopup(Offer, price ") +
                      (KeepPlayingSaveData::KeepPlayingCount.Get() == 0 ? "250" : "500") + ", rewarded " +
                      (c.shown ? "shown" : "hidden") + ")"),
                  std::string::npos);
        CloseAll();
    }
}

// The button is locked at the press with every other way; an unwatched ad gives them back, a watched
// one continues once and uses the day's allowance.
TEST_F(FinishFailPopupTest, TheRewardedContinueLocksTheOtherWaysUntilItsAnswer) {
    // Enough gold for the coin continue, so that only the lock can stop it, not a lack of money.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(100000);
    Open(kPopup);
    sent.clear();
    ASSERT_TRUE(Click(kRewarded));
    EXPECT_EQ(sent, Strings{"rewarded finish_fail_continue FinishFailPopup"});
    for (const char* button : {kRewarded, kContinue, kLetMeFail}) {
        EXPECT_FALSE(Interactable(button)) << button;
        // Click tells whether the button was there to press, not whether it acted; the unchanged
        // size of sent below shows that nothing happened.
        EXPECT_TRUE(Click(button)) << "still on screen";
    }
    // The handlers are called past the buttons, so they must refuse by themselves and not rely on
    // the buttons being locked.
    panel->OnCoinContinueButtonClicked();
    panel->OnLetMeFailButtonClicked();
    EXPECT_EQ(sent.size(), 1u) << "nothing else while the ad is awaited";

    // The answer for an unwatched ad: no continue, no request, and the popup stays open with its
    // buttons usable again.
    rewardeds.back().Callback(false);
    StepFrame();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(CurrentWindow(), kPopup);
    for (const char* button : {kRewarded, kContinue, kLetMeFail}) EXPECT_TRUE(Interactable(button)) << button;

    ASSERT_TRUE(Click(kRewarded));
    ASSERT_EQ(rewardeds.size(), 2u);
    // The second ad answers twice and the first one answers again. Just one of these three may
    // continue the level, which the single start line proves.
    rewardeds.back().Callback(true);
    rewardeds.back().Callback(true);
    rewardeds.front().Callback(true);
    EXPECT_EQ(Sent({"start", "spend"}), Strings{"start continue_with_ad Continue"});
    EXPECT_EQ(GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit(), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(CurrentWindow(), "");
}

// A pack bought while the ad is awaited continues the level; the ad's late answer continues nothing.
TEST_F(FinishFailPopupTest, AnAdsAnswerAfterAPackContinueIsDropped) {
    Open(kPopup);
    ASSERT_TRUE(Click(kRewarded));
    // The pack continue ends the offer while the ad is still pending. No time is stepped before
    // the ad answers, so the answer arrives right after the end of the offer.
    popup->bannerOfferUIController->RequestKeepPlaying();
    rewardeds.back().Callback(true);
    EXPECT_EQ(Sent({"start"}), Strings{"start continue_with_iap Continue"});
    // The allowance is 1 at the start and must stay 1, because the dropped ad gave the player
    // nothing.
    EXPECT_EQ(GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit(), 1);
}

TEST_F(FinishFailPopupTest,
       ShortOfGoldTheCoinContinueOpensTheStoreWhosePurchaseContinuesOnlyWhenItCoversThePrice) {
    // One gold short of the first price of 250, the closest amount that still has to open the
    // store.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(249);
    Open(kPopup);
    ASSERT_TRUE(Click(kContinue));
    EXPECT_EQ(sent, Strings{"store FinishFailPopup"});
    // Runs the action that the popup left with the store. It compares gold and price again, and at
    // 249 it must end quietly instead of opening the store once more.
    storeActions.back()();
    EXPECT_EQ(sent, Strings{"store FinishFailPopup"}) << "still too little: nothing, and no second store";
    EXPECT_EQ(CurrentWindow(), kPopup);

    ASSERT_TRUE(Click(kContinue));
    // Exactly the price: a balance equal to the cost is enough, so the action now spends the 250
    // and continues.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(250);
    storeActions.back()();
    EXPECT_EQ(Sent({"spend", "start"}),
              (Strings{"spend Gold 250 keep_playing", "start continue_with_currency Continue"}));
    // The action from the first store visit comes late. The spend and start lines must stay at
    // two, one of each.
    storeActions.front()();
    EXPECT_EQ(Sent({"spend", "start"}).size(), 2u) << "the offer has ended";
}

// Let-me-fail warns about a running win streak (once per map) and about the targets found (again only
// after a further find) before it lets the level go; the win-streak stand-in never runs.
TEST_F(FinishFailPopupTest, LetMeFailWarnsBeforeItGivesTheLevelUp) {
    ASSERT_NE(WinStreakEventSaveData::state.Get(), WinStreakEventState::OnGoing) << "the stand-in's state";
    struct Case {
        const char* situation;
        bool winStreakRunning;
        int catsFound;
        std::vector<FinishFailStep> steps;
    };
    // Each row lists the step expected after each press. With both reasons present the win-streak
    // warning comes first, then the one about progress, and only the third press gives up.
    const Case cases[] = {
        {"found nothing", false, 0, {FinishFailStep::GivenUp}},
        {"found a target", false, 1, {FinishFailStep::ProgressLostWarning, FinishFailStep::GivenUp}},
        {"win streak running", true, 0, {FinishFailStep::WinStreakWarning, FinishFailStep::GivenUp}},
        {"both",
         true,
         1,
         {FinishFailStep::WinStreakWarning, FinishFailStep::ProgressLostWarning, FinishFailStep::GivenUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Written in every round, because the state is static and would otherwise carry over from
        // the row before.
        WinStreakEventSaveData::state =
            c.winStreakRunning ? WinStreakEventState::OnGoing : WinStreakEventState::NotAvailable;
        WinStreakEventSaveData::currentIndex = 3;
        WinStreakEventSaveData::TotalStageCount = 7;
        // A new map per row clears what was already warned about. Without it the last row would
        // get no win-streak warning, as the row before has shown it.
        StartMap(c.catsFound);
        Open(kPopup);
        sent.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            LetMeFail();
            EXPECT_EQ(panel->Step(), c.steps[i]) << "press " << i + 1;
            const bool last = i + 1 == c.steps.size();
            // sent is cleared once before the presses, so it must still be empty after every
            // warning and hold the one line after the last press.
            EXPECT_EQ(sent, last ? Strings{"wrap-up"} : Strings{})
                << "the level is let go at the last press only";
            if (c.steps[i] == FinishFailStep::WinStreakWarning) {
                EXPECT_TRUE(Shown("CoinPlayOnPanel/ContentLayout/WinStreakPanel"));
                EXPECT_EQ(Text("WinStreakPanel/StageText"), "3/7");
            }
            if (c.steps[i] == FinishFailStep::ProgressLostWarning) {
                EXPECT_TRUE(Shown("CoinPlayOnPanel/ContentLayout/ConfirmationPanel"));
                EXPECT_FALSE(Shown("CoinPlayOnPanel/ContentLayout/WinStreakPanel"));
                // One of three cats is found. The dog marker shows as well, though none is found,
                // because the map has dogs; it has no frogs, so that marker stays hidden.
                EXPECT_EQ(Text("CatTarget/AmountText"), "1/3");
                EXPECT_TRUE(Shown("DogTarget"));
                EXPECT_FALSE(Shown("FrogTarget"));
            }
        }
        EXPECT_TRUE(Shown(kHome));
        for (const char* button : {kHome, kRetry}) EXPECT_TRUE(Interactable(button)) << button;
        for (const char* button : {kContinue, kRewarded})
            EXPECT_FALSE(Interactable(button)) << "the level was let go";
        // No continue was bought, so the price is still that of the first tier. The text stops
        // before the rest of the summary, which this check leaves open.
        EXPECT_NE(Engine::UI::UiDump::Dump().find("FinishFailPopup(GivenUp, price 250"), std::string::npos);
        CloseAll();
    }
}

TEST_F(FinishFailPopupTest, TheWarningsFlagsBelongToTheMapAndSurviveAContinue) {
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(100000);
    WinStreakEventSaveData::state = WinStreakEventState::OnGoing;
    StartMap(1);
    Open(kPopup);
    LetMeFail();
    // The first press brings the win-streak warning and the second the progress warning, so both
    // have been shown for this map before the continue.
    LetMeFail();
    ASSERT_EQ(panel->Step(), FinishFailStep::ProgressLostWarning);
    ASSERT_TRUE(Click(kContinue));
    StepSeconds(1.0f);

    Open(kPopup);
    EXPECT_FALSE(Shown("CoinPlayOnPanel/ContentLayout/ConfirmationPanel")) << "the offer shows again";
    EXPECT_TRUE(Shown("CoinPlayOnPanel/ContentLayout/ItemsToGain"));
    // Two cats instead of the one already warned about. This rise is what allows the progress
    // warning again on the same map.
    Signals::Get<GameSystem::Gameplay::TargetCountUpdated>().Dispatch(ObjectType::Cat, 2);
    LetMeFail();
    EXPECT_EQ(panel->Step(), FinishFailStep::ProgressLostWarning)
        << "no second win-streak warning; a further find";
    ASSERT_TRUE(Click(kContinue));
    StepSeconds(1.0f);

    // Nothing is found on the new map, so the progress warning cannot come and the win-streak
    // warning must be the one that shows.
    StartMap(0);
    Open(kPopup);
    LetMeFail();
    EXPECT_EQ(panel->Step(), FinishFailStep::WinStreakWarning) << "a new map warns again";
}

// The first way out locks both until the panel shows again: two retries take one life.
TEST_F(FinishFailPopupTest, HomeOrRetryActsOnceAfterItsInterstitial) {
    struct Case {
        const char* first;
        const char* origin;
        const char* request;
    };
    const Case cases[] = {
        {kRetry, "interstitial finish_fail_retry", "start start Retry"},
        {kHome, "interstitial finish_fail_to_home", "home fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Open(kPopup);
        // No map was started and no streak runs, so a single press skips the warnings and brings
        // up the home/retry panel.
        LetMeFail();
        sent.clear();
        interstitials.clear();
        ASSERT_TRUE(Click(c.first));
        // Both buttons are tried after the first click, the clicked one included, and then both
        // handlers directly; none of it may add a line or a second interstitial.
        for (const char* other : {kRetry, kHome}) {
            EXPECT_FALSE(Interactable(other));
            ASSERT_TRUE(Click(other));
        }
        popup->homeRetrySubPanel->OnRetryButtonClicked();
        popup->homeRetrySubPanel->OnHomeButtonClicked();
        EXPECT_EQ(sent, Strings{c.origin});
        EXPECT_EQ(CurrentWindow(), kPopup) << "the way out waits for the interstitial";
        ASSERT_EQ(interstitials.size(), 1u);
        interstitials[0].OnComplete();
        // A repeated completion must not send the request again: a second retry would start the
        // level twice.
        interstitials[0].OnComplete();
        EXPECT_EQ(sent, (Strings{c.origin, c.request}));
        StepSeconds(1.0f);
        EXPECT_EQ(CurrentWindow(), "");
    }
}

TEST_F(FinishFailPopupTest, TheOfferStripShowsUntilTheGiveUpAndTheBodyTakesItsPlaceWithoutABanner) {
    Open(kPopup);
    BannerOfferUIController& strip = *popup->bannerOfferUIController;
    EXPECT_EQ(strip.ActiveOffers().size(), 2u);
    EXPECT_EQ(strip.canvasGroup->Alpha(), 1.0f);
    Engine::UI::UiRect& body = *popup->panelTransform;
    // Read before the banner changes, so the test compares with the popup's own starting place
    // instead of repeating the template's number.
    const Engine::Vector2 withBanner = body.AnchoredPosition();
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(false);
    // Only y changes, to the default of noBannerPanelYPosition; x has to stay as it was.
    EXPECT_EQ(body.AnchoredPosition(), (Engine::Vector2{withBanner.x, 125.0f}));
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(true);
    EXPECT_EQ(body.AnchoredPosition(), withBanner);
    EXPECT_FALSE(Engine::UI::UiDriver::Find("FinishFailPopup/CloseButton")) << "no close control";

    LetMeFail();
    EXPECT_EQ(strip.canvasGroup->Alpha(), 0.0f) << "the offer is withdrawn once the level is let go";
}

// What a continue gives: each resource only when its feature is on and it gives something; the shown
// ones fill the inner row with two, then the outer row.
TEST_F(FinishFailPopupTest, TheLostResourcesFrameShowsWhatAContinueGivesInItsRows) {
    using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
    using GameSystem::RevovaZevuvi::HintSystem::HintRemoteConfig;
    using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
    struct Case {
        const char* situation;
        bool live, timed, hints;
        int mistakesLeft;
        GameSystem::KeepPlaying::KeepPlayingRemoteData tier;
        Strings shown;  // "Container Row Text"
    };
    // The tier lists price, seconds and hints. The live amount is what is missing to five: 2 left
    // gives +3, while 5 left gives nothing and hides the container. Hidden containers take no
    // place, so with mistakes off the hint moves up beside the time.
    const Case cases[] = {
        {"all three",
         true,
         true,
         true,
         2,
         {800, 60, 1},
         {"LiveContainer InnerLayout +3", "TimeContainer InnerLayout +60s", "HintContainer OuterLayout +1"}},
        {"no mistakes lost, no hint", true, true, true, 5, {250, 60, 0}, {"TimeContainer InnerLayout +60s"}},
        {"mistakes off",
         false,
         true,
         true,
         2,
         {1400, 120, 1},
         {"TimeContainer InnerLayout +120s", "HintContainer InnerLayout +1"}},
        {"none", true, false, false, 5, {1400, 120, 1}, {}},
    };
    LostResourcesFrame& frameView = *panel->resourcesSubPanel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        RevovaZevuviRemoteConfig::LiveGameplayActive = c.live;
        RevovaZevuviRemoteConfig::TimedGameplayActive = c.timed;
        HintRemoteConfig::HintAvailable = c.hints;
        RevovaZevuviSaveData::CurrentMistakeCount = c.mistakesLeft;
        // The frame is filled directly, without opening the popup. The switches and the mistake
        // count are set before this call because it reads them.
        frameView.SetFrame(c.tier);
        Strings shown;
        // The containers are visited in a fixed order, which is also the order of the expected
        // lines. ActiveSelf looks at a container's own switch, so the closed popup around it does
        // not matter.
        for (const auto& [container, text] : {std::pair{frameView.liveContainerGo, frameView.liveAmountText},
                                              std::pair{frameView.timeContainerGo, frameView.timeAmountText},
                                              std::pair{frameView.hintContainerGo, frameView.hintAmountText}})
            if (container->ActiveSelf())
                shown.push_back(container->Name() + " " +
                                container->GetTransform()->Parent()->GetGameObject()->Name() + " " +
                                text->Text());
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace UI::Popups::LevelFail
