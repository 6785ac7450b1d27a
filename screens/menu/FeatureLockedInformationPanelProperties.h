#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Vector2.h"
#include "ui/framework/properties/PanelProperties.h"

namespace UI::Windows::MainMenu {

// The locked-feature tooltip's text and where it points.
class FeatureLockedInformationPanelProperties : public Vantor::UIFramework::PanelProperties {
public:
    static constexpr std::string_view FullName =
        "UI.Windows.MainMenu.FeatureLockedInformationPanelProperties";

    // The template's values (no text, at the origin) until the screen manager shows it with a request's.
    FeatureLockedInformationPanelProperties() = default;
    FeatureLockedInformationPanelProperties(std::string textToShow, Engine::Vector2 anchoredPosition)
        : textToShow(std::move(textToShow)), anchoredPosition(anchoredPosition) {}

    std::string_view FullTypeName() const override { return FullName; }

    std::string textToShow;
    Engine::Vector2 anchoredPosition;
};

}  // namespace UI::Windows::MainMenu
