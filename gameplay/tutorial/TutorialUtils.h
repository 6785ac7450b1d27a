#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/tutorial/TutorialLevelExtras.h"
#include "gameplay/tutorial/TutorialStepData.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// A tutorial step's extras for the level in play. Every answer is empty for a null step, a level the
// step has no extras for, and while no level is in play.
class TutorialUtils {
public:
    // The step's entry for the current level (the gameplay manager's level data), or null.
    static const TutorialLevelExtras* GetTutorialLevelExtras(const TutorialStepData* step);
    // The step's entry for the level, or null.
    static const TutorialLevelExtras* GetTutorialLevelExtras(const TutorialStepData* step, std::string_view levelId);

    static std::optional<float> GetZoomSize(const TutorialStepData* step);
    static std::optional<std::string> GetTargetItemId(const TutorialStepData* step);
    static bool IsCenterCameraToTargetItem(const TutorialStepData* step);
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
