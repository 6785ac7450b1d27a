#pragma once

#include "engine/tween/TweenControls.h"

namespace Engine {

// A handle to one tween (or to a sequence, seen as a tween). Made by the functions of Tweens.h.
class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenRef ref) : TweenControls(ref) {}
};

}  // namespace Engine
