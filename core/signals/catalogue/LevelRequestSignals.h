#pragma once

#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// Requests to start, finish and leave a level; the records are shared by every listener of a dispatch.
namespace Common {

// Start, continue or retry a level.
VANTOR_SIGNAL(Common, RequestGameplayStartAction,
              std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>);
// Finish the running level (the debug cheats).
VANTOR_SIGNAL(Common, RequestGameplayFinishAction,
              std::shared_ptr<GameSystem::Gameplay::GameplayFinishActionData>);
// Leave the finished level for the menu.
VANTOR_SIGNAL(Common, RequestGameplayHomeAction,
              std::shared_ptr<GameSystem::Gameplay::GameplayHomeActionData>);

}  // namespace Common
