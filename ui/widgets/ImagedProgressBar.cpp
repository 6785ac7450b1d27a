/*
 * Sets an image's fill at once or through a tween, keeping hold of that tween so the next animated
 * call can replace it.
 */
#include "ui/widgets/ImagedProgressBar.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/RenderTweens.h"
#include "engine/ui/Image.h"

namespace UI::Common {

void ImagedProgressBar::SetFill(float fillTarget, bool isInstant) {
    Engine::UI::Image* image = image_.Get();
    if (image == nullptr) return;
    if (isInstant) {
        image->SetFillAmount(fillTarget);
        return;
    }
    // Two live tweens would both write the same image's fill, so the old one goes first.
    fillTween_.Kill(false);
    fillTween_ = Engine::RenderTweens::FillAmount(*image, fillTarget, duration_);
    fillTween_.SetEase(ease_).LinkTo(*GetGameObject());
}

}  // namespace UI::Common
