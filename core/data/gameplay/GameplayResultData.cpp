/*
 * Builds the empty result of a level: four counters at zero and Normal difficulty.
 */
#include "core/data/gameplay/GameplayResultData.h"

namespace GameSystem::Gameplay {

namespace Records = Data::GameplayData;

// Only the progressive-event counter takes its item type from the caller. Each counter is a
// separate shared object, so whoever holds one sees later additions to it.
GameplayResultData::GameplayResultData(Modules::ProgressiveEvent::ProgressiveEventMissionType missionType)
    : gold_(std::make_shared<Records::GameplayConsumableData>(0, Enum::ConsumableItemType::Gold)),
      health_(std::make_shared<Records::GameplayConsumableData>(0, Enum::ConsumableItemType::Health)),
      progressiveEvent_(std::make_shared<Records::GameplayProgressiveEventData>(0, missionType)),
      progress_(std::make_shared<Records::GameplayProgressData>(0, Enum::ProgressItemType::Star)),
      levelDifficulty_(LevelSystem::LevelDifficulty::Normal) {}

}  // namespace GameSystem::Gameplay
