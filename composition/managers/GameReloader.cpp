/*
 * Tears the running session down and brings the boot scene back as a chain of coroutines. The
 * reload awaits the unload, which resets the shared services on both sides of the scene's removal,
 * and only then loads the boot scene and makes it active.
 */
#include "composition/managers/GameReloader.h"

#include "composition/boot/GameScenes.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "core/localization/LocalizationHelper.h"
#include "core/pools/Pools.h"
#include "core/signals/Signals.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/backend/BackendServiceManager.h"
#include "ui/analytics/PondmetricsEventHelper.h"

namespace Utils {

void GameReloader::ResetGameActions() {
    // The accessor may return null; then no query is cancelled and the remaining resets still run.
    if (auto* backend = Kelmwick::DaduzidozURE::Core::DaduzidozURE::BackendServiceManager()) backend->CancelAllQueries();
    GameSystem::PoolSystem::Pools::DisposeAll();
    Engine::TweenManager::Instance().KillAll(false);
    MicroDelayedCall::MicroDelayedCall::KillAll(false);
    MicroDelayedCall::MicroDelayedCall::ResetStaticVariables();
    Vantor::Utils::Signals::RemoveAll();
    SDKBinding::Analytics::PondmetricsEventHelper::Dispose();
    Common::Localization::LocalizationHelper::Dispose();
}

Engine::Task<> GameReloader::UnloadGameScene() {
    const Engine::Scene gameScene = Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kGameSceneIndex);
    ResetGameActions();
    co_await Engine::SceneManager::UnloadSceneAsync(gameScene);
    // Clears whatever was scheduled or subscribed while the unload was in progress, so that none
    // of it reaches the next session.
    ResetGameActions();
}

void GameReloader::ReloadGameScene() { Reload().Forget(); }

Engine::Task<> GameReloader::Reload() {
    co_await UnloadGameScene();
    // Additive loading leaves scenes that are already loaded in place.
    co_await Engine::SceneManager::LoadSceneAsync(Startup::GameScenes::kBootSceneIndex, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kBootSceneIndex));
}

}  // namespace Utils
