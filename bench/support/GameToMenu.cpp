/*
 * Drives the real game, without a player, from an empty folder to its menu and takes it down
 * again. StartGameInMenu loads the boot scene and then alternates between stepping frames and
 * looking at the application state. Each wait has its own frame limit, so a stuck start ends in an
 * error text and not in a hang. The engine state is process-wide, so EndGame belongs after a run
 * and before the next.
 */
#include "bench/support/GameToMenu.h"

#include <memory>

#include "composition/boot/GameScenes.h"
#include "composition/managers/AppManager.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/SceneManager.h"

namespace Bench {

using GameSystem::Managers::AppManager;
using GameSystem::Managers::AppState;

AppState CurrentState() {
    const AppManager* app = AppManager::Instance();
    return app != nullptr ? app->CurrentAppState() : AppState::None;
}

bool StepFramesUntil(const std::function<bool()>& done) {
    // The test comes before the step, so a condition that already holds costs no frame. After 3600
    // steps, 60 game seconds, the last return tests once more and so counts the final frame.
    for (int frame = 0; frame < kStageFrames; ++frame) {
        if (done()) return true;
        Engine::FrameLoop::Step(kFrameSeconds);
    }
    return done();
}

bool StartGameInMenu(const std::filesystem::path& folder, std::string& error) {
    std::filesystem::remove_all(folder);
    Engine::Paths::SetPersistentDataPath(folder);
    // Nothing leaves the machine: the analytics client caches.
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    Startup::GameScenes::Register();
    Engine::SceneManager::LoadScene(Startup::GameScenes::kBootSceneIndex, Engine::LoadSceneMode::Single);
    // Either state ends the wait, since the boot may settle in the menu or directly in a level.
    if (!StepFramesUntil(
            [] { return CurrentState() == AppState::Menu || CurrentState() == AppState::Gameplay; }))
        return error = "the game never settled", false;
    // A fresh folder starts in the first level's tutorial: home, as the in-level settings' quit does.
    if (CurrentState() == AppState::Gameplay) {
        Vantor::Utils::Signals::Get<::Common::InputStateChanged>().Dispatch(
            GameSystem::InputSystem::InputState::Finished);
        Vantor::Utils::Signals::Get<GameSystem::Gameplay::GoToHome>().Dispatch(
            std::make_shared<GameSystem::Gameplay::GameplayHomeActionData>(
                GameSystem::Gameplay::GameplayHomeActionDetail::in_game_settings_quit, false));
    }
    if (!StepFramesUntil([] { return CurrentState() == AppState::Menu; }))
        return error = "the menu never came", false;
    return true;
}

void EndGame(const std::filesystem::path& folder) {
    Engine::Runtime::ResetWorld();
    Engine::Resettables::ResetAll();
    // Removed last, so files written while the world is torn down go as well.
    std::filesystem::remove_all(folder);
}

}  // namespace Bench
