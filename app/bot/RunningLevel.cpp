/*
 * Finds the parts of the running game afresh on each call, keeping no pointer between calls. The
 * level lookups build on one another, from the app manager to the gameplay manager, the level
 * controller, the map and its data, and a missing link gives null, None or an empty list. Screen
 * parts are searched for in the game scene instead, either through whole hierarchies or on the
 * root objects alone. Callers can therefore ask at any stage of loading, but must check what they
 * get.
 */
#include "app/bot/RunningLevel.h"

#include <vector>

#include "composition/boot/GameScenes.h"
#include "composition/managers/AppManager.h"
#include "composition/ui/UIManager.h"
#include "economy/currency/MenuGoldCollectibleHud.h"
#include "economy/currency/MenuHealthCollectibleHud.h"
#include "economy/rewards/RewardManager.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/map/MapController.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialPanelController.h"
#include "gameplay/tutorial/TutorialZoomContainer.h"
#include "screens/menu/HomeCommon.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"

namespace Game::Bot {

using GameSystem::Managers::AppManager;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
namespace Tutorial = GameSystem::RevovaZevuvi::TutorialSystem;

GameSystem::Managers::AppState RunningLevel::App() {
    const AppManager* app = AppManager::Instance();
    return app != nullptr ? app->CurrentAppState() : GameSystem::Managers::AppState::None;
}

GameSystem::Gameplay::GameplayManager* RunningLevel::Gameplay() {
    AppManager* app = AppManager::Instance();
    return app != nullptr ? app->gameplayManager : nullptr;
}

GameSystem::LevelSystem::Sequential::SequentialLevelController* RunningLevel::Controller() {
    auto* gameplay = Gameplay();
    // The level manager can still be missing when the gameplay manager exists, so both are checked
    // before the chain goes on. The cast gives null for a controller of another type.
    if (gameplay == nullptr || gameplay->GetLevelManager() == nullptr) return nullptr;
    return dynamic_cast<GameSystem::LevelSystem::Sequential::SequentialLevelController*>(
        gameplay->GetLevelManager()->GetLevelController());
}

GameSystem::Enum::GameplayState RunningLevel::State() {
    const auto* gameplay = Gameplay();
    return gameplay != nullptr ? gameplay->CurrentGameplayState() : GameSystem::Enum::GameplayState::None;
}

GameSystem::RevovaZevuvi::MapSystem::MapController* RunningLevel::Map() {
    const AppManager* app = AppManager::Instance();
    auto* controller = Controller();
    // A controller alone is not enough: the app must be in its Gameplay state and the level
    // properties set. The other level queries use this as their test for a level in play.
    if (app == nullptr || app->CurrentAppState() != GameSystem::Managers::AppState::Gameplay || controller == nullptr ||
        controller->GetLevelProperties() == nullptr)
        return nullptr;
    return controller->mapController;
}

std::shared_ptr<GameSystem::LevelSystem::LevelDataSO> RunningLevel::Data() {
    // Map has already checked the controller and its level properties, so a non-null map is what
    // allows the unguarded chain below. Dropping this test would risk a null dereference.
    if (Map() == nullptr) return nullptr;
    return Controller()->GetLevelProperties()->LevelData();
}

std::vector<SelectableItem*> RunningLevel::UnfoundObjects() {
    std::vector<SelectableItem*> unfound;
    auto* map = Map();
    // The shared pointer is held for the whole loop, so the object list stays alive while it is
    // walked.
    const auto data = Data();
    if (map == nullptr || data == nullptr) return unfound;
    // Goes by the level's own list and keeps the ids for which the map still gives an item, so the
    // result has the data's order. With objects 1, 2 and 3 and no item for 2, it holds the items
    // of 1 and 3. The pointers are borrowed from the map.
    for (const auto& object : data->levelObjects)
        if (SelectableItem* item = map->GetSelectableItem(object.ID())) unfound.push_back(item);
    return unfound;
}

std::shared_ptr<Tutorial::TutorialStepData> RunningLevel::TutorialStep() {
    // Both conditions come before the manager lookup: a tutorial must be available and a level
    // must be in play, otherwise there is no step to report.
    if (!Tutorial::TutorialManager::TutorialAvailable() || Map() == nullptr) return nullptr;
    const auto* manager = AppManager::TryGetManager<Tutorial::TutorialManager>();
    return manager != nullptr ? manager->CurrentStep() : nullptr;
}

namespace {

// The game scene's root objects; none before it is built.
std::vector<Engine::GameObject*> GameSceneRoots() {
    const Engine::Scene game = Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kGameSceneIndex);
    // An invalid scene gives an empty list, so the searches below simply find nothing and return
    // null.
    return game.IsValid() ? game.GetRootGameObjects() : std::vector<Engine::GameObject*>{};
}

// The first component of that type in the game scene, inactive objects included.
template <typename T>
T* FindInGameScene() {
    // Roots are tried in scene order and the search stops at the first match. It can walk deep
    // hierarchies, so it costs more than the root-only search below.
    for (const Engine::GameObject* root : GameSceneRoots())
        if (auto* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// The first component of that type on a root of the game scene: no walk through the level's objects.
template <typename T>
T* FindOnGameSceneRoot() {
    // Looks at components on the root itself, so one placed on a child is not found and gives
    // null.
    for (const Engine::GameObject* root : GameSceneRoots())
        if (auto* found = root->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

Tutorial::TutorialPanelController* RunningLevel::TutorialPanel() {
    return FindInGameScene<Tutorial::TutorialPanelController>();
}

Tutorial::TutorialZoomContainer* RunningLevel::TutorialZoomContainer() {
    return FindInGameScene<Tutorial::TutorialZoomContainer>();
}

UI::Currency::Gold::MenuGoldCollectibleHud* RunningLevel::GoldCounter() {
    return FindInGameScene<UI::Currency::Gold::MenuGoldCollectibleHud>();
}

UI::Currency::MenuHealthCollectibleHud* RunningLevel::LivesCounter() {
    return FindInGameScene<UI::Currency::MenuHealthCollectibleHud>();
}

UI::RewardSystem::RewardManager* RunningLevel::RewardRun() {
    // The root-only search is enough as long as this manager sits on a root object; moving it
    // under a parent would make this return null.
    return FindOnGameSceneRoot<UI::RewardSystem::RewardManager>();
}

bool RunningLevel::HomeTakesPlay(const std::string& screen) {
    const Engine::UI::UiDriverResult found = Engine::UI::UiDriver::Find(screen);
    const auto* home = found ? found.object->GetComponent<UI::Windows::MainMenu::HomeCommon>() : nullptr;
    // A screen that is not found, or has no HomeCommon, gives true, as there is no home animation
    // to wait for. With one, play is taken only when it is not animating and its play button is
    // shown.
    return home == nullptr || (!home->IsAnimating() && home->IsPlayButtonShown());
}

UI::UIManager* RunningLevel::Screens() {
    return FindOnGameSceneRoot<UI::UIManager>();
}

UI::MenuProcessQueueSystem::MenuProcessQueueManager* RunningLevel::MenuQueue() {
    return FindOnGameSceneRoot<UI::MenuProcessQueueSystem::MenuProcessQueueManager>();
}

}  // namespace Game::Bot
