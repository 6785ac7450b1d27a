/*
 * Finds the data a tutorial step keeps for one level, with the level id either passed in or read
 * from the application object's gameplay manager. The value getters share the lookup that reads
 * the id, so a missing step, level or entry reaches them as one null pointer, which they turn into
 * an empty optional or false.
 */
#include "gameplay/tutorial/TutorialUtils.h"

#include "core/managers/AppManagerBase.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/manager/GameplayManager.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

namespace {

// The id of the level in play: the gameplay manager's current level data, if any.
std::optional<std::string> CurrentLevelId() {
    // The id is returned as a copy, so it does not depend on the level data staying alive.
    const auto* app = Managers::AppManagerBase::Instance();
    if (app == nullptr || app->gameplayManager == nullptr) return std::nullopt;
    const auto levelData = app->gameplayManager->GetCurrentLevelData();
    return levelData != nullptr ? std::optional<std::string>(levelData->levelId) : std::nullopt;
}

}  // namespace

const TutorialLevelExtras* TutorialUtils::GetTutorialLevelExtras(const TutorialStepData* step) {
    const std::optional<std::string> levelId = CurrentLevelId();
    // Passing the id picks the two-argument overload, so this is no recursion.
    return levelId ? GetTutorialLevelExtras(step, *levelId) : nullptr;
}

const TutorialLevelExtras* TutorialUtils::GetTutorialLevelExtras(const TutorialStepData* step,
                                                                 std::string_view levelId) {
    if (step == nullptr) return nullptr;
    const auto entry = step->levelExtras.find(std::string(levelId));
    // Points into the step's own dictionary, so it must not be used after the step is gone.
    return entry == step->levelExtras.end() ? nullptr : &entry->second;
}

std::optional<float> TutorialUtils::GetZoomSize(const TutorialStepData* step) {
    const TutorialLevelExtras* extras = GetTutorialLevelExtras(step);
    return extras ? std::optional<float>(extras->zoomSize) : std::nullopt;
}

std::optional<std::string> TutorialUtils::GetTargetItemId(const TutorialStepData* step) {
    const TutorialLevelExtras* extras = GetTutorialLevelExtras(step);
    return extras ? std::optional<std::string>(extras->targetItemId) : std::nullopt;
}

bool TutorialUtils::IsCenterCameraToTargetItem(const TutorialStepData* step) {
    const TutorialLevelExtras* extras = GetTutorialLevelExtras(step);
    return extras != nullptr && extras->centerCameraToTargetItem;
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
