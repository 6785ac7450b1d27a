#pragma once

#include <vector>

#include "screens/placeholders/ScreenDefinition.h"

namespace Engine {
class GameObject;
}

namespace UI::Placeholders {

// Registers one engine template per placeholder screen, under the screen's name. A copy is a full-screen
// rect with its canvas group, controller and fades, a content rect holding the title (a localized label),
// and the buttons in a row at the bottom of the content area (a rect with an image that takes the
// touches and a CustomButton each; children of the root, so that "DailyRewardPopup/CloseButton" names
// one). A popup also takes every touch that falls beside its buttons, so that nothing below it is pressed.
//
// The screens that keep their class (three of the panels the frame keeps) get it; every other one is a
// PlaceholderWindow, PlaceholderPopup or PlaceholderPanel by its kind.
class PlaceholderTemplates {
public:
    // The screens of "UI/Screens"; an entry whose class needs another kind is left out with an error
    // line. Returns the names registered.
    static std::vector<std::string> Register();
    static std::vector<std::string> Register(const std::vector<ScreenDefinition>& definitions);
    // Builds one copy of the screen.
    static Engine::GameObject* Build(const ScreenDefinition& definition);
};

}  // namespace UI::Placeholders
