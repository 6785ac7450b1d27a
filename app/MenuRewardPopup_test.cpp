/*
 * Checks the requests, the popup announcement and the log lines that MenuRewardPopup produces
 * around the first menu visit. The fixture plays the economy's part: it answers each earn request
 * unless the reward's description equals refused_. The listeners write to one list, so a single
 * comparison covers the content, the order and the absence of unexpected signals. A test that
 * needs a refusal has to set refused_ before the frame in which the rewards are granted.
 */
#include "app/MenuRewardPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/testing/EngineTest.h"

namespace Game {
namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

// Gives a reward as type and amount, such as "Hint 2". The cast yields null for a reward of
// another class, and for a missing one, so both read "not a consumable" instead of being
// dereferenced.
std::string Describe(const RewardSignalMeta& meta) {
    const auto* reward =
        dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(meta.RewardData().get());
    return reward != nullptr ? Engine::ToString(reward->ItemType()) + " " + std::to_string(reward->Amount())
                             : "not a consumable";
}

class MenuRewardPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        listeners_.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](const auto& meta, const auto&, const std::function<void(bool)>& onResult) {
                // Recorded before the answer is decided, so a refused request still shows in the
                // list.
                sent_.push_back("earn " + Describe(*meta));
                // As the economy does, a refusal is not answered.
                if (Describe(*meta) != refused_) onResult(true);
            }));
        // No expected list holds a "given" line, so one such signal is enough to fail the exact
        // comparisons.
        listeners_.push_back(Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
            [this](const auto& meta, const auto&) { sent_.push_back("given " + Describe(*meta)); }));
        // Folds the whole announcement into one line, with the title first and the reason last, so
        // a popup sent per reward would show as several lines.
        listeners_.push_back(Signals::Get<::Common::RewardGiven>().Subscribe(
            [this](const std::string& title, const std::vector<std::shared_ptr<RewardSignalMeta>>& metas,
                   const std::shared_ptr<DiffInfo>& diffInfo) {
                std::string line = "popup " + title;
                for (const auto& meta : metas) line += ", " + Describe(*meta);
                sent_.push_back(line + " (" + Engine::ToString(diffInfo->diffReason) + ")");
            }));
    }

    static void EnterState(AppState previous, AppState next) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(previous, next);
    }

    // Compared with the whole description: "Hint 2" refuses two hints but would let three through.
    std::string refused_;
    std::vector<std::string> sent_;
    std::vector<Engine::Subscription> listeners_;
};

// Granted as a feature grants them, on the frame after the first menu entry and only then; the counters
// hear of them from the popup's close, not from here.
TEST_F(MenuRewardPopupTest, TheFirstMenuVisitGrantsEachRewardThenAnnouncesThemAllOnce) {
    // Two types in a fixed order show that each reward gets its own request and that the popup
    // keeps the order of the option.
    MenuRewardPopup grant(
        RewardPopupOption{.rewards = {{ConsumableItemType::Gold, 50}, {ConsumableItemType::Hint, 2}}});
    EnterState(AppState::Loading, AppState::Menu);
    EXPECT_TRUE(sent_.empty()) << "the menu settles first";
    StepFrames(1);
    EXPECT_EQ(sent_, (std::vector<std::string>{"earn Gold 50", "earn Hint 2",
                                               "popup Rewards, Gold 50, Hint 2 (daily_reward)"}));
    EXPECT_TRUE(grant.Granted());
    EXPECT_TRUE(log.Contains("Rewards given at the first menu visit: Gold 50, Hint 2"));
    EnterState(AppState::Menu, AppState::Gameplay);
    EnterState(AppState::Gameplay, AppState::Menu);
    StepFrames(1);
    // Two earn lines and one popup line; a second grant would bring the count to six.
    EXPECT_EQ(sent_.size(), 3u) << "once a run";
}

// A reward the economy refuses (a counter at its maximum) is not shown as given.
TEST_F(MenuRewardPopupTest, ARefusedRewardIsLeftOutOfThePopupWithAnErrorLine) {
    // The accepted reward comes first and the refused one second, so the popup must carry a part
    // of the list rather than all or nothing.
    refused_ = "Hint 2";
    MenuRewardPopup grant(
        RewardPopupOption{.rewards = {{ConsumableItemType::Gold, 50}, {ConsumableItemType::Hint, 2}}});
    EnterState(AppState::Loading, AppState::Menu);
    StepFrames(1);
    // Both requests are sent, but only Gold 50 reaches the popup line.
    EXPECT_EQ(sent_, (std::vector<std::string>{"earn Gold 50", "earn Hint 2",
                                               "popup Rewards, Gold 50 (daily_reward)"}));
    EXPECT_TRUE(log.Contains("The reward popup's Hint 2 was refused"));
    EXPECT_TRUE(log.Contains("Rewards given at the first menu visit: Gold 50"));
}

// None taken: no popup to show.
TEST_F(MenuRewardPopupTest, NoPopupWhenEveryRewardIsRefused) {
    refused_ = "Hint 2";
    MenuRewardPopup grant(RewardPopupOption{.rewards = {{ConsumableItemType::Hint, 2}}});
    EnterState(AppState::Loading, AppState::Menu);
    StepFrames(1);
    EXPECT_EQ(sent_, (std::vector<std::string>{"earn Hint 2"}));
    // Granted() tells that the visit has been used, not that a reward was taken.
    EXPECT_TRUE(grant.Granted()) << "tried once a run";
    // The summary line is logged after the early return for an empty list, so it must be missing
    // here.
    EXPECT_FALSE(log.Contains("Rewards given"));
}

}  // namespace
}  // namespace Game
