#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
class UiRect;
}  // namespace Engine::UI

namespace UI::Common {

// Small operations on interface objects that screens share.
class UIExtensions {
public:
    // Keeps the colour, replaces its alpha (plain and advanced images alike).
    static void SetAlpha(Engine::UI::Graphic& image, float a);
    // Through hue, saturation and value: the saturation raised by `amount` (not clamped), or replaced by
    // it; the result is opaque.
    static Engine::Color AddSaturation(Engine::Color c, float amount);
    static Engine::Color SetSaturation(Engine::Color c, float amount);

    // Insets from the parent's edges: the lower-left offset for left and bottom, the negated upper-right
    // offset for right and top.
    static void SetLeft(Engine::UI::UiRect& rt, float left);
    static void SetBottom(Engine::UI::UiRect& rt, float bottom);
    static void SetRight(Engine::UI::UiRect& rt, float right);
    static void SetTop(Engine::UI::UiRect& rt, float top);

    // A new empty object, or an instance of the registered template (an unknown name raises
    // std::out_of_range), named `name` under `parent` with local scale 1, position 0 and no rotation.
    static Engine::GameObject* CreateChild(Engine::Transform& parent, std::string_view name,
                                           std::string_view templateName = {});
    static void ResetTransform(Engine::Transform& transform);
};

}  // namespace UI::Common
