/*
 * Builds tweens for a sprite renderer's alpha and for properties of its material. The two material
 * functions pass a matching getter and setter pair to one shared template, which supplies the
 * target and the lifetime link.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/tween/Tweens.h"

namespace Engine::RenderTweens {

namespace {

// T is deduced from the accessor pair and from `end`, so the three must agree on the type.
template <class T>
Tween OfMaterial(SpriteRenderer& renderer, T (Material::*get)(int) const, void (Material::*set)(int, T),
                 int propertyId, T end, float duration) {
    // The material is fetched from the renderer on each read and write, while the kill target is
    // the material's address at creation. LinkTo() adds the renderer's lifetime, which the
    // captured reference depends on.
    return Tweens::To<T>([&renderer, get, propertyId] { return (renderer.Material().*get)(propertyId); },
                         [&renderer, set, propertyId](T v) { (renderer.Material().*set)(propertyId, v); },
                         end, duration)
        .SetTarget(TweenTarget(&renderer.Material(), renderer.InstanceId()))
        .LinkTo(renderer);
}

}  // namespace

Tween Fade(SpriteRenderer& renderer, float alpha, float duration) {
    return Tweens::ColorAlpha(renderer, alpha, duration);
}

Tween MaterialFloat(SpriteRenderer& renderer, int propertyId, float end, float duration) {
    return OfMaterial(renderer, &Material::GetFloat, &Material::SetFloat, propertyId, end, duration);
}

Tween MaterialVector(SpriteRenderer& renderer, int propertyId, Vector4 end, float duration) {
    return OfMaterial(renderer, &Material::GetVector, &Material::SetVector, propertyId, end, duration);
}

}  // namespace Engine::RenderTweens
