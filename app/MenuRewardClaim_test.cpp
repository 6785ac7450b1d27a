/*
 * Walks MenuRewardClaim through dispatched app state changes and frame steps, and checks which
 * signals it sends and when. The fixture listens to ConsumableEarned and RewardClaimed and adds a
 * line of text for either signal to one shared list, so the order of the lines is the order of
 * dispatch. The test compares that list with the expected lines after the first menu visit, after
 * a second one, and after a claim that was destroyed early.
 */
#include "app/MenuRewardClaim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/managers/AppState.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "features/signals/DailyTaskSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/loop/FrameLoop.h"
#include "engine/testing/EngineTest.h"
#include "features/progress/RevovaZevuviReward.h"

namespace Game {
namespace {

using GameSystem::Enum::ConsumableItemType;
using GameSystem::Managers::AppState;
using GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward;
using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;
using Vantor::Utils::Signals;

class MenuRewardClaimTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The third argument, the answer to the earn request, is left unnamed and uncalled: the
        // expected RewardClaimed line has to come without an acceptance from this listener.
        listeners_.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](const auto& meta, const auto& diff, const auto&) {
                const auto* reward =
                    dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(meta->RewardData().get());
                // A failed ASSERT leaves only this callback, before the null pointer is used; the
                // test itself runs on and then also misses the line.
                ASSERT_NE(reward, nullptr);
                sent_.push_back("earned " + Engine::ToString(reward->ItemType()) + " " +
                                std::to_string(reward->Amount()) + " " + Engine::ToString(diff->diffReasonAction));
            }));
        listeners_.push_back(Signals::Get<::Common::RewardClaimed>().Subscribe(
            [this](const RevovaZevuviReward& reward, Engine::Vector2) {
                sent_.push_back("claimed " + Engine::ToString(reward.Type) + " " + std::to_string(reward.Amount));
            }));
    }

    // Sends the change signal and stores nothing, so the caller has to pass a previous state that
    // follows on from its last call.
    static void EnterState(AppState previous, AppState next) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(previous, next);
    }

    std::vector<std::string> sent_;
    // Declared after sent_, so these handles are destroyed first, while the list the callbacks
    // write to still exists.
    std::vector<Engine::Subscription> listeners_;
};

// The reward is granted before the popup's signal, as the progress bar does, and once a run: a second
// visit of the menu (home from a level) claims nothing. A claim left pending when the run ends is dropped.
TEST_F(MenuRewardClaimTest, TheFirstMenuVisitGrantsTheRewardThenSignalsItOnce) {
    // The amount goes through both signals unscaled whatever the type: 30 minutes of unlimited
    // lives reads 30 in each line.
    const struct {
        RewardClaimOption claim;
        std::vector<std::string> expected;
    } cases[] = {
        {{RevovaZevuviRewardType::Rocket, 3}, {"earned Rocket 3 progress_reward_claimed", "claimed Rocket 3"}},
        {{RevovaZevuviRewardType::Hint, 2}, {"earned Hint 2 progress_reward_claimed", "claimed Hint 2"}},
        {{RevovaZevuviRewardType::UnlimitedLive, 30},
         {"earned UnlimitedLive 30 progress_reward_claimed", "claimed UnlimitedLive 30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.back());
        sent_.clear();
        // Each case needs its own claim, since one object fires once; it is destroyed at the end
        // of the iteration, before the next case sends its state changes.
        MenuRewardClaim claim(c.claim);
        EnterState(AppState::None, AppState::Loading);
        EXPECT_TRUE(sent_.empty());
        EXPECT_FALSE(claim.Claimed());
        EnterState(AppState::Loading, AppState::Menu);
        EXPECT_TRUE(sent_.empty()) << "the menu settles first";
        Engine::FrameLoop::Step(1.0f / 60.0f);
        EXPECT_EQ(sent_, c.expected);
        EXPECT_TRUE(claim.Claimed());
        EnterState(AppState::Menu, AppState::Gameplay);
        EnterState(AppState::Gameplay, AppState::Menu);
        Engine::FrameLoop::Step(1.0f / 60.0f);
        // Still the two lines of the first visit; a second claim would make four.
        EXPECT_EQ(sent_.size(), 2u);
    }
    sent_.clear();
    {
        // The inner scope destroys the claim between the menu entry and the next frame, while its
        // work is still pending.
        MenuRewardClaim claim({RevovaZevuviRewardType::Hint, 1});
        EnterState(AppState::Loading, AppState::Menu);
    }
    Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_TRUE(sent_.empty());
}

}  // namespace
}  // namespace Game
