#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/GameplayState.h"
#include "core/managers/AppState.h"
#include "gameplay/Forward.h"

namespace GameSystem::Gameplay {
class GameplayManager;
}
namespace GameSystem::LevelSystem {
struct LevelDataSO;
}
namespace GameSystem::LevelSystem::Sequential {
class SequentialLevelController;
}
namespace GameSystem::RevovaZevuvi::MapSystem {
class MapController;
}
namespace GameSystem::RevovaZevuvi::TutorialSystem {
class TutorialPanelController;
class TutorialZoomContainer;
}

namespace UI::Currency {
class MenuHealthCollectibleHud;
}
namespace UI::Currency::Gold {
class MenuGoldCollectibleHud;
}
namespace UI::MenuProcessQueueSystem {
class MenuProcessQueueManager;
}
namespace UI {
class UIManager;
}
namespace UI::RewardSystem {
class RewardManager;
}

namespace Game::Bot {

// The level the game shows, as the scripted players see it: reached through the application object,
// each answer empty while there is none.
class RunningLevel {
public:
    // The application's state; None before the application object exists.
    static GameSystem::Managers::AppState App();
    static GameSystem::Gameplay::GameplayManager* Gameplay();
    static GameSystem::LevelSystem::Sequential::SequentialLevelController* Controller();
    static GameSystem::Enum::GameplayState State();
    // The map and data of the level on screen: null in the menu, where the last level stays built
    // until the next start.
    static GameSystem::RevovaZevuvi::MapSystem::MapController* Map();
    static std::shared_ptr<GameSystem::LevelSystem::LevelDataSO> Data();
    // The objects still to find, in the order of the level data.
    static std::vector<GameSystem::RevovaZevuvi::MapSystem::SelectableItem*> UnfoundObjects();
    // The first-level tutorial's current step, or null while none runs.
    static std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData> TutorialStep();
    // The tutorial's overlay in the game scene, or null.
    static GameSystem::RevovaZevuvi::TutorialSystem::TutorialPanelController* TutorialPanel();
    // The zoom step's catcher in the game scene, or null.
    static GameSystem::RevovaZevuvi::TutorialSystem::TutorialZoomContainer* TutorialZoomContainer();
    // The menu's reward run in the game scene, or null.
    static UI::RewardSystem::RewardManager* RewardRun();
    // Whether the home screen on top (its window or page, by screen id) takes a press of its play button:
    // not while its open or close animation plays or the button is not at full size; true for a screen
    // without the home screen's logic.
    static bool HomeTakesPlay(const std::string& screen);
    // The screen manager in the game scene, or null.
    static UI::UIManager* Screens();
    // The menu's process queue (popups and runs queued for the menu) in the game scene, or null.
    static UI::MenuProcessQueueSystem::MenuProcessQueueManager* MenuQueue();
    // The menu bar's gold and lives counters, or null.
    static UI::Currency::Gold::MenuGoldCollectibleHud* GoldCounter();
    static UI::Currency::MenuHealthCollectibleHud* LivesCounter();
};

}  // namespace Game::Bot
