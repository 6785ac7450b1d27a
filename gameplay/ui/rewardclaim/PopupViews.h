#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace UI::Buttons {
class CustomButton;
}

// Parts the popup builders put together.
namespace GameSystem::RevovaZevuvi::UI::PopupViews {

// A full-screen root with its canvas group and a clear back image that takes every touch beside the
// popup's buttons, so that nothing below is pressed.
Engine::GameObject* AddPopupRoot(std::string name);
// A button with its own image, centred on `anchoredPosition` of its parent.
::UI::Buttons::CustomButton* AddButton(std::string name, Engine::Transform* parent, Engine::Vector2 anchoredPosition,
                                       Engine::Vector2 size);

}  // namespace GameSystem::RevovaZevuvi::UI::PopupViews
