#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Scene.h"

namespace GameSystem::Gameplay {
class GameplayManager;
}

namespace Startup {

// The game's three scenes by build index: the boot scene (0) with the loading bar, the SDK scene (1)
// with the game's purchase connector, and the game scene (2) with the application object.
class GameScenes {
public:
    static constexpr int kBootSceneIndex = 0;
    static constexpr int kSdkSceneIndex = 1;
    static constexpr int kGameSceneIndex = 2;

    static void Register();

    // The screen frame's template and every screen's (placeholders, the gameplay window, the built
    // popups); returns the placeholder screens' names.
    static std::vector<std::string> RegisterScreenTemplates();

    static void BuildBootScene(Engine::Scene scene);
    // Lists the game's save and remote classes first: the SDK reads only those registered by then.
    static void BuildSdkScene(Engine::Scene scene);
    // The auto-save comes before the application object, so every load of the scene has one listening.
    static void BuildGameScene(Engine::Scene scene);
    // The gameplay manager under parent with its level manager and the level controllers (the
    // sequential one with its neighbours, the endless one), linked; the manager passes initialise them.
    static GameSystem::Gameplay::GameplayManager* BuildLevelSystem(Engine::Transform* parent);
    // The effects manager with the particle templates registered and its template table loaded.
    static void BuildEffects();
    // The level screen's stand-ins under the UI root: the gameplay window, the hint button and the
    // tutorial overlay.
    static void BuildGameplayUI(Engine::Transform* uiRoot);
};

}  // namespace Startup
