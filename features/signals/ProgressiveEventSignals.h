#pragma once

#include <memory>
#include <vector>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "features/Forward.h"

// The progressive event.
namespace Common {

// Add a finished level's progressive-event pieces; the application object forwards it to the event.
VANTOR_SIGNAL(Common, CurrentProgressiveEventGameData,
              std::shared_ptr<GameSystem::Data::GameplayData::GameplayProgressiveEventData>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// The pieces were added: the pieces, the missions they completed, the change record.
VANTOR_SIGNAL(Common, CurrentProgressiveEventGameDataGiven,
              std::shared_ptr<GameSystem::Data::GameplayData::GameplayProgressiveEventData>,
              std::vector<std::shared_ptr<GameSystem::Modules::ProgressiveEvent::ProgressiveEventMission>>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// The reward popup was closed; the bar animation continues.
VANTOR_SIGNAL(Common, ProgressiveEventRewardPopupClosed);
VANTOR_SIGNAL(Common, NextProgressiveEventStarted);
// The current event's data is ready.
VANTOR_SIGNAL(Common, ProgressiveEventInfoFetched);
// The reward animation finished.
VANTOR_SIGNAL(Common, ProgressiveEventRewardGiven);
// The last mission of the event was reached.
VANTOR_SIGNAL(Common, ProgressiveEventCompleted);

}  // namespace Common
