#pragma once

#include <memory>

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"

// The first-level tutorial and the adaptive tutorials.
namespace Common {

// The first-level tutorial moved to a step; the step's data.
VANTOR_SIGNAL(Common, TutorialStepUpdated,
              std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData>);
// The player completed a tutorial step of the given type.
VANTOR_SIGNAL(Common, TutorialStepCompleted, GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType);
VANTOR_SIGNAL(Common, TutorialCompleted);
// Show an adaptive tutorial of the given type.
VANTOR_SIGNAL(Common, AdaptiveTutorialRequested,
              GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType);
// An adaptive tutorial is shown: its type and content.
VANTOR_SIGNAL(Common, AdaptiveTutorialShown,
              GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType,
              std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialData>);
// The shown adaptive tutorial ended.
VANTOR_SIGNAL(Common, AdaptiveTutorialCompleted);
// The player tapped an adaptive tutorial's panel; its type.
VANTOR_SIGNAL(Common, AdaptiveTutorialClicked,
              GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType);

}  // namespace Common
