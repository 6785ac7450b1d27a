#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// One element of the tutorial overlay as plain state: nothing is drawn.
struct TutorialOverlayElement {
    bool active = false;
    float alpha = 1.0f;
    float scale = 1.0f;
    // A UI world point for the selection and zoom hands, an anchored position for the rest.
    Engine::Vector3 position;
};

// What the first-level tutorial's overlay shows.
struct TutorialOverlayState {
    TutorialOverlayElement bg;  // the backdrop
    TutorialOverlayElement hintHand;
    TutorialOverlayElement selectionHand;
    TutorialOverlayElement zoomHand;
    bool zoomHandShowsZoomIn = false;           // which of the two zoom pictures the hand shows
    TutorialOverlayElement infoPanelContainer;  // the full-screen button behind the info panel
    bool infoPanelContainerClickable = false;
    bool infoPanelContainerImageShown = false;
    TutorialOverlayElement infoPanel;
    TutorialOverlayElement infoPanelDescription;  // the text box
    std::string infoPanelDescriptionText;
    Engine::Vector2 containerOffsetMin;  // the full-screen container's lower offset (room for a banner)
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
