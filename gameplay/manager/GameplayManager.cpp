/*
 * Stands between the game's requests and the level system. A start request fills in the start
 * data, opens a fresh result and runs the level manager; the level then reports back through its
 * status subscription, and each status becomes a public signal. The end of a level also sends the
 * reward and starts a short routine that changes the gameplay state later. The stored start data
 * and the current result are shared by these paths, so a start has to prepare them before the
 * level manager is called.
 */
#include "gameplay/manager/GameplayManager.h"

#include <fmt/format.h>

#include <utility>

#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/haptics/HapticHelper.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/managers/RemoteConfig.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/progressive_event/ProgressiveEventManager.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"

namespace GameSystem::Gameplay {

using Common::AppLog;
using Common::HapticType;
using Enum::GameplayState;
using LevelSystem::LevelStatus;
using Vantor::Utils::Signals;

namespace {

// Seconds between the report of an end and the matching state change. A pre-fail uses the failure
// delay too.
constexpr float kSuccessDelay = 0.2f;
constexpr float kFailureDelay = 0.5f;

}  // namespace

void GameplayManager::SetLevelManager(LevelSystem::LevelManager* manager) {
    levelManager_ = manager;
    // Dropped before the new pointer is looked at, so a replaced manager can no longer report
    // here, and passing null simply detaches.
    levelStatusSubscription_.Reset();
    if (levelManager_ != nullptr) {
        levelStatusSubscription_ =
            levelManager_->LevelStatusChanged().Subscribe(this, &GameplayManager::OnLevelStatusChanged);
    }
}

void GameplayManager::OnRemoteConfigLoaded() {
    if (HasLevelManager("OnRemoteConfigLoaded")) levelManager_->OnRemoteConfigLoaded();
}

void GameplayManager::Initialize() {
    // Looked up once and kept, so the progressive-event manager has to be registered before this
    // runs. Its absence is not fatal: levels are still played, only without a mission type.
    progressiveEventManager_ =
        Managers::AppManagerBase::TryGetManager<Modules::ProgressiveEvent::ProgressiveEventManager>();
    if (progressiveEventManager_ == nullptr) {
        AppLog::Error("No progressive-event manager is registered; levels start with mission type None",
                      "Initialize");
    }
    if (HasLevelManager("Initialize")) levelManager_->Initialize();
}

// Runs in a fixed order: Creating is announced, the data is prepared, the level manager builds or
// continues the level, and UserControl follows. The level's own statuses arrive during the third
// step, so their listeners still see Creating. Without a level manager it returns before any state
// change.
void GameplayManager::OnGameplayStartAction(std::shared_ptr<GameplayStartActionData> data) {
    if (!HasLevelManager("OnGameplayStartAction")) return;
    ChangeCurrentGameplayState(GameplayState::Creating);
    // Has to come before the level manager's call, because the prepared, started and continued
    // signals sent during that call carry the data stored here.
    PrepareForGameplay(data);
    levelManager_->OnGameplayStartAction(data);
    // The level is known only after the level manager has handled the request, so listeners to the
    // prepared and started signals find a result that has no level id yet. Without an active
    // controller the id and difficulty stay unset.
    if (LevelSystem::LevelController* controller = levelManager_->ActiveLevelController()) {
        gameplayResultDataController_.SetLevelId(controller->LevelID());
        if (const auto levelData = controller->GetCurrentLevelData()) {
            gameplayResultDataController_.SetLevelDifficulty(levelData->levelDifficulty);
        }
    }
    ChangeCurrentGameplayState(GameplayState::UserControl);
}

void GameplayManager::OnGameplayFinishAction(std::shared_ptr<GameplayFinishActionData> data) {
    if (HasLevelManager("OnGameplayFinishAction")) levelManager_->OnGameplayFinishAction(data);
}

void GameplayManager::OnGameplayHomeAction(std::shared_ptr<GameplayHomeActionData> data) {
    if (HasLevelManager("OnGameplayHomeAction")) levelManager_->OnGameplayHomeAction(data);
}

std::shared_ptr<GameplayResultData> GameplayManager::GetCurrentResultData() const {
    return gameplayResultDataController_.GetCurrentResultData();
}

// Null can mean no level manager, no active controller or a controller without level data; callers
// have to handle it in each case.
std::shared_ptr<LevelSystem::LevelDataSO> GameplayManager::GetCurrentLevelData() const {
    LevelSystem::LevelController* controller = ActiveController("GetCurrentLevelData");
    return controller != nullptr ? controller->GetCurrentLevelData() : nullptr;
}

std::shared_ptr<LevelSystem::LevelDataSO> GameplayManager::GetPreviousLevelData() const {
    LevelSystem::LevelController* controller = ActiveController("GetPreviousLevelData");
    return controller != nullptr ? controller->GetPreviousLevelData() : nullptr;
}

std::string GameplayManager::GetLevelId(int levelIndex) const {
    LevelSystem::LevelController* controller = ActiveController("GetLevelId");
    return controller != nullptr ? controller->GetLevelId(levelIndex) : std::string();
}

std::vector<std::string> GameplayManager::GetLevelIds(int startingLevelIndex, int levelCount) const {
    LevelSystem::LevelController* controller = ActiveController("GetLevelIds");
    return controller != nullptr ? controller->GetLevelIds(startingLevelIndex, levelCount)
                                 : std::vector<std::string>();
}

bool GameplayManager::IsLevelIndexLooped(int levelIndex) const {
    // The error check comes first, so without a level manager the answer is false and the pointer
    // is not touched.
    return HasLevelManager("IsLevelIndexLooped") && levelManager_->IsLevelIndexLooped(levelIndex);
}

bool GameplayManager::IsSequentialLevelCompleted(const std::string& levelId) const {
    LevelSystem::LevelController* controller = ActiveController("IsSequentialLevelCompleted");
    return controller != nullptr && controller->IsLevelCompleted(levelId);
}

RevovaZevuvi::MapSystem::SelectableItem* GameplayManager::GetSelectableItem(const std::string& itemId) const {
    LevelSystem::LevelController* controller = ActiveController("GetSelectableItem");
    return controller != nullptr ? controller->GetSelectableItem(itemId) : nullptr;
}

// Writes into the caller's own data object, which must not be null. Both changes come before
// CreateResultData, so that the result is built from the final values.
void GameplayManager::PrepareForGameplay(const std::shared_ptr<GameplayStartActionData>& data) {
    // Default means that the request leaves the choice of level kind to the remote config; an
    // explicit kind is kept.
    if (data->LevelBaseType() == LevelSystem::LevelBaseType::Default) {
        data->SetLevelBaseType(RemoteConfigNS::RemoteConfig::DefaultLevelBaseType);
    }
    data->SetMissionType(progressiveEventManager_ != nullptr
                             ? progressiveEventManager_->CurrentMissionType()
                             : Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
    // Each start opens a new result, also when a level is continued. A holder of the earlier
    // result keeps the old object and sees no later changes.
    gameplayResultDataController_.CreateResultData(*data);
    gameplayStartActionData_ = data;
}

// The new state is stored before the signal goes out, so a listener that asks CurrentGameplayState
// gets the same value as newState. The signal is sent even when both states are equal.
void GameplayManager::ChangeCurrentGameplayState(GameplayState newState) {
    const GameplayState oldState = std::exchange(currentGameplayState_, newState);
    Signals::Get<GameplayStateChanged>().Dispatch(oldState, newState);
}

void GameplayManager::OnLevelStatusChanged(LevelStatus status) {
    switch (status) {
        case LevelStatus::Prepared:
            return Signals::Get<GameplayPrepared>().Dispatch(gameplayStartActionData_);
        case LevelStatus::Started:
            return Signals::Get<GameplayStarted>().Dispatch(gameplayStartActionData_);
        case LevelStatus::PreFailed:
            // Listeners hear of the pre-fail at once, while the state stays as it is until the
            // routine has waited 0.5 seconds.
            Signals::Get<GameplayPreFailed>().Dispatch(GetCurrentResultData());
            StartRoutine(GameplayFinishRoutine(GameplayState::PreFail, kFailureDelay, HapticType::Failure));
            return;
        case LevelStatus::Continued:
            // No state change belongs here: a continue arrives through OnGameplayStartAction,
            // which sets the states around it.
            return Signals::Get<GameplayContinued>().Dispatch(gameplayStartActionData_);
        case LevelStatus::FinishSuccess:
            return FireGameplayFinished(true);
        case LevelStatus::FinishFail:
            return FireGameplayFinished(false);
        case LevelStatus::None:
            return;
    }
}

// The order matters on success: the coins are sent first so that the result carried by
// GameplayFinished already holds them. A failed level sends neither coins nor the daily task.
void GameplayManager::FireGameplayFinished(bool success) {
    if (success) {
        const auto levelData = GetCurrentLevelData();
        // The comparison is strict. With a NoHardLevelCount of 29, a hard level pays the hard
        // reward at 30 but the normal one at 29. Missing level data also means the normal reward.
        const bool hard = SaveSystem::GlobalSaveData::Level->Amount() >
                              LevelSystem::Sequential::SequentialRemoteConfig::NoHardLevelCount &&
                          levelData != nullptr &&
                          levelData->levelDifficulty == LevelSystem::LevelDifficulty::Hard;
        const int32_t reward = hard ? RevovaZevuvi::RevovaZevuviRemoteConfig::HardLevelCoinReward
                                    : RevovaZevuvi::RevovaZevuviRemoteConfig::NormalLevelCoinReward;
        Signals::Get<AddAmountToGameplayData>().Dispatch(GameplayDataType::Gold, reward);
        Signals::Get<::Common::DailyTaskRequested>().Dispatch(
            RevovaZevuvi::DailyTaskSystem::DailyTaskType::CompleteLevel);
    }
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Finished);
    Signals::Get<GameplayFinished>().Dispatch(success, GetCurrentResultData());
    if (success) {
        StartRoutine(GameplayFinishRoutine(GameplayState::FinishSuccess, kSuccessDelay, HapticType::Success));
    } else {
        StartRoutine(GameplayFinishRoutine(GameplayState::FinishFail, kFailureDelay, HapticType::Failure));
    }
}

// The parameters are taken by value because the coroutine still needs them after the wait, when
// the caller has long returned.
Engine::Routine GameplayManager::GameplayFinishRoutine(GameplayState newState, float delay,
                                                       HapticType hapticType) {
    co_await Engine::Wait::Seconds(delay);
    ::Common::HapticHelper::Play(hapticType);
    ChangeCurrentGameplayState(newState);
}

// The operation name goes into the error line, so the log shows which request or query had no
// level manager to go to.
bool GameplayManager::HasLevelManager(const char* operation) const {
    if (levelManager_ != nullptr) return true;
    AppLog::Error("The gameplay manager has no level manager", operation);
    return false;
}

// Null has two causes: without a level manager an error line is written, while a level manager
// with no active controller gives null silently.
LevelSystem::LevelController* GameplayManager::ActiveController(const char* operation) const {
    return HasLevelManager(operation) ? levelManager_->ActiveLevelController() : nullptr;
}

}  // namespace GameSystem::Gameplay
