/*
 * Drives the gold and health controllers through the same signals the economy sends and checks
 * what their counters show. The fixture records queued rewards instead of playing them, so each
 * test chooses when a reward's show callback runs. It also records the completion reports, whose
 * number and order matter as much as the final text. Sending a grant doesn't change the save, so
 * tests set the resulting balance themselves beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "economy/currency/CurrencyHudRewardControllerBase.h"
#include "economy/currency/CurrencyHudTestFixture.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/ui/TextLabel.h"
#include "ui/widgets/TimerText.h"

namespace UI::RewardControllers {
namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using Vantor::Utils::Signals;

class CurrencyControllersTest : public Currency::Testing::CurrencyHudTest {
protected:
    void SetUp() override {
        CurrencyHudTest::SetUp();
        // Keeps the callback without running it, which lets a test change the scene between the
        // grant and its showing.
        Signals::Get<::UI::Common::EnqueueReward>().AddListener([this](MenuRewardsControllerBase* controller,
                                                                       std::shared_ptr<DiffInfo>,
                                                                       std::function<void()> show) {
            queued.push_back({controller, std::move(show)});
        });
        // One entry per report, so a double completion would show up as an extra element.
        Signals::Get<::UI::Common::MenuRewardAnimationCompleted>().AddListener(
            [this](MenuRewardsControllerBase* controller) { completed.push_back(controller); });
        StepFrame();
    }

    // A grant as the economy announces it once applied.
    static void Grant(ConsumableItemType type, int amount, CountType count = CountType::Amount,
                      bool preventAnimation = false) {
        // The default position is used, and both signals below carry the same meta and diff, the
        // general announcement first.
        auto meta =
            std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(type, amount, count),
                                               RewardSignalMeta::DefaultPosition, preventAnimation);
        auto diff = std::make_shared<DiffInfo>(GameSystem::Enum::DiffReason::none,
                                               GameSystem::Enum::DiffReasonAction::none);
        Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
    }
    // Takes the balance after the change, because the controllers work out the earlier amount from
    // the saved one.
    static void SaveGold(int64_t amount) {
        GameSystem::SaveSystem::GlobalSaveData::Gold = GameSystem::Items::GoldItem(amount);
    }
    // Counts the items held by the running animations of both counters, so a test can also show
    // that nothing flies at all.
    int FlyingItems() const {
        int items = 0;
        for (const auto* counter : {static_cast<const Currency::CollectibleHudBase*>(gold),
                                    static_cast<const Currency::CollectibleHudBase*>(health)})
            for (const auto& [id, info] : counter->RunningAnimations())
                items += static_cast<int>(info->ItemDict().size());
        return items;
    }

    struct Queued {
        MenuRewardsControllerBase* controller;
        std::function<void()> show;
    };
    std::vector<Queued> queued;
    std::vector<MenuRewardsControllerBase*> completed;
};

TEST_F(CurrencyControllersTest, CoinsGrantedOnAShownCounterFlyInAsAtMostEightItemsAndEndOnTheSavedGold) {
    EXPECT_EQ(gold->totalAmountText->Text(), "100") << "the saved gold from the start";
    SaveGold(125);
    Grant(ConsumableItemType::Gold, 25);
    // A grant of another item, which both controllers must ignore: the queue stays at one entry.
    Grant(ConsumableItemType::Hint, 3);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].controller, goldController);
    EXPECT_EQ(goldController->Id(), "UI.RewardControllers.GoldCurrencyHudRewardController");

    queued[0].show();
    // Long enough for all eight items to have been launched, yet too short for the animation to
    // have completed.
    StepSeconds(0.35f);
    EXPECT_EQ(FlyingItems(), 8);
    EXPECT_TRUE(completed.empty());
    // The 25 coins carried by eight items must add up exactly: 100 + 25 = 125.
    StepSeconds(5.0f);
    EXPECT_EQ(gold->totalAmountText->Text(), "125");
    EXPECT_EQ(completed, std::vector<MenuRewardsControllerBase*>{goldController});
}

TEST_F(CurrencyControllersTest, CoinsForAHiddenCounterAreAddedAtOnce) {
    SaveGold(103);
    Grant(ConsumableItemType::Gold, 3);
    ASSERT_EQ(queued.size(), 1u);
    // Hidden only after the grant was queued, which shows that the choice between flying and
    // adding silently is made when the callback runs.
    panel->rect->GetGameObject()->SetActive(false);
    queued[0].show();
    StepSeconds(0.35f);
    // 100 shown from the start plus the 3 granted, with no flight to wait for.
    EXPECT_EQ(gold->CurrentAmount(), 103);
    EXPECT_EQ(completed, std::vector<MenuRewardsControllerBase*>{goldController});
}

// The counter jumps from 100 to the saved 140 without stepping a frame, and the empty queue shows
// that the reward manager isn't involved.
TEST_F(CurrencyControllersTest, AGrantWithoutItsFlyInOnlyResynchronisesTheCounter) {
    SaveGold(140);
    Grant(ConsumableItemType::Gold, 40, CountType::Amount, true);
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(gold->totalAmountText->Text(), "140");
}

// With 60 saved and 40 spent, the controller rebuilds 100 as the earlier amount and the counter
// runs down by 40. The completion comes from the counter's own event, so the animation has to end
// within the 0.6 s.
TEST_F(CurrencyControllersTest, ASpendCountsTheCounterDownAndCompletes) {
    SaveGold(60);
    auto meta = std::make_shared<RewardSignalMeta>(
        std::make_shared<ConsumableRewardData>(ConsumableItemType::Gold, 40));
    // A null diff will do here, since the handler for spends doesn't use it.
    Signals::Get<::Common::ConsumableConsumedGiven>().Dispatch(meta, nullptr);
    StepSeconds(0.6f);
    EXPECT_EQ(gold->totalAmountText->Text(), "60");
    EXPECT_EQ(completed, std::vector<MenuRewardsControllerBase*>{goldController});
}

TEST_F(CurrencyControllersTest, TwoUnlimitedLivesGrantsInOneGroupSetTheTimerInTheirOrder) {
    // The expiry already includes both grants, 30 + 60 minutes, as it would once both had been
    // applied.
    lives->expiry = kNow.AddMinutes(90);
    Grant(ConsumableItemType::Health, 30, CountType::Infinite);
    Grant(ConsumableItemType::Health, 60, CountType::Infinite);
    // Both grants are announced but not yet shown, so their minutes are still outstanding.
    EXPECT_EQ(healthController->AdditionAmount(), 90);
    ASSERT_EQ(queued.size(), 2u);

    queued[0].show();
    StepSeconds(0.35f);
    std::vector<Engine::DateTime> timers;
    // Notes the timer's end at each completion, because the final state alone would hide the step
    // at 30 minutes.
    health->OnAnimComplete.Add(
        [this, &timers](const std::string&) { timers.push_back(health->timerText->WaitUntil()); });
    queued[1].show();
    StepSeconds(0.35f);
    EXPECT_EQ(FlyingItems(), 2);
    StepSeconds(5.0f);
    // The first heart to land ran both handlers: the 30 minutes' (expiry less the 60 not yet shown), then
    // the 60 minutes' (the full expiry).
    ASSERT_FALSE(timers.empty());
    // 90 minutes less the 60 still waiting gives 30; once the second grant is shown nothing is
    // left to subtract, and the timer takes the full 90.
    EXPECT_EQ(timers.front(), kNow.AddMinutes(30));
    EXPECT_EQ(health->timerText->WaitUntil(), kNow.AddMinutes(90));
    EXPECT_EQ(healthController->AdditionAmount(), 0);
    // Each grant reports its own completion, even though they ran at the same time.
    EXPECT_EQ(completed, (std::vector<MenuRewardsControllerBase*>{healthController, healthController}));
}

// Lives given as a number don't fly: the counter takes the 4 from the lives status, and the
// completion must still arrive so that the queue can move on.
TEST_F(CurrencyControllersTest, FiniteLivesWithTheFlyInAllowedRefreshTheCounterAndReportAtOnce) {
    lives->health = 4;
    // Set together with the number, because the fake doesn't derive one from the other.
    lives->max = false;
    Grant(ConsumableItemType::Health, 1);
    ASSERT_EQ(queued.size(), 1u);
    queued[0].show();
    StepSeconds(0.35f);
    EXPECT_EQ(FlyingItems(), 0);
    EXPECT_EQ(health->amountText->Text(), "4");
    EXPECT_EQ(completed, std::vector<MenuRewardsControllerBase*>{healthController});
}

}  // namespace
}  // namespace UI::RewardControllers
