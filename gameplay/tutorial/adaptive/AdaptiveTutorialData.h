#pragma once

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive {

// The authored content of one adaptive tutorial, from the tutorial settings asset. Declared ahead so
// that the tutorial signals can carry it (by shared_ptr); the tutorial settings define it.
class AdaptiveTutorialData;

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive
