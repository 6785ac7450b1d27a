/*
 * Boots the game with the chest log attached, sends two chests through the real signals and
 * manager, and compares the lines that reach the engine log.
 */
#include "app/ChestLog.h"

#include <gtest/gtest.h>

#include <memory>

#include "composition/boot/BootTestFixture.h"
#include "core/data/DiffInfo.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "economy/chests/ChestManager.h"
#include "ui/signals/ScreenSignals.h"

namespace Game {
namespace {

using namespace GameSystem::ChestSystem;
using GameSystem::Data::DiffInfo;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using Vantor::Utils::Signals;

class ChestLogTest : public Startup::Testing::BootTest {};

TEST_F(ChestLogTest, ALinePerChestSavedOpenedAndClaimed) {
    // Has to exist before StartGame: the log attaches to the chest manager on the signal that the
    // managers are ready, and would miss it if made later.
    const ChestLog chestLog;
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    const auto diff =
        std::make_shared<DiffInfo>(DiffReason::daily_reward, DiffReasonAction::daily_reward_claimed);
    // A chest with fixed contents is saved first, so its line lists the slots and counts 1 saved.
    Signals::Get<Common::GeneratePredefinedChest>().Dispatch(std::make_shared<DiffedChestData>(
        ChestData{ChestRewardsData{{{ConsumableItemType::Gold, 40, CountType::Amount},
                                    {ConsumableItemType::Rocket, 2, CountType::Amount}}},
                  ChestType::PredefinedGiftBox},
        diff));
    // The second chest is saved by kind, so its line shows index 0 in place of contents and the
    // count rises to 2.
    Signals::Get<Common::GenerateGenericChest>().Dispatch(ChestType::Level, diff);
    ASSERT_NE(App().GetManager<ChestManager>().OpenChest(ChestType::PredefinedGiftBox), nullptr);
    // No popup is open in this test, so its claim signal is sent by hand.
    Signals::Get<UI::Common::ChestClaimed>().Dispatch(ChestType::PredefinedGiftBox, diff);

    EXPECT_TRUE(log.Contains("Chest: saved PredefinedGiftBox: Gold 40, Rocket 2 (daily_reward), 1 saved"));
    EXPECT_TRUE(log.Contains("Chest: saved Level index 0 (daily_reward), 2 saved"));
    EXPECT_TRUE(log.Contains("Chest: opened PredefinedGiftBox (daily_reward): Gold 40, Rocket 2"));
    EXPECT_TRUE(log.Contains("Chest: claimed PredefinedGiftBox (daily_reward)"));
}

}  // namespace
}  // namespace Game
