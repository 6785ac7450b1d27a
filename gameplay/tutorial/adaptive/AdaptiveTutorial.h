#pragma once

#include <memory>

#include "core/containers/SerializedDictionary.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive {

// The adaptive tutorials' contents by type; a type without an entry is never shown. The contents are
// shared with the signals that show them.
class AdaptiveTutorial
    : public ::Common::SerializedDictionary<AdaptiveTutorialType, std::shared_ptr<AdaptiveTutorialData>> {
public:
    using SerializedDictionary::SerializedDictionary;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive
