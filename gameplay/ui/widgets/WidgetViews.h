#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

// Parts the HUD widgets' builders put together. Sizes are in canvas units around a centred pivot; the
// window's layout places the widgets.
namespace GameSystem::RevovaZevuvi::UI::WidgetViews {

Engine::UI::UiRect* AddRect(std::string name, Engine::Transform* parent, Engine::Vector2 size);
// Anchors the rect to its parent's whole area.
Engine::UI::UiRect* Stretch(Engine::UI::UiRect* rect);
// An image that catches no rays (only the widget's own graphic takes presses).
Engine::UI::Image* AddImage(std::string name, Engine::Transform* parent, Engine::Vector2 size);
Engine::UI::TextLabel* AddText(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                               std::string text);
// A text at `position` that shows the translation of `term`.
Engine::UI::TextLabel* AddTerm(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                               Engine::Vector2 size, std::string term);
Engine::UI::CanvasGroup* AddFadeGroup(std::string name, Engine::Transform* parent, Engine::Vector2 size);
// A nested canvas that draws in its parent's order until focus overrides it, with a raycaster so that
// its button can still be pressed.
Engine::UI::Canvas* AddCanvas(Engine::GameObject& object);

}  // namespace GameSystem::RevovaZevuvi::UI::WidgetViews
