#pragma once

#include "engine/tween/Tween.h"

namespace Engine::UI {
class Graphic;
}

namespace Kelmwick::UI::Widgets {

class Utilities {
public:
    // The image's alpha to `alpha` over `duration` seconds, its red, green and blue kept; a duration of
    // 0 sets it when the tween first runs.
    static Engine::Tween DOColorAlpha(Engine::UI::Graphic& image, float alpha, float duration);
};

}  // namespace Kelmwick::UI::Widgets
