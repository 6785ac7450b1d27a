#pragma once

#include "core/data/Direction.h"
#include "engine/json/JsonObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorJson.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/LocalizedStringJson.h"
#include "gameplay/tutorial/TutorialLevelExtras.h"
#include "gameplay/tutorial/TutorialStepName.h"
#include "gameplay/tutorial/TutorialStepType.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// One authored step of the first-level tutorial, an entry of the tutorial settings asset.
class TutorialStepData {
public:
    TutorialStepType type = TutorialStepType::SelectItem;
    TutorialStepName stepName = TutorialStepName::none;
    bool showBackground = false;  // darken the screen behind the step
    float backgroundAlpha = 0.0f;  // opacity of that backdrop, 0..1
    bool cameraIsZoomed = false;  // a SelectItem step zooms onto its target before hinting it
    float zoomDuration = 0.0f;    // seconds of the step's camera zoom
    float stepDelay = 0.0f;       // seconds before the step's overlay shows
    float minZoomSize = 0.0f;     // smallest camera size while the zoom step's gesture runs
    bool hasDescription = false;  // authoring aid; the overlay decides by the step's type
    Engine::Vector2 panelPosition;  // anchored position of the info panel's text box
    ::GameSystem::Enum::Direction panelAlignment = ::GameSystem::Enum::Direction::None;  // authoring aid
    Engine::LocalizedString description;
    StringTutorialLevelExtrasDictionary levelExtras;  // per level id

    bool IsZoomStep() const { return type == TutorialStepType::Zoom; }
};

ENGINE_JSON_OBJECT(TutorialStepData, (type, "type"), (stepName, "stepName"), (showBackground, "showBackground"),
                   (backgroundAlpha, "backgroundAlpha"), (cameraIsZoomed, "cameraIsZoomed"),
                   (zoomDuration, "zoomDuration"), (stepDelay, "stepDelay"), (minZoomSize, "minZoomSize"),
                   (hasDescription, "hasDescription"), (panelPosition, "panelPosition"),
                   (panelAlignment, "panelAlignment"), (description, "description"),
                   (levelExtras, "levelExtras"))

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
