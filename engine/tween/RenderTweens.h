#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector4.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Engine {

// Tweens of a sprite renderer and of an interface image; each lives only as long as its object. A fade
// targets the renderer, a material tween the renderer's material: TweenManager::KillByTarget(
// &renderer.Material()) stops those.
namespace RenderTweens {

// The colour's alpha.
Tween Fade(SpriteRenderer& renderer, float alpha, float duration);

// A property of the renderer's own material (by MaterialProperty::Id).
Tween MaterialFloat(SpriteRenderer& renderer, int propertyId, float end, float duration);
Tween MaterialVector(SpriteRenderer& renderer, int propertyId, Vector4 end, float duration);

// The fill amount of an image with FillAmount() and a clamping SetFillAmount(amount) (an interface
// image among them), to `end` clamped to 0..1. Bound to the image like a fade.
template <class FilledImage>
Tween FillAmount(FilledImage& image, float end, float duration) {
    // Each step goes through the setter, which clamps again; the end is clamped so that the tween
    // does not spend part of its time pushing against the bound.
    const float clampedEnd = std::isnan(end) ? 0.0f : std::clamp(end, 0.0f, 1.0f);
    return Tweens::To<float>([&image] { return image.FillAmount(); },
                             [&image](float amount) { image.SetFillAmount(amount); }, clampedEnd, duration)
        .BindTo(image);
}

}  // namespace RenderTweens
}  // namespace Engine
