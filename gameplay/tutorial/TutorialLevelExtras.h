#pragma once

#include <string>

#include "core/containers/SerializedDictionary.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// What one tutorial step needs on one level.
struct TutorialLevelExtras {
    std::string targetItemId;  // a hidden object id of that level
    float zoomSize = 0.0f;     // the camera size to zoom to
    bool centerCameraToTargetItem = false;  // centre the camera on the target at level start

    bool operator==(const TutorialLevelExtras&) const = default;
};

ENGINE_JSON_OBJECT(TutorialLevelExtras, (targetItemId, "targetItemId"), (zoomSize, "zoomSize"),
                   (centerCameraToTargetItem, "centerCameraToTargetItem"))

// A step's extras by level id.
class StringTutorialLevelExtrasDictionary
    : public ::Common::SerializedDictionary<std::string, TutorialLevelExtras> {
public:
    using SerializedDictionary::SerializedDictionary;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
