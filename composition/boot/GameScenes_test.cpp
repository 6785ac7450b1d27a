/*
 * Boots the whole game through the fixture, steps it until loading has finished, and then inspects
 * what the game scene holds. The first test asks AppManager for managers and follows them to the
 * active level controller, the ad controllers' locks and the particle effects. The second searches
 * the scene's root objects for the screen manager, the menu queue and the forced popups, and
 * compares their orders. Missing objects end a test through ASSERT, because the lines after it
 * dereference them.
 */
#include "composition/boot/GameScenes.h"

#include <gtest/gtest.h>

#include "composition/boot/BootTestFixture.h"
#include "composition/managers/AppManager.h"
#include "composition/ui/UIManager.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumMacro.h"
#include "gameplay/effects/ParticleType.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "gameplay/manager/GameplayManager.h"
#include "sdk/binding/adbreak/AdBreakManager.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/ads/InterstitialAdController.h"
#include "ui/forcedpopups/ForcedPopupManager.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"

namespace Startup {
namespace {

using GameSystem::Managers::AppManager;

class GameScenesTest : public Testing::BootTest {};

TEST_F(GameScenesTest, TheGameSceneHoldsTheLevelSystemTheLivesAndTheEffects) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());

    auto& gameplay = AppManager::GetManager<GameSystem::Gameplay::GameplayManager>();
    ASSERT_NE(gameplay.GetLevelManager(), nullptr);
    const auto* controller = gameplay.GetLevelManager()->ActiveLevelController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->LevelBaseType(), GameSystem::LevelSystem::LevelBaseType::Sequential);
    // A fresh install starts in the first level, which the tutorial holds.
    EXPECT_EQ(controller->LevelID(), "B4-2");
    EXPECT_NE(AppManager::TryGetManager<GameSystem::Managers::PlayerHealthManager>(), nullptr);
    auto* ads = AppManager::TryGetManager<SDKBinding::Ads::AdManager>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads, SDKBinding::Ads::AdManager::Instance());
    // Both ad controllers were handed to the unlock manager in the remote pass.
    EXPECT_TRUE(ads->GetInterstitialAdController()->Locked());
    // The level is stored before the signal goes out, so a listener that reads the save sees 10.
    // No frame is stepped between the dispatch and the two checks, so unlocking has to take effect
    // at once.
    GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(10);
    Vantor::Utils::Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(nullptr, nullptr);
    EXPECT_FALSE(ads->GetInterstitialAdController()->Locked());
    EXPECT_FALSE(ads->GetBannerAdController().Locked());
    EXPECT_NE(AppManager::TryGetManager<GameSystem::AdBreakSystem::AdBreakManager>(), nullptr);

    auto* effects = GameSystem::VFXSystem::VFXManager::Instance();
    ASSERT_NE(effects, nullptr);
    // Plays each enum member once. The result is judged by the log alone, so a type without an
    // effect fails the test through its "particle pool" error line.
    for (const auto& member : Engine::EnumMembers<GameSystem::VFXSystem::ParticleType>())
        effects->PlayParticle(member.value, Engine::Vector3{}, Engine::Quaternion::Identity());
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "particle pool")) << "every type has its effect";
}

TEST_F(GameScenesTest, TheGameSceneHoldsTheScreenManagerTheMenuQueueAndTheForcedPopups) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    const UI::UIManager* ui = nullptr;
    const UI::MenuProcessQueueSystem::MenuProcessQueueManager* queue = nullptr;
    const UI::ForcedPopupSystem::ForcedPopupManager* forced = nullptr;
    // Visits root objects without descending to their children: a manager moved under a parent
    // would leave its pointer null and fail the asserts below.
    for (auto* root : Engine::SceneManager::GetSceneByBuildIndex(GameScenes::kGameSceneIndex).GetRootGameObjects()) {
        if (auto* found = root->GetComponent<UI::UIManager>()) ui = found;
        if (auto* found = root->GetComponent<UI::MenuProcessQueueSystem::MenuProcessQueueManager>()) queue = found;
        if (auto* found = root->GetComponent<UI::ForcedPopupSystem::ForcedPopupManager>()) forced = found;
    }
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(ui->appManager, &App());
    EXPECT_NE(ui->Frame(), nullptr);
    // The screen manager rebuilds the menu before the queue or a forced popup may open a popup there.
    EXPECT_LE(ui->Order(), queue->Order());
    // Strict, unlike the check above, which accepts equal orders for the screen manager and the
    // queue.
    EXPECT_LT(queue->Order(), forced->Order());
}

}  // namespace
}  // namespace Startup
