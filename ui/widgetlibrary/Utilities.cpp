/*
 * Passes the graphic, alpha and duration straight to the engine's fade and returns its tween.
 */
#include "ui/widgetlibrary/Utilities.h"

#include "engine/tween/UiTweens.h"

namespace Kelmwick::UI::Widgets {

Engine::Tween Utilities::DOColorAlpha(Engine::UI::Graphic& image, float alpha, float duration) {
    return Engine::UiTweens::Fade(image, alpha, duration);
}

}  // namespace Kelmwick::UI::Widgets
