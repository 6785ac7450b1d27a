#pragma once

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// One authored step of the first-level tutorial, an entry of the tutorial settings asset. Declared ahead
// so that the tutorial signals can carry it (by shared_ptr); the tutorial settings define it.
class TutorialStepData;

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
