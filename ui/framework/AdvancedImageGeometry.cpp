// The geometry the image's layouts share, and the alpha hit test that maps a point back to the sprite.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::MeshBuilder;

Vector2 AdvancedImage::RectPivot() const {
    return Rect() != nullptr ? Rect()->Pivot() : Vector2{0.5f, 0.5f};
}

// Shrinks one side of the rect until it has the sprite's ratio; the other side keeps its length.
// The space given up is shared out by the pivot, so the pivot point stays where it was. A square
// sprite in a 200 by 100 rect with pivot 0.5 becomes 100 wide and moves right by 50.
Engine::Rect AdvancedImage::PreserveSpriteAspectRatio(Engine::Rect rect, Vector2 spriteSize) const {
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    const Vector2 pivot = RectPivot();
    if (spriteRatio > rectRatio) {
        const float oldHeight = rect.height;
        rect.height = rect.width / spriteRatio;
        rect.y += (oldHeight - rect.height) * pivot.y;
    } else {
        const float oldWidth = rect.width;
        rect.width = rect.height * spriteRatio;
        rect.x += (oldWidth - rect.width) * pivot.x;
    }
    return rect;
}

// Turns the sprite's padding into fractions of its size and applies them to the pixel-adjusted
// rect. A sprite 100 wide with padding 10 on the left and 20 on the right, in a rect 200 wide at x
// 0, spans 20 to 160. Without a sprite the result is the whole rect.
Vector4 AdvancedImage::GetDrawingDimensions(bool preserveAspect) const {
    const Engine::Sprite* sprite = ActiveSprite().get();
    const Vector4 padding = sprite != nullptr ? sprite->padding : Vector4{};
    const Vector2 size = sprite != nullptr ? sprite->Size() : Vector2{};
    // nearbyint rounds halves to even.
    const float w = std::nearbyint(size.x);
    const float h = std::nearbyint(size.y);
    Engine::Rect r = PixelAdjustedRect();
    // The size test keeps a missing or zero-sized sprite out of the ratio, which would be zero
    // over zero.
    if (preserveAspect && size.x * size.x + size.y * size.y > 0.0f) r = PreserveSpriteAspectRatio(r, size);
    // A sprite of no pixels has no padding to take off.
    const float left = w > 0.0f ? padding.x / w : 0.0f;
    const float right = w > 0.0f ? (w - padding.z) / w : 1.0f;
    const float bottom = h > 0.0f ? padding.y / h : 0.0f;
    const float top = h > 0.0f ? (h - padding.w) / h : 1.0f;
    return {r.x + r.width * left, r.y + r.height * bottom, r.x + r.width * right, r.y + r.height * top};
}

// Scales the borders twice per axis: first by how much pixel adjustment changed the rect, then
// down if the two opposite borders no longer fit side by side. Borders of 30 and 50 on a side of
// 40 are halved to 15 and 25, so they meet without overlapping.
Vector4 AdvancedImage::GetAdjustedBorders(Vector4 border, const Engine::Rect& adjustedRect) const {
    const Engine::Rect original = Rect() != nullptr ? Rect()->Rect() : adjustedRect;
    // Opposite borders sit two apart (x with z, y with w), so one axis index reaches both.
    float b[4] = {border.x, border.y, border.z, border.w};
    for (int axis = 0; axis <= 1; ++axis) {
        const float originalSize = Engine::AxisOf(original.Size(), axis);
        const float adjustedSize = Engine::AxisOf(adjustedRect.Size(), axis);
        if (originalSize != 0.0f) {
            const float ratio = adjustedSize / originalSize;
            b[axis] *= ratio;
            b[axis + 2] *= ratio;
        }
        const float combined = b[axis] + b[axis + 2];
        if (adjustedSize < combined && combined != 0.0f) {
            const float ratio = adjustedSize / combined;
            b[axis] *= ratio;
            b[axis + 2] *= ratio;
        }
    }
    return {b[0], b[1], b[2], b[3]};
}

// Corners go in as bottom left, top left, top right, bottom right, and the two triangles share the
// diagonal from the first to the third.
void AdvancedImage::AddQuad(MeshBuilder& builder, Vector2 posMin, Vector2 posMax, Color32 color,
                            Vector2 uvMin, Vector2 uvMax) {
    const int start = static_cast<int>(builder.VertexCount());
    builder.AddVertex({posMin.x, posMin.y, 0.0f}, color, {uvMin.x, uvMin.y});
    builder.AddVertex({posMin.x, posMax.y, 0.0f}, color, {uvMin.x, uvMax.y});
    builder.AddVertex({posMax.x, posMax.y, 0.0f}, color, {uvMax.x, uvMax.y});
    builder.AddVertex({posMax.x, posMin.y, 0.0f}, color, {uvMax.x, uvMin.y});
    builder.AddTriangle(start, start + 1, start + 2);
    builder.AddTriangle(start + 2, start + 3, start);
}

void AdvancedImage::AddQuad(MeshBuilder& builder, const std::array<Vector3, 4>& xy,
                            const std::array<Vector3, 4>& uv, Color32 color) {
    // Indices count from the start of the whole builder, so the vertex count must be read before
    // the corners are added.
    const int start = static_cast<int>(builder.VertexCount());
    for (size_t i = 0; i < 4; ++i) builder.AddVertex(xy[i], color, {uv[i].x, uv[i].y});
    builder.AddTriangle(start, start + 1, start + 2);
    builder.AddTriangle(start + 2, start + 3, start);
}

// Expects a point measured from the rect's lower left corner and an active sprite, which it
// dereferences unchecked. Simple and filled images stretch evenly; the other types are mapped one
// axis at a time, in three zones.
Vector2 AdvancedImage::MapToSpritePixels(Vector2 local, const Engine::Rect& rect) const {
    const Engine::Sprite& sprite = *ActiveSprite();
    const Vector2 spriteSize = sprite.Size();
    if (type_ == Type::Simple || type_ == Type::Filled)
        return {rect.width != 0.0f ? local.x * spriteSize.x / rect.width : 0.0f,
                rect.height != 0.0f ? local.y * spriteSize.y / rect.height : 0.0f};
    const float perUnit = PixelsPerUnit();
    const Vector4 border = sprite.border;
    const Vector4 adjusted = GetAdjustedBorders(border * (1.0f / perUnit), rect);
    const auto map = [&](float value, int axis) {
        const float size = Engine::AxisOf(rect.Size(), axis);
        const float pixels = Engine::AxisOf(spriteSize, axis);
        const float low = axis == 0 ? adjusted.x : adjusted.y;
        const float high = axis == 0 ? adjusted.z : adjusted.w;
        const float pixelLow = axis == 0 ? border.x : border.y;
        const float pixelHigh = axis == 0 ? border.z : border.w;
        if (value < low) return value;
        // Beyond the high border the distance to the far edge is kept: with a side of 200 and 64
        // sprite pixels, 190 becomes 54, still 10 from the end.
        if (value > size - high) return value - (size - pixels);
        const float middle = pixels - pixelLow - pixelHigh;
        // The sliced centre is stretched. With borders of 10, a side of 200 and 64 pixels, 100 is
        // halfway through the span and gives 10 + 44 × 0.5 = 32.
        if (type_ == Type::Sliced) {
            const float span = size - high - low;
            const float t = span != 0.0f ? Engine::Math::Clamp01((value - low) / span) : 0.0f;
            return pixelLow + middle * t;
        }
        float wrapped = value - low;
        // Here the centre repeats instead: with the same numbers, 90 wraps at 44 to 2 and lands on
        // pixel 12. The guard avoids a remainder by zero, which is not a number.
        if (middle > 0.0f) wrapped = std::fmod(wrapped, middle);
        return std::clamp(wrapped, 0.0f, std::max(0.0f, middle)) + pixelLow;
    };
    return {map(local.x, 0), map(local.y, 1)};
}

// The threshold settles the extremes before any pixel is read: zero or less accepts every point,
// above one rejects every point.
bool AdvancedImage::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* /*eventCamera*/) const {
    if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr) return true;
    Vector2 local;
    if (!ScreenToLocalPoint(screenPoint, local)) return false;
    Engine::Rect r = PixelAdjustedRect();
    const Engine::Texture* texture = sprite->texture.get();
    if (preserveAspect_ && texture != nullptr) r = PreserveSpriteAspectRatio(r, texture->Size());
    const Vector2 pivot = RectPivot();
    // Moves the origin from the pivot to the rect's lower left corner: with pivot 0.5 and width
    // 200, -100 becomes 0.
    local = {local.x + pivot.x * r.width, local.y + pivot.y * r.height};
    const Vector2 pixel = MapToSpritePixels(local, r);
    try {
        // Thrown inside the try so that a missing texture ends like a failed pixel read: logged,
        // and the ray accepted.
        if (texture == nullptr) throw std::runtime_error("The sprite has no texture.");
        // The sprite's pixels start at its rect in the texture.
        const float u = (sprite->rect.x + pixel.x) / static_cast<float>(texture->width);
        const float v = (sprite->rect.y + pixel.y) / static_cast<float>(texture->height);
        return texture->GetPixelBilinearAlpha(u, v) >= alphaHitTestMinimumThreshold_;
    } catch (const std::exception& e) {
        Engine::Log::Error(
            std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                        "cannot be read. ") +
            e.what() + " Also make sure to disable sprite packing for this sprite.");
        return true;
    }
}

}  // namespace UI::Common
