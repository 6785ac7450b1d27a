#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "ui/framework/ScreenId.h"

namespace UI::Buttons {
class CustomButton;
class CustomButtonWithText;
}  // namespace UI::Buttons

namespace Vantor::UIFramework {
class IWindowProperties;
}  // namespace Vantor::UIFramework

// Parts the popup builders put together.
namespace GameSystem::RevovaZevuvi::UI::PopupViews {

// A full-screen root with its canvas group and a clear back image that takes every touch beside the
// popup's buttons, so that nothing below is pressed.
Engine::GameObject* AddPopupRoot(std::string name);
// A button with its own image, centred on `anchoredPosition` of its parent.
::UI::Buttons::CustomButton* AddButton(std::string name, Engine::Transform* parent,
                                       Engine::Vector2 anchoredPosition, Engine::Vector2 size);
// The same with a label over its whole rect that shows the translation of `term`.
::UI::Buttons::CustomButtonWithText* AddButtonWithText(std::string name, Engine::Transform* parent,
                                                       Engine::Vector2 anchoredPosition, Engine::Vector2 size,
                                                       std::string term);
// The same with a label whose text the code sets.
::UI::Buttons::CustomButtonWithText* AddButtonWithText(std::string name, Engine::Transform* parent,
                                                       Engine::Vector2 anchoredPosition,
                                                       Engine::Vector2 size);

// Makes the popup's window a popup over the darkening with its screen id, and gives `root` as direct
// children its "Panel" image and its "Title", the screen's title term ("Screens/<id>").
void SetUpTitledPopup(Vantor::UIFramework::IWindowProperties& properties, Engine::GameObject& root,
                      ::UI::ScreenId id, Engine::Vector2 panelSize, Engine::Vector2 titlePosition,
                      Engine::Vector2 titleSize);

// The popup's controller on `root`, set up as above.
template <class TPopup>
TPopup* AddTitledPopup(Engine::GameObject& root, ::UI::ScreenId id, Engine::Vector2 panelSize,
                       Engine::Vector2 titlePosition, Engine::Vector2 titleSize) {
    auto* popup = root.AddComponent<TPopup>();
    SetUpTitledPopup(*popup->Properties(), root, id, panelSize, titlePosition, titleSize);
    return popup;
}

}  // namespace GameSystem::RevovaZevuvi::UI::PopupViews
