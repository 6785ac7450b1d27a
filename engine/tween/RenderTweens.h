#pragma once

#include "engine/math/Vector4.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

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

// The fill amount of an interface image, to `end` clamped to 0..1. Bound to the image like a fade.
Tween FillAmount(UI::Image& image, float end, float duration);

}  // namespace RenderTweens
}  // namespace Engine
