#pragma once

#include "engine/json/JsonObject.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive {

// Whether an adaptive tutorial has been shown.
struct AdaptiveTutorialSaveData {
    AdaptiveTutorialType type = AdaptiveTutorialType::None;
    bool isShown = false;
};

ENGINE_JSON_OBJECT(AdaptiveTutorialSaveData, (type, "type"), (isShown, "isShown"))

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive
