#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/GameplayState.h"
#include "core/haptics/HapticType.h"
#include "core/managers/IManager.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "gameplay/Forward.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/framework/LevelStatus.h"
#include "gameplay/manager/GameplayResultDataController.h"

namespace GameSystem::LevelSystem {
class LevelManager;
template <class T>
class LevelControllerBaseOf;
class LevelControllerProperties;
using LevelController = LevelControllerBaseOf<LevelControllerProperties>;
}  // namespace GameSystem::LevelSystem

namespace GameSystem::Modules::ProgressiveEvent {
class ProgressiveEventManager;
}  // namespace GameSystem::Modules::ProgressiveEvent

namespace GameSystem::Gameplay {

// The registered manager through which the game reaches the level system: it hands the gameplay
// requests to the level manager, turns the level status into the gameplay state and the level's public
// signals, grants the coin reward, plays the end haptics and answers level queries.
//
// The scene builder sets the level manager; without one every operation writes an error line and does
// nothing (queries give empty answers).
class GameplayManager : public Engine::Component, public Managers::IManager {
public:
    // Scene setting; subscribes to the level manager's status changes.
    void SetLevelManager(LevelSystem::LevelManager* manager);
    LevelSystem::LevelManager* GetLevelManager() const { return levelManager_; }

    GameplayManager() = default;
    GameplayManager(const GameplayManager&) = delete;
    GameplayManager& operator=(const GameplayManager&) = delete;

    void OnRemoteConfigLoaded() override;
    void Initialize() override;

    virtual void OnGameplayStartAction(std::shared_ptr<GameplayStartActionData> data);
    virtual void OnGameplayFinishAction(std::shared_ptr<GameplayFinishActionData> data);
    virtual void OnGameplayHomeAction(std::shared_ptr<GameplayHomeActionData> data);

    Enum::GameplayState CurrentGameplayState() const { return currentGameplayState_; }
    // Null before the first start request.
    std::shared_ptr<GameplayResultData> GetCurrentResultData() const;
    virtual std::shared_ptr<LevelSystem::LevelDataSO> GetCurrentLevelData() const;
    virtual std::shared_ptr<LevelSystem::LevelDataSO> GetPreviousLevelData() const;
    std::string GetLevelId(int levelIndex) const;
    std::vector<std::string> GetLevelIds(int startingLevelIndex, int levelCount) const;
    virtual bool IsLevelIndexLooped(int levelIndex) const;
    bool IsSequentialLevelCompleted(const std::string& levelId) const;
    // The hidden object view with that id, or null.
    RevovaZevuvi::MapSystem::SelectableItem* GetSelectableItem(const std::string& itemId) const;

private:
    void PrepareForGameplay(const std::shared_ptr<GameplayStartActionData>& data);
    void ChangeCurrentGameplayState(Enum::GameplayState newState);
    void OnLevelStatusChanged(LevelSystem::LevelStatus status);
    void FireGameplayFinished(bool success);
    // Waits `delay` seconds of scaled time, plays the haptic, then changes the state.
    Engine::Routine GameplayFinishRoutine(Enum::GameplayState newState, float delay,
                                          ::Common::HapticType hapticType);
    bool HasLevelManager(const char* operation) const;
    // The level manager's active controller; null (with an error line) without a level manager.
    LevelSystem::LevelController* ActiveController(const char* operation) const;

    LevelSystem::LevelManager* levelManager_ = nullptr;
    Engine::Subscription levelStatusSubscription_;
    Enum::GameplayState currentGameplayState_ = Enum::GameplayState::None;
    Modules::ProgressiveEvent::ProgressiveEventManager* progressiveEventManager_ = nullptr;
    GameplayResultDataController gameplayResultDataController_;
    std::shared_ptr<GameplayStartActionData> gameplayStartActionData_;
};

}  // namespace GameSystem::Gameplay
