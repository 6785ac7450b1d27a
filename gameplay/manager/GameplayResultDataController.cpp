/*
 * Keeps one level result at a time and writes the id, difficulty and signalled amounts into it.
 * The two setters do nothing while no result exists, whereas an amount signal throws then, so
 * CreateResultData has to run before amounts are dispatched.
 */
#include "gameplay/manager/GameplayResultDataController.h"

#include <stdexcept>
#include <utility>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"

namespace GameSystem::Gameplay {

using Vantor::Utils::Signals;

GameplayResultDataController::GameplayResultDataController()
    : addAmountSubscription_(Signals::Get<AddAmountToGameplayData>().Subscribe(
          this, &GameplayResultDataController::OnAddAmountToGameplayData)) {}

void GameplayResultDataController::CreateResultData(const GameplayStartActionData& data) {
    // A new object replaces the old one instead of resetting it, so whoever still holds the
    // previous result keeps its values. The saved level must already be the one being played,
    // because its number is read here.
    current_ = std::make_shared<GameplayResultData>(data.MissionType());
    current_->SetLevelNumber(SaveSystem::GlobalSaveData::Level->Amount());
}

void GameplayResultDataController::SetLevelId(std::string levelId) {
    if (current_) current_->SetLevelId(std::move(levelId));
}

void GameplayResultDataController::SetLevelDifficulty(LevelSystem::LevelDifficulty difficulty) {
    if (current_) current_->SetLevelDifficulty(difficulty);
}

void GameplayResultDataController::OnAddAmountToGameplayData(GameplayDataType dataType, int32_t amount) {
    if (!current_) throw std::logic_error("AddAmountToGameplayData arrived before any level result exists");
    switch (dataType) {
        case GameplayDataType::Gold:
            return current_->GameplayGoldData()->SetAmount(amount);
        case GameplayDataType::Star:
            return current_->GameplayProgressData()->SetAmount(amount);
        case GameplayDataType::Health:
            return current_->GameplayHealthData()->SetAmount(amount);
        case GameplayDataType::ProgressiveEvent:
            return current_->GameplayProgressiveEventData()->SetAmount(amount);
    }
    // Reached only by a value outside the four cases, since each of them returns; no amount has
    // changed by then.
    throw std::out_of_range("dataType: " + Engine::ToString(dataType) +
                            " is not an amount of the level result");
}

}  // namespace GameSystem::Gameplay
