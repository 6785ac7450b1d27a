#pragma once

#include "engine/math/Vector2.h"

namespace UI::Popups {

// Canvas units of a popup's or a screen's main button.
inline constexpr Engine::Vector2 kPopupButtonSize{280.0f, 110.0f};

}  // namespace UI::Popups
