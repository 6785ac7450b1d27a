/*
 * Plays two runs of the game over one save to check that granted chests outlive a kill. The first
 * run grants two level chests and a gift box through signals, opens one level chest and notes the
 * two that are left as text. The second run must announce those two on entering the menu, show a
 * popup and hold the same records, and the gift box must then open with the contents it was
 * granted with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "composition/ui/UIManager.h"
#include "core/data/DiffInfo.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSaveData.h"
#include "ui/framework/UIFrame.h"

namespace {

using namespace GameSystem::ChestSystem;
using GameSystem::Data::DiffInfo;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::Managers::AppManager;
using Vantor::Utils::Signals;

class ChestRestartTest : public Startup::Testing::BootTest {};

TEST_F(ChestRestartTest, AnIndexedChestAndAGiftBoxSurviveAKillAndAreAnnouncedAtTheNextFirstMenuEntry) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    // The first level won: the next start opens the menu.
    GameSystem::SaveSystem::GlobalSaveData::Level.Ref().Add(
        1, std::make_shared<DiffInfo>(DiffReason::level_end, DiffReasonAction::level_end_success));
    Signals::Get<Common::GenerateGenericChest>().Dispatch(
        ChestType::Level,
        std::make_shared<DiffInfo>(DiffReason::level_chest, DiffReasonAction::level_chest_claimed));
    Signals::Get<Common::GenerateGenericChest>().Dispatch(
        ChestType::Level,
        std::make_shared<DiffInfo>(DiffReason::level_chest, DiffReasonAction::level_chest_claimed));
    const auto gift = std::make_shared<DiffedChestData>(
        ChestData{ChestRewardsData{{{ConsumableItemType::Hint, 2, CountType::Amount}}},
                  ChestType::PredefinedGiftBox},
        std::make_shared<DiffInfo>(DiffReason::daily_reward, DiffReasonAction::daily_reward_claimed, "weekly",
                                   3));
    Signals::Get<Common::GeneratePredefinedChest>().Dispatch(gift);
    // Three chests were granted, so opening one level chest leaves two saved: the other level
    // chest and the gift box.
    ASSERT_NE(AppManager::GetManager<ChestManager>().OpenChest(ChestType::Level), nullptr);
    // Kept as text because the next run builds new objects from the save, so pointers could not be
    // compared.
    std::vector<std::string> saved;
    for (const auto& chest : ChestSaveData::SavedChests()) saved.push_back(chest->ToString());
    ASSERT_EQ(saved.size(), 2u);
    Step();

    NextRun();  // killed: no pause, no quit
    std::vector<ChestType> announced;
    // Subscribed before the start, so that an announcement made while the game is still loading is
    // recorded too.
    auto announcements =
        Signals::Get<Common::ChestToBeOpened>().Subscribe([&](ChestType type) { announced.push_back(type); });
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());

    ASSERT_EQ(stateChanges.back(), StateChange(AppState::Loading, AppState::Menu));
    // One announcement for each saved chest, in the order of the grants, since new chests are
    // added at the end of the list.
    EXPECT_EQ(announced, (std::vector<ChestType>{ChestType::Level, ChestType::PredefinedGiftBox}));
    Step(60);
    const UI::UIManager* ui = nullptr;
    for (auto* root : Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kGameSceneIndex)
                          .GetRootGameObjects())
        if (auto* found = root->GetComponent<UI::UIManager>()) ui = found;
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Frame()->GetCurrentWindowId(), "OpeningChestPopup")
        << "the first saved chest's popup is up";
    std::vector<std::string> restored;
    for (const auto& chest : ChestSaveData::SavedChests()) restored.push_back(chest->ToString());
    EXPECT_EQ(restored, saved);
    // Two level grants took the index from 0 to 2; neither opening a chest nor the restart takes
    // it back.
    EXPECT_EQ(ChestSaveData::LevelChestIndex(), 2);
    const auto opened = AppManager::GetManager<ChestManager>().OpenChest(ChestType::PredefinedGiftBox);
    ASSERT_NE(opened, nullptr);
    // Compared by value: the opened gift was rebuilt from JSON and is another object than the one
    // granted.
    EXPECT_EQ(*opened, *gift);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace
