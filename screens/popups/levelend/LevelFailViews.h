#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Popups::LevelFail {

class AFinishFailPopup;

// Parts the level-fail popups' builders share.
namespace LevelFailViews {

// The window properties of a level-end popup (in front of everything, darkened behind, hidden when it
// loses the foreground) and its drop-in and throw-out transitions.
void SetUpPopup(AFinishFailPopup& popup, Engine::GameObject& root);
// A popup button with its translated "Label".
Buttons::CustomButton* AddLabelledButton(std::string name, Engine::Transform* parent,
                                         Engine::Vector2 position, std::string term);
// A rect with a fade group, at `position`.
Engine::UI::CanvasGroup* AddGroup(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                                  Engine::Vector2 size);

}  // namespace LevelFailViews

}  // namespace UI::Popups::LevelFail
