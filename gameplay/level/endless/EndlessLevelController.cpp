/*
 * Plugs the endless kind into the start sequence that all controllers share. A start request goes
 * to PrepareAndStartLevel, which asks for a level id before it builds an instance; that call
 * throws here, so the properties and prepared steps are not reached on this path.
 */
#include "gameplay/level/endless/EndlessLevelController.h"

#include <stdexcept>
#include <utility>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "gameplay/level/endless/EndlessLevel.h"
#include "gameplay/level/endless/EndlessLevelSaveData.h"

namespace GameSystem::LevelSystem::Endless {

EndlessLevelController::EndlessLevelController()
    : LevelControllerBaseOf(LevelControllerProperties(LevelSystem::LevelBaseType::Endless)) {}

int32_t& EndlessLevelController::LevelTime() {
    return EndlessLevelSaveData::LevelTime.Ref();
}

std::shared_ptr<ILevelProperties> EndlessLevelController::ActiveLevelProperties() const {
    auto* level = dynamic_cast<EndlessLevel*>(ActiveLevel());
    return level != nullptr ? level->Properties() : nullptr;
}

std::string EndlessLevelController::DetermineLevelID(bool /*isRetry*/) {
    // By this point the shared start has cleared the previous level and stored the new request, so
    // a failed start leaves no level instance behind.
    throw std::logic_error("Endless levels are not implemented: no level id can be determined");
}

void EndlessLevelController::SetLevelProperties() {
    auto* level = dynamic_cast<EndlessLevel*>(ActiveLevel());
    if (level == nullptr) throw std::logic_error("The endless controller's level is not an endless level");
    level->SetProperties(std::make_shared<EndlessLevelProperties>(nullptr, Properties().IsRetry()));
}

void EndlessLevelController::OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data) {
    PrepareAndStartLevel(std::move(data));
}

void EndlessLevelController::SetControllerProperties(
    const std::shared_ptr<Gameplay::GameplayStartActionData>& data) {
    MutableProperties().SetIsRetry(data->StartType() == Gameplay::GameplayStartType::Retry);
}

void EndlessLevelController::OnLevelPrepared() {
    // Zeroed before StartLevel, since the started event can start the timer, whose ticks add to
    // this same field through LevelTime().
    EndlessLevelSaveData::LevelTime = 0;
    RequireActiveLevel("Starting an endless level").StartLevel(Properties().IsRetry());
}

}  // namespace GameSystem::LevelSystem::Endless
