#pragma once

#include <memory>
#include <vector>

#include "composition/managers/EconomyRequestHandler.h"
#include "core/Forward.h"
#include "core/managers/AppManagerBase.h"
#include "core/managers/AppState.h"
#include "core/managers/IManager.h"

namespace Kelmwick::Utility::GenericUtilities {
class DynamicSettings;
}
namespace GameSystem::RevovaZevuvi::CollectionSystem {
class CollectionManager;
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
class AppManager : public AppManagerBase {
public:
    // Set when created; reads null once the object is gone. Only the application object fills the
    // base's instance.
    static AppManager* Instance() { return static_cast<AppManager*>(AppManagerBase::Instance()); }

    // References set by the scene's builder, beside the base's gameplay manager.
    Modules::ProgressiveEvent::ProgressiveEventManager* progressiveEventManager = nullptr;
    Modules::PiggyBank::PiggyBankManager* piggyBankManager = nullptr;
    Modules::ProfileCreate::ProfileCreationManager* profileCreationManager = nullptr;
    RevovaZevuvi::CollectionSystem::CollectionManager* collectionManager = nullptr;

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

    Kelmwick::Utility::GenericUtilities::DynamicSettings* dynamicSettings_ = nullptr;
    EconomyRequestHandler economy_{*this};
};

}  // namespace GameSystem::Managers
