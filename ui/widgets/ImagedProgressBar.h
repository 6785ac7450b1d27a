#pragma once

#include <utility>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace UI::Common {

// A bar drawn as a filled image, moving to each new fill over a fixed time.
class ImagedProgressBar : public Engine::Component {
public:
    void SetImage(Engine::UI::Image* image) { image_ = image; }
    void SetDuration(float seconds) { duration_ = seconds; }
    void SetEase(Engine::Easing ease) { ease_ = std::move(ease); }

    // Instant: the fill at once, a running tween left alone. Otherwise the running tween is killed where
    // it stands and a new one moves the fill to the target; it ends with the widget's object.
    void SetFill(float fillTarget, bool isInstant);

private:
    Engine::WeakRef<Engine::UI::Image> image_;
    float duration_ = 0.0f;
    Engine::Easing ease_;
    Engine::Tween fillTween_;
};

}  // namespace UI::Common
