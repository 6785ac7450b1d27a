#pragma once

#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "engine/Forward.h"
#include "features/Forward.h"

// Collections and the level-win progress bar.
namespace Common {

// The collection manager finished its late initialisation.
VANTOR_SIGNAL(Common, CollectionInitialized);
// A level changed the current collection: whether the collection changed, the previous level's difficulty.
VANTOR_SIGNAL(Common, CollectionUpdated, bool, GameSystem::LevelSystem::LevelDifficulty);
// Show a collection's information popup: the collection, whether it opens at the end of a level (rather
// than from a tap on the collection), the level's difficulty.
VANTOR_SIGNAL(Common, CollectionInfoFetched,
              std::shared_ptr<GameSystem::RevovaZevuvi::CollectionSystem::CollectionElement>, bool,
              GameSystem::LevelSystem::LevelDifficulty);
// The collection information popup closed.
VANTOR_SIGNAL(Common, CollectionChanged);
// Whether any collection is unlocked.
VANTOR_SIGNAL(Common, CollectionStatusChanged, bool);
// A collection item was collected; its picture.
VANTOR_SIGNAL(Common, CollectionItemCollected, std::shared_ptr<Engine::Sprite>);
// Redraw the collection progress.
VANTOR_SIGNAL(Common, CollectionForceUpdated);
// The collection animation finished; the application object answers with the difficulty look of the
// current level.
VANTOR_SIGNAL(Common, CollectionInfoAnimationCompleted);
// The progress bar advanced: the current step and the count.
VANTOR_SIGNAL(Common, ProgressEventUpdated,
              std::shared_ptr<GameSystem::RevovaZevuvi::ProgressSystem::ProgressEvent>, int32_t);
// Redraw the progress bar.
VANTOR_SIGNAL(Common, ProgressForceUpdated);

}  // namespace Common
