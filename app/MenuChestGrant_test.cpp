/*
 * Checks which chest signals go out, in what order and when. The fixture listens to both signals
 * and writes each as a short text into one list, the test plays the application's state changes by
 * dispatching them itself, and the list is compared after a frame has been stepped.
 */
#include "app/MenuChestGrant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/testing/EngineTest.h"

namespace Game {
namespace {

using GameSystem::ChestSystem::ChestType;
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

class MenuChestGrantTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The subscriptions are kept in a member so that they stay alive through the test body.
        listeners_.push_back(Signals::Get<::Common::GenerateGenericChest>().Subscribe(
            [this](ChestType type, std::shared_ptr<GameSystem::Data::DiffInfo> diff) {
                sent_.push_back("generate " + Engine::ToString(type) + " " +
                                Engine::ToString(diff->diffReason) + " " +
                                Engine::ToString(diff->diffReasonAction));
            }));
        listeners_.push_back(Signals::Get<::Common::ChestToBeOpened>().Subscribe(
            [this](ChestType type) { sent_.push_back("show " + Engine::ToString(type)); }));
    }

    static void EnterState(AppState previous, AppState next) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(previous, next);
    }

    // One list for both signals, so that their order relative to each other can be compared.
    std::vector<std::string> sent_;
    std::vector<Engine::Subscription> listeners_;
};

// Each chest is asked for and then shown, with its feature's reason, on the frame after the first menu
// entry, and only then.
TEST_F(MenuChestGrantTest, TheFirstMenuVisitAsksForEachChestThenShowsIt) {
    // The count of 2 shows that each chest is shown before the next is asked for; Medium stands
    // for the types without a reason of their own.
    const struct {
        ChestGrantOption grant;
        std::vector<std::string> expected;
    } cases[] = {
        {{ChestType::Level, 2},
         {"generate Level level_chest level_chest_claimed", "show Level",
          "generate Level level_chest level_chest_claimed", "show Level"}},
        {{ChestType::Star, 1}, {"generate Star star_chest star_chest_claimed", "show Star"}},
        {{ChestType::Medium, 1}, {"generate Medium daily_reward daily_reward_claimed", "show Medium"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.front());
        // The cases share one fixture, so the signals and log lines of the case before must go.
        sent_.clear();
        log.Clear();
        // A new object for each case, since one object grants a single time.
        MenuChestGrant grant(c.grant);
        // Entering a level first must not set off the grant.
        EnterState(AppState::Loading, AppState::Gameplay);
        EnterState(AppState::Gameplay, AppState::Menu);
        EXPECT_TRUE(sent_.empty()) << "the menu settles first";
        StepFrames(1);
        EXPECT_EQ(sent_, c.expected);
        EXPECT_TRUE(grant.Granted());
        EXPECT_TRUE(log.Contains("Chests granted at the first menu visit: " + Engine::ToString(c.grant.type) +
                                 " " + std::to_string(c.grant.count)));
        EnterState(AppState::Menu, AppState::Gameplay);
        EnterState(AppState::Gameplay, AppState::Menu);
        StepFrames(1);
        // The second menu entry, with its frame stepped, must have added nothing.
        EXPECT_EQ(sent_.size(), c.expected.size()) << "once a run";
    }
}

}  // namespace
}  // namespace Game
