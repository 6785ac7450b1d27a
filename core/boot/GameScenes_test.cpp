/*
 * Boots the game through the fixture, waits for loading to finish and checks that the built game
 * scene has a working level, a lives manager and an effect for each particle type.
 */
#include "core/boot/GameScenes.h"

#include <gtest/gtest.h>

#include "core/boot/BootTestFixture.h"
#include "core/managers/AppManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumMacro.h"
#include "gameplay/effects/ParticleType.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "gameplay/manager/GameplayManager.h"

namespace Startup {
namespace {

using GameSystem::Managers::AppManager;

class GameScenesTest : public Testing::BootTest {};

TEST_F(GameScenesTest, TheGameSceneHoldsTheLevelSystemTheLivesAndTheEffects) {
    StartGame();
    // An ASSERT, because the manager lookups below need the loaded game scene.
    ASSERT_TRUE(StepUntilLoaded());

    auto& gameplay = AppManager::GetManager<GameSystem::Gameplay::GameplayManager>();
    ASSERT_NE(gameplay.GetLevelManager(), nullptr);
    const auto* controller = gameplay.GetLevelManager()->ActiveLevelController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->LevelBaseType(), GameSystem::LevelSystem::LevelBaseType::Sequential);
    // A fresh install starts in the first level, which the tutorial holds.
    EXPECT_EQ(controller->LevelID(), "B4-2");
    EXPECT_NE(AppManager::TryGetManager<GameSystem::Managers::PlayerHealthManager>(), nullptr);

    auto* effects = GameSystem::VFXSystem::VFXManager::Instance();
    ASSERT_NE(effects, nullptr);
    // Walking the enum's members means a newly added ParticleType is covered without editing the
    // test. A missing effect is detected through the error log, as PlayParticle's outcome isn't
    // inspected here.
    for (const auto& member : Engine::EnumMembers<GameSystem::VFXSystem::ParticleType>())
        effects->PlayParticle(member.value, Engine::Vector3{}, Engine::Quaternion::Identity());
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "particle pool")) << "every type has its effect";
}

}  // namespace
}  // namespace Startup
