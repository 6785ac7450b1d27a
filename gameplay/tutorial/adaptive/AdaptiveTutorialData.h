#pragma once

#include <utility>

#include "core/containers/StringStringDictionary.h"
#include "engine/json/JsonObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorJson.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/LocalizedStringJson.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive {

// The authored content of one adaptive tutorial, from the tutorial settings asset.
class AdaptiveTutorialData {
public:
    bool inputStated = false;     // give the map's input back when dismissed
    bool showPanel = false;       // show the info panel's text box, not only the overlay content
    Engine::Vector2 panelPosition;  // anchored position of the text box
    Engine::LocalizedString description;
    bool showBackground = false;  // darken the screen and pause the map's input while shown
    float backgroundAlpha = 0.0f;  // opacity of the backdrop, 0..1

    // Placeholders of the description and their values, applied in turn ("{ComboCount}" -> "10").
    const ::Common::StringStringDictionary& DescriptionReplaceDictionary() const {
        return descriptionReplaceDictionary_;
    }
    void SetDescriptionReplaceDictionary(::Common::StringStringDictionary replacements) {
        descriptionReplaceDictionary_ = std::move(replacements);
    }

    ENGINE_JSON_OBJECT_INTRUSIVE(AdaptiveTutorialData, (inputStated, "inputStated"), (showPanel, "showPanel"),
                                 (panelPosition, "panelPosition"), (description, "description"),
                                 (showBackground, "showBackground"), (backgroundAlpha, "backgroundAlpha"),
                                 (descriptionReplaceDictionary_, "descriptionReplaceDictionary"))

private:
    ::Common::StringStringDictionary descriptionReplaceDictionary_;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive
