#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "composition/boot/GameScenes.h"
#include "core/managers/AppState.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Bench {

// Game seconds allowed for each stage of a start.
inline constexpr int kStageFrames = 60 * 60;
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// Steps 60 Hz frames until `done` (at most kStageFrames); whether it came.
bool StepFramesUntil(const std::function<bool()>& done);

// The whole game booted on a fresh folder with nothing leaving the machine, the first level's tutorial
// left through its quit, and the menu on screen; false with the reason in `error` otherwise.
bool StartGameInMenu(const std::filesystem::path& folder, std::string& error);

// The world and every static reset, the folder removed.
void EndGame(const std::filesystem::path& folder);

// The application object's state; None before it is made.
GameSystem::Managers::AppState CurrentState();

// The first T in the game scene, hidden objects included; none without the scene.
template <class T>
T* FindInGameScene() {
    const Engine::Scene game =
        Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kGameSceneIndex);
    if (!game.IsValid()) return nullptr;
    for (const Engine::GameObject* root : game.GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace Bench
