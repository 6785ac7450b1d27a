#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "composition/managers/EconomyRequestHandler.h"
#include "core/Forward.h"
#include "core/managers/AppState.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "gameplay/Forward.h"

namespace Kelmwick::Utility::GenericUtilities {
class DynamicSettings;
}
namespace GameSystem::RevovaZevuvi::CollectionSystem {
class CollectionManager;
}
namespace GameSystem::Gameplay {
class GameplayManager;
}
namespace GameSystem::Modules::PiggyBank {
class PiggyBankManager;
}
namespace GameSystem::Modules::ProfileCreate {
class ProfileCreationManager;
}
namespace GameSystem::Modules::ProgressiveEvent {
class ProgressiveEventManager;
}

namespace GameSystem::Managers {

// The application object, root of the game scene: registers the managers below it by their exact
// class, owns the application state, starts the managers once loading has finished, decides where a
// session starts, routes the gameplay requests (applying the lives rule and the crash recovery),
// applies the economy requests through its EconomyRequestHandler, and cleans the shared services up
// when the game scene goes away.
class AppManager : public Engine::Component {
public:
    // Set when created; reads null once the object is gone.
    static AppManager* Instance() { return instance_.Get(); }

    // The registered manager of exactly class T; std::out_of_range when there is none.
    template <class T>
    static T& GetManager();
    // The registered manager of exactly class T, or null.
    template <class T>
    static T* TryGetManager();

    // References set by the scene's builder.
    Gameplay::GameplayManager* gameplayManager = nullptr;
    Modules::ProgressiveEvent::ProgressiveEventManager* progressiveEventManager = nullptr;
    Modules::PiggyBank::PiggyBankManager* piggyBankManager = nullptr;
    Modules::ProfileCreate::ProfileCreationManager* profileCreationManager = nullptr;
    RevovaZevuvi::CollectionSystem::CollectionManager* collectionManager = nullptr;

    AppState CurrentAppState() const { return currentAppState_; }
    AppState PreviousAppState() const { return previousAppState_; }
    bool IsAllManagersInitialized() const { return isAllManagersInitialized_; }
    bool IsLoadingFinished() const { return currentAppState_ == AppState::Menu || currentAppState_ == AppState::Gameplay; }

    // Moves the state and announces it, also when it does not change.
    void ChangeCurrentAppState(AppState newAppState);
    // The start-up after loading: both manager passes, the frozen remote values, the first run's
    // starting items and the session's start. Called once by the screen manager.
    void LoadingFinished();
    void ActivateHaptic(bool isOn);
    // Whether a level may start: lives are off, unlimited lives run (the level is marked as started
    // with them) or a life is left.
    bool CanStartGameplay();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void RegisterManagers();
    void AddListeners();
    void OnDebugPanelVisibilityChanged(bool visible);
    static void SetDateRelated();
    std::vector<IManager*> CollectManagers() const;
    void InitializeManagers();
    static void GiveStartingItems();
    void OnSessionStarted();
    void HandleUnsentFinishFailDataEvent();

    // Gameplay requests.
    void OnRequestGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data);
    void OnRequestGameplayFinishAction(std::shared_ptr<Gameplay::GameplayFinishActionData> data);
    void OnRequestGameplayHomeAction(std::shared_ptr<Gameplay::GameplayHomeActionData> data);
    void OnCollectionInfoAnimationCompleted();
    // The menu takes the look of the level just won (previous) or of the level to play next.
    void DispatchDifficultyVisual(bool showPreviousLevel);
    Gameplay::GameplayManager& RequiredGameplayManager() const;
    void TakeActionIfGameIsClosedOrCrashedOnGameplay();

    static inline Engine::WeakRef<AppManager> instance_;

    Kelmwick::Utility::GenericUtilities::DynamicSettings* dynamicSettings_ = nullptr;
    AppState currentAppState_ = AppState::None;
    AppState previousAppState_ = AppState::None;
    bool isAllManagersInitialized_ = false;
    std::unordered_map<std::type_index, IManager*> managers_;
    EconomyRequestHandler economy_{*this};
};

template <class T>
T& AppManager::GetManager() {
    T* manager = TryGetManager<T>();
    if (manager == nullptr) throw std::out_of_range("The given key was not present in the dictionary.");
    return *manager;
}

template <class T>
T* AppManager::TryGetManager() {
    AppManager* app = Instance();
    if (app == nullptr) return nullptr;
    const auto found = app->managers_.find(std::type_index(typeid(T)));
    return found == app->managers_.end() ? nullptr : dynamic_cast<T*>(found->second);
}

}  // namespace GameSystem::Managers
