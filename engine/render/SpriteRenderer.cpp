/*
 * Works out the area a sprite covers, first in the object's own units from its pixel rect, pivot
 * and pixels per unit, then in the world through the transform. Both are computed on demand, so
 * they follow later changes to the sprite or the transform.
 */
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Sprite.h"

namespace Engine {

namespace {

// Guards the divisions in LocalBounds; the comparison is false for NaN as well.
bool HasUsableScale(const Sprite& sprite) {
    return sprite.pixelsPerUnit > 0.0f;
}

}  // namespace

void SpriteRenderer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (sprite && !HasUsableScale(*sprite))
        Log::Error(fmt::format("Sprite '{}' has {} pixels per unit; its bounds are empty", sprite->name,
                               sprite->pixelsPerUnit));
    // A sprite with an unusable scale is still stored after its error line.
    sprite_ = std::move(sprite);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite_ || !HasUsableScale(*sprite_)) return {};
    // The absolute value keeps the size positive for a rect with a negative side.
    const float width = std::abs(sprite_->rect.width) / sprite_->pixelsPerUnit;
    const float height = std::abs(sprite_->rect.height) / sprite_->pixelsPerUnit;
    // The pivot sits at the object's origin.
    const Vector3 center{(0.5f - sprite_->pivot.x) * width, (0.5f - sprite_->pivot.y) * height, 0.0f};
    return {center, {width, height, 0.0f}};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Vector3 extents = local.Extents();
    const Transform* transform = GetTransform();
    Vector3 low = transform->TransformPoint(local.center - extents);
    Vector3 high = low;
    // Under a rotation a different corner may become the extreme, so the other three are folded
    // into the box too.
    for (const Vector3 corner : {Vector3{-extents.x, extents.y, 0.0f}, Vector3{extents.x, -extents.y, 0.0f},
                                 Vector3{extents.x, extents.y, 0.0f}}) {
        const Vector3 p = transform->TransformPoint(local.center + corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return {(low + high) * 0.5f, high - low};
}

}  // namespace Engine
