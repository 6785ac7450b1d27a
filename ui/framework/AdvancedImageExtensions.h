#pragma once

#include "engine/tween/Tween.h"

namespace UI::Common {

class AdvancedImage;

// Tweens of the advanced image.
class AdvancedImageExtensions {
public:
    // The fill amount from where it stands to `endValue` clamped to 0..1, through the image's setter;
    // the image is the tween's target (killing by target stops it) and a destroyed image ends it.
    static Engine::Tween DOFillAmount(AdvancedImage& target, float endValue, float duration);
};

}  // namespace UI::Common
