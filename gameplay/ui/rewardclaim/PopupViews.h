#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/framework/ScreenId.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace UI::Buttons {
class CustomButton;
class CustomButtonWithText;
}  // namespace UI::Buttons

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

// The popup's controller on `root`, a popup over the darkening with its screen id, and as direct children
// its "Panel" image and its "Title", the screen's title term ("Screens/<id>").
template <class TPopup>
TPopup* AddTitledPopup(Engine::GameObject& root, ::UI::ScreenId id, Engine::Vector2 panelSize,
                       Engine::Vector2 titlePosition, Engine::Vector2 titleSize) {
    auto* popup = root.AddComponent<TPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->Properties()->SetIsDarkenBackgroundActive(true);
    popup->SetScreenId(id);
    WidgetViews::AddImage("Panel", root.GetTransform(), panelSize);
    WidgetViews::AddTerm("Title", root.GetTransform(), titlePosition, titleSize,
                         "Screens/" + Engine::ToString(id));
    return popup;
}

}  // namespace GameSystem::RevovaZevuvi::UI::PopupViews
