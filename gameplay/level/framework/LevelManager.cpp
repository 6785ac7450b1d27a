/*
 * Routes gameplay start, finish and home requests to one active level controller and re-broadcasts
 * that controller's status to listeners. The raw controller list is set first, then filtered into
 * typed controllers, and only those are initialized or matched. A fresh start picks the controller
 * by level kind, while Continue and Retry reuse the one already active. Switching tears down the
 * old controller before the new one is activated and subscribed to.
 */
#include "gameplay/level/framework/LevelManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/logging/AppLog.h"

namespace GameSystem::LevelSystem {

using Common::AppLog;
using Gameplay::GameplayFinishActionData;
using Gameplay::GameplayHomeActionData;
using Gameplay::GameplayStartActionData;
using Gameplay::GameplayStartType;

// Replaces only the raw list; the typed list used for matching changes at the next
// OnRemoteConfigLoaded.
void LevelManager::SetLevelControllerObjects(std::vector<LevelControllerBase*> controllers) {
    levelControllerObjects_ = std::move(controllers);
}

void LevelManager::OnRemoteConfigLoaded() {
    levelControllers_.clear();
    for (LevelControllerBase* object : levelControllerObjects_) {
        // dynamic_cast on a null pointer yields null, so an empty slot takes the same error branch
        // as an entry of the wrong type.
        if (auto* controller = dynamic_cast<LevelController*>(object)) {
            levelControllers_.push_back(controller);
        } else {
            AppLog::Error("A level controller entry is missing or of another form; it is left out",
                          "OnRemoteConfigLoaded");
        }
    }
}

void LevelManager::Initialize() {
    for (LevelController* controller : levelControllers_) controller->InitializeController();
}

LevelController* LevelManager::ActiveLevelController() const {
    if (activeLevelController_ != nullptr) return activeLevelController_;
    LevelController* sequential = nullptr;
    for (LevelController* controller : levelControllers_) {
        if (controller->LevelBaseType() != LevelBaseType::Sequential) continue;
        // A second Sequential controller makes the fallback ambiguous: with two of them the result
        // is null, not the first.
        if (sequential != nullptr) return nullptr;
        sequential = controller;
    }
    return sequential;
}

void LevelManager::OnGameplayStartAction(const std::shared_ptr<GameplayStartActionData>& data) {
    activeGameplayData_ = data;
    const GameplayStartType startType = data->StartType();
    // Continue and Retry must skip the selection, because it would clear the level that they refer
    // to.
    if (startType != GameplayStartType::Continue && startType != GameplayStartType::Retry) {
        DetermineLevelController(data);
    }
    LevelController& controller =
        RequireActiveController(fmt::format("A {} request", Engine::ToString(startType)));
    // The properties go in before the start, since a controller may read the retry flag while it
    // prepares its level.
    controller.SetControllerProperties(data);
    controller.OnGameplayStartAction(data);
}

void LevelManager::DetermineLevelController(const std::shared_ptr<GameplayStartActionData>& data) {
    currentLevelType_ = data->LevelBaseType();
    // The old controller is dropped before the search, so a failed match leaves none active,
    // though currentLevelType_ already holds the requested kind.
    ClearActiveLevelControllerIfExists();
    LevelController* match = nullptr;
    int matches = 0;
    for (LevelController* controller : levelControllers_) {
        if (controller->LevelBaseType() != currentLevelType_) continue;
        match = controller;
        ++matches;
    }
    // Two controllers of the requested kind give matches == 2 and throw, just as zero does.
    if (matches != 1) {
        throw std::invalid_argument(
            fmt::format("A start request for the {} kind needs exactly one controller of "
                        "that kind; there are {}",
                        Engine::ToString(currentLevelType_), matches));
    }
    activeLevelController_ = match;
    match->SetControllerActive(true);
    statusSubscription_ = match->LevelStatusChanged().Subscribe(this, &LevelManager::OnLevelStatusChanged);
}

void LevelManager::ClearActiveLevelControllerIfExists() {
    if (activeLevelController_ == nullptr) return;
    // The member is nulled first, so code reached from the calls below no longer finds this
    // controller active.
    LevelController* controller = std::exchange(activeLevelController_, nullptr);
    controller->SetControllerActive(false);
    // Ending the subscription before the level is cleared keeps status changes from that teardown
    // away from this manager's listeners; currentLevelStatus_ keeps its last value.
    statusSubscription_.Reset();
    controller->ClearActiveLevelIfExists();
}

void LevelManager::OnLevelStatusChanged(LevelStatus status) {
    // Stored before the broadcast, so a listener that reads CurrentLevelStatus sees the new value.
    currentLevelStatus_ = status;
    levelStatusChanged_.Invoke(status);
}

void LevelManager::OnGameplayFinishAction(const std::shared_ptr<GameplayFinishActionData>& data) {
    RequireActiveController("A finish request").OnGameplayFinishAction(data);
}

void LevelManager::OnGameplayHomeAction(const std::shared_ptr<GameplayHomeActionData>& data) {
    if (activeLevelController_ == nullptr) {
        AppLog::Error("A home request arrived with no active level controller", "OnGameplayHomeAction");
        return;
    }
    activeLevelController_->OnGameplayHomeAction(data);
}

bool LevelManager::IsLevelIndexLooped(int levelIndex) const {
    // Uses the Sequential fallback, so it can answer before any start has chosen a controller.
    LevelController* controller = ActiveLevelController();
    return controller != nullptr && controller->IsLevelIndexLooped(levelIndex);
}

LevelController& LevelManager::RequireActiveController(std::string_view operation) const {
    if (activeLevelController_ == nullptr) {
        throw std::logic_error(
            fmt::format("{} needs an active level controller, and none is active", operation));
    }
    return *activeLevelController_;
}

}  // namespace GameSystem::LevelSystem
