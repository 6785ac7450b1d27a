#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/LevelBaseType.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Component.h"
#include "gameplay/level/framework/LevelControllerBase.h"
#include "gameplay/level/framework/LevelStatus.h"

namespace GameSystem::LevelSystem {

// Holds the level controllers, picks the one whose kind a start request names, and relays its level
// status. Not a registered manager: the gameplay manager drives it.
class LevelManager : public Engine::Component {
public:
    // Scene setting: the controllers, in order.
    void SetLevelControllerObjects(std::vector<LevelControllerBase*> controllers);

    LevelStatus CurrentLevelStatus() const { return currentLevelStatus_; }
    LevelSystem::LevelBaseType CurrentLevelType() const { return currentLevelType_; }
    // Relays the active controller's status changes.
    Engine::Event<LevelStatus>& LevelStatusChanged() { return levelStatusChanged_; }

    // Takes the typed controllers from the scene setting, in order; an entry of another form is
    // logged and left out.
    void OnRemoteConfigLoaded();
    void Initialize();

    // The active controller, else the only Sequential one, else null.
    LevelController* ActiveLevelController() const;
    LevelController* GetLevelController() const { return ActiveLevelController(); }

    // A Continue or Retry goes to the controller an earlier start chose; with none active it throws
    // std::logic_error.
    void OnGameplayStartAction(const std::shared_ptr<Gameplay::GameplayStartActionData>& data);
    // Makes the one controller of the request's kind active; none or several throw
    // std::invalid_argument and leave no controller active.
    void DetermineLevelController(const std::shared_ptr<Gameplay::GameplayStartActionData>& data);
    void ClearActiveLevelControllerIfExists();
    // Throws std::logic_error with no active controller.
    void OnGameplayFinishAction(const std::shared_ptr<Gameplay::GameplayFinishActionData>& data);
    // With no active controller: an error line, nothing else.
    void OnGameplayHomeAction(const std::shared_ptr<Gameplay::GameplayHomeActionData>& data);
    // False when there is no controller.
    bool IsLevelIndexLooped(int levelIndex) const;

private:
    void OnLevelStatusChanged(LevelStatus status);
    LevelController& RequireActiveController(std::string_view operation) const;

    std::vector<LevelControllerBase*> levelControllerObjects_;
    LevelStatus currentLevelStatus_ = LevelStatus::None;
    LevelSystem::LevelBaseType currentLevelType_ = LevelSystem::LevelBaseType::Default;
    Engine::Event<LevelStatus> levelStatusChanged_;
    std::vector<LevelController*> levelControllers_;
    LevelController* activeLevelController_ = nullptr;
    std::shared_ptr<Gameplay::GameplayStartActionData> activeGameplayData_;
    Engine::Subscription statusSubscription_;
};

}  // namespace GameSystem::LevelSystem
