/*
 * Passes the image, end value and duration straight to the engine's fill tween and returns the
 * tween it makes.
 */
#include "ui/framework/AdvancedImageExtensions.h"

#include "engine/tween/RenderTweens.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

Engine::Tween AdvancedImageExtensions::DOFillAmount(AdvancedImage& target, float endValue, float duration) {
    return Engine::RenderTweens::FillAmount(target, endValue, duration);
}

}  // namespace UI::Common
