// The image's standard layouts: simple, the sprite's own mesh, tiled and filled (with the radial cut).
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::MeshBuilder;

namespace {

// Fills below this draw nothing, which avoids sliver quads.
constexpr float kMinFill = 0.001f;
// From just above this an uninverted cut leaves the quad whole.
constexpr float kFullFill = 0.999f;
// Each tile is a quad of four vertices, so the vertex limit divided by four is the limit in quads.
constexpr double kMaxTiles = AdvancedImage::kMaxTiledVertices / 4.0;

// Tiles of `tile` that cover `span` (0 when either is empty).
long TileCount(float span, float tile) {
    // Written as negated comparisons so that NaN also gives 0. A part tile counts as one: a span
    // of 200 with tiles of 64 gives ceil(3.125) = 4, and the caller clips the last.
    if (!(span > 0.0f) || !(tile > 0.0f)) return 0;
    return static_cast<long>(std::ceil(span / tile));
}

// Cuts a quad along a ray from the pivot p[corner], by moving the other corners in place. c and s
// are the cosine and sine of the ray's angle above the horizontal edge. The larger is scaled to 1,
// which puts the ray's end on the box's border. Without invert the part next to the horizontal
// edge remains, with invert the part next to the vertical one. For corner 0 at 22.5°, s / c =
// 0.414: p[1] and p[2] both land on the right edge at 41.4% of the height, leaving a triangle.
void CutCorners(std::array<Vector3, 4>& p, float c, float s, bool invert, int corner) {
    const int i0 = corner;
    const int i1 = (corner + 1) % 4;
    const int i2 = (corner + 2) % 4;
    const int i3 = (corner + 3) % 4;
    // From an odd corner the next corner lies along x, from an even one along y, so the two
    // branches swap the roles of i1 and i3.
    if ((corner & 1) == 1) {
        // A ray steeper than 45° leaves through the top or bottom edge. Only the inverted part
        // then shrinks to a triangle, so two corners must meet at the ray's end.
        if (s > c) {
            c /= s;
            s = 1.0f;
            if (invert) {
                p[i1].x = Engine::Math::Lerp(p[i0].x, p[i2].x, c);
                p[i2].x = p[i1].x;
            }
        } else if (c > s) {
            s /= c;
            c = 1.0f;
            if (!invert) {
                p[i2].y = Engine::Math::Lerp(p[i0].y, p[i2].y, s);
                p[i3].y = p[i2].y;
            }
        } else {
            c = s = 1.0f;
        }
        // Moves the one corner that lies on the ray in both cases. It uses the normalised c and s,
        // so it has to follow the scaling above.
        if (!invert)
            p[i3].x = Engine::Math::Lerp(p[i0].x, p[i2].x, c);
        else
            p[i1].y = Engine::Math::Lerp(p[i0].y, p[i2].y, s);
    } else {
        if (c > s) {
            s /= c;
            c = 1.0f;
            if (!invert) {
                p[i1].y = Engine::Math::Lerp(p[i0].y, p[i2].y, s);
                p[i2].y = p[i1].y;
            }
        } else if (s > c) {
            c /= s;
            s = 1.0f;
            if (invert) {
                p[i2].x = Engine::Math::Lerp(p[i0].x, p[i2].x, c);
                p[i3].x = p[i2].x;
            }
        } else {
            c = s = 1.0f;
        }
        if (invert)
            p[i3].y = Engine::Math::Lerp(p[i0].y, p[i2].y, s);
        else
            p[i1].x = Engine::Math::Lerp(p[i0].x, p[i2].x, c);
    }
}

// The four corners (bottom left, top left, top right, bottom right) of the part (fractions) of a box.
void SetCorners(std::array<Vector3, 4>& p, Vector4 box, float x0, float x1, float y0, float y1) {
    // The fractions select a part of the box: x0 = 0.5 and x1 = 1 give its right half. Positions
    // and uvs use the same fractions, so the image does not shift inside the part.
    const float left = Engine::Math::Lerp(box.x, box.z, x0);
    const float right = Engine::Math::Lerp(box.x, box.z, x1);
    const float bottom = Engine::Math::Lerp(box.y, box.w, y0);
    const float top = Engine::Math::Lerp(box.y, box.w, y1);
    p = {Vector3{left, bottom, 0.0f}, Vector3{left, top, 0.0f}, Vector3{right, top, 0.0f},
         Vector3{right, bottom, 0.0f}};
}

}  // namespace

// Cuts positions and uvs to a wedge of up to 90° around one corner of the quad. False means
// nothing is to be drawn and the arrays are untouched; true means they hold the quad to add,
// possibly uncut. The arrays are changed in place, so the caller must set them again before the
// next cut.
bool AdvancedImage::RadialCut(std::array<Vector3, 4>& xy, std::array<Vector3, 4>& uv, float fill, bool invert,
                              int corner) {
    if (fill < kMinFill) return false;
    // Neighbouring corners are mirror images, so one turning direction starts at the vertical edge
    // for even corners and at the horizontal edge for odd ones. The flip keeps the caller's flag a
    // direction of rotation.
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > kFullFill) return true;
    float amount = Engine::Math::Clamp01(fill);
    // An inverted wedge is measured from the vertical edge: a fill of 0.25 becomes 0.75, a ray at
    // 67.5°, and the part beyond that ray is kept.
    if (invert) amount = 1.0f - amount;
    const float angle = amount * std::numbers::pi_v<float> * 0.5f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Both cuts take the same c and s, so every moved corner gets the uv that belongs to its new
    // position.
    CutCorners(xy, c, s, invert, corner);
    CutCorners(uv, c, s, invert, corner);
    return true;
}

void AdvancedImage::GenerateSimpleSprite(MeshBuilder& builder, bool preserveAspect) const {
    const Vector4 v = GetDrawingDimensions(preserveAspect);
    const Vector4 uv = ActiveSprite() ? ActiveSprite()->OuterUv() : Vector4{};
    builder.Clear();
    AddQuad(builder, {v.x, v.y}, {v.z, v.w}, VertexColor(), {uv.x, uv.y}, {uv.z, uv.w});
}

// Maps the sprite's own mesh onto the drawing rect, with the gradient's colour at each vertex. The
// caller must make sure that there is an active sprite, as it is dereferenced at once.
void AdvancedImage::GenerateSprite(MeshBuilder& builder, bool preserveAspect) const {
    const Engine::Sprite& sprite = *ActiveSprite();
    const Vector2 spriteSize = sprite.Size();
    Engine::Rect r = PixelAdjustedRect();
    // A sprite of zero size has no aspect ratio to keep, so the rect stays as it is.
    if (preserveAspect && spriteSize.x * spriteSize.x + spriteSize.y * spriteSize.y > 0.0f)
        r = PreserveSpriteAspectRatio(r, spriteSize);
    const Vector2 drawingSize = r.Size();
    const Engine::Bounds bounds = sprite.MeshBounds();
    const Vector2 boundSize{bounds.size.x, bounds.size.y};
    const Vector2 rectPivot = RectPivot();
    // The sprite's pivot is already a fraction of its rect.
    const Vector2 drawOffset = Vector2::Scale(rectPivot - sprite.pivot, drawingSize);
    const Vector4 outer = sprite.OuterUv();
    // Scales a point from the mesh's bounds to the drawing size and moves it by the difference of
    // the pivots. With bounds 1 wide, a drawing width of 200, a sprite pivot of 0.5 and a rect
    // pivot of 0, the offset is -100 and x = -0.5 lands at 0. A flat axis skips the division and
    // collapses to one coordinate.
    const auto place = [&](Vector2 p, Vector2 q) {
        const Vector2 position{
            boundSize.x != 0.0f ? p.x / boundSize.x * drawingSize.x - drawOffset.x : -drawOffset.x,
            boundSize.y != 0.0f ? p.y / boundSize.y * drawingSize.y - drawOffset.y : -drawOffset.y};
        // Undoes the atlas placement so that the gradient spans the sprite alone: with outer uvs
        // from 0.25 to 0.5, a u of 0.375 becomes 0.5.
        const Vector2 normalized{outer.z != outer.x ? (q.x - outer.x) / (outer.z - outer.x) : 0.0f,
                                 outer.w != outer.y ? (q.y - outer.y) / (outer.w - outer.y) : 0.0f};
        builder.AddVertex({position.x, position.y, 0.0f}, Color32::From(GetGradientColorByUV(normalized)),
                          {q.x, q.y});
    };
    builder.Clear();
    if (sprite.mesh.vertices.empty()) {
        // Without a mesh of its own a sprite is its rect's quad.
        const Vector3 min = bounds.Min();
        const Vector3 max = bounds.Max();
        place({min.x, min.y}, {outer.x, outer.y});
        place({min.x, max.y}, {outer.x, outer.w});
        place({max.x, max.y}, {outer.z, outer.w});
        place({max.x, min.y}, {outer.z, outer.y});
        builder.AddTriangle(0, 1, 2);
        builder.AddTriangle(2, 3, 0);
        return;
    }
    // The uvs are read in step with the vertices, so the sprite's mesh needs one for each vertex.
    for (size_t i = 0; i < sprite.mesh.vertices.size(); ++i)
        place(sprite.mesh.vertices[i], sprite.mesh.uv[i]);
    const std::vector<uint16_t>& triangles = sprite.mesh.triangles;
    // An incomplete triple at the end of the list is ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        builder.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

// Repeats the sprite's centre over the rect and its borders along the edges. It settles the tile
// size, then either draws one quad with repeating uvs or counts the tiles, enlarges them if they
// exceed the vertex limit, and emits centre, edges and corners. Coordinates are relative to the
// rect's lower left until origin is added.
void AdvancedImage::GenerateTiledSprite(MeshBuilder& builder) const {
    const Engine::Sprite* sprite = ActiveSprite().get();
    Vector4 outer;
    Vector4 inner;
    Vector4 border;
    Vector2 spriteSize{100.0f, 100.0f};
    if (sprite != nullptr) {
        outer = sprite->OuterUv();
        inner = sprite->InnerUv();
        border = sprite->border;
        spriteSize = sprite->Size();
    }
    const Engine::Rect r = PixelAdjustedRect();
    const Vector2 perUnit = MultipliedPixelsPerUnit();
    // Must be computed before border is overwritten below: here it is still in sprite pixels,
    // afterwards it is scaled and fitted to the rect.
    float tileWidth = (spriteSize.x - border.x - border.z) / perUnit.x;
    float tileHeight = (spriteSize.y - border.y - border.w) / perUnit.y;
    border = GetAdjustedBorders(
        {border.x / perUnit.x, border.y / perUnit.y, border.z / perUnit.x, border.w / perUnit.y}, r);
    const Vector2 uvMin{inner.x, inner.y};
    const Vector2 uvMax{inner.z, inner.w};
    const float xMin = border.x;
    const float xMax = r.width - border.z;
    const float yMin = border.y;
    const float yMax = r.height - border.w;
    // When the borders leave no centre in the sprite, one tile takes the whole span, which also
    // keeps zero out of the divisions below.
    if (tileWidth <= 0.0f) tileWidth = xMax - xMin;
    if (tileHeight <= 0.0f) tileHeight = yMax - yMin;
    const Vector2 origin = r.Position();
    const Color32 color = VertexColor();
    builder.Clear();

    const bool hasBorder = HasBorder();
    // Wrapping repeats a whole texture only. A border, an atlas or another wrap mode therefore
    // needs a quad for each tile.
    const bool quads =
        sprite != nullptr &&
        (hasBorder || sprite->packed ||
         (sprite->texture != nullptr && sprite->texture->wrapMode != Engine::TextureWrapMode::Repeat));
    if (!quads) {
        if (!fillCenter_) return;
        // The uvs run past 1 and the sampler repeats them: a span of 200 with tiles of 64 scales
        // them by 3.125.
        const Vector2 uvScale{(xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight};
        AddQuad(builder, Vector2{xMin, yMin} + origin, Vector2{xMax, yMax} + origin, color,
                Vector2::Scale(uvMin, uvScale), Vector2::Scale(uvMax, uvScale));
        return;
    }

    long tilesW = 0;
    long tilesH = 0;
    const auto tooMany = [this] {
        Engine::Log::Error(
            fmt::format("Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove "
                        "the limit on the number "
                        "of tiles, set the Wrap mode to Repeat in the Image Import Settings",
                        GetGameObject()->Name()));
    };
    if (fillCenter_) {
        tilesW = TileCount(xMax - xMin, tileWidth);
        tilesH = TileCount(yMax - yMin, tileHeight);
        // The border adds a tile on either side of both axes, hence the + 2: 10 by 5 tiles need 12
        // * 7 * 4 = 336 vertices.
        const double vertices = hasBorder ? (tilesW + 2.0) * (tilesH + 2.0) * 4.0 : tilesW * tilesH * 4.0;
        if (vertices > kMaxTiledVertices) {
            tooMany();
            const double ratio =
                hasBorder ? (tilesW + 2.0) / (tilesH + 2.0) : static_cast<double>(tilesW) / tilesH;
            double targetW = std::sqrt(kMaxTiles / ratio);
            double targetH = targetW * ratio;
            if (hasBorder) {
                targetW -= 2.0;
                targetH -= 2.0;
            }
            tilesW = static_cast<long>(std::floor(targetW));
            tilesH = static_cast<long>(std::floor(targetH));
            // The tile size follows the reduced count, so that fewer tiles still cover the whole
            // span.
            tileWidth = (xMax - xMin) / static_cast<float>(tilesW);
            tileHeight = (yMax - yMin) / static_cast<float>(tilesH);
        }
    } else if (hasBorder) {
        tilesW = TileCount(xMax - xMin, tileWidth);
        tilesH = TileCount(yMax - yMin, tileHeight);
        // Without the centre there are two rows, two columns and four corners: 10 by 5 tiles give
        // (5 + 10 + 2) * 2 = 34 quads, or 136 vertices.
        if ((tilesH + tilesW + 2.0) * 2.0 * 4.0 > kMaxTiledVertices) {
            tooMany();
            const double ratio = static_cast<double>(tilesW) / tilesH;
            const double targetW = (kMaxTiles - 4.0) / (2.0 * (1.0 + ratio));
            const double targetH = targetW * ratio;
            tilesW = static_cast<long>(std::floor(targetW));
            tilesH = static_cast<long>(std::floor(targetH));
            tileWidth = (xMax - xMin) / static_cast<float>(tilesW);
            tileHeight = (yMax - yMin) / static_cast<float>(tilesH);
        }
    } else {
        // Neither centre nor border is wanted; the builder is already cleared, so the mesh stays
        // empty.
        return;
    }

    // A tile's far edge cut at the limit, its uv moved in proportion.
    const auto clip = [](float start, float& end, float limit, float uvStart, float uvEnd) {
        // end is changed in place, and the result is the uv that goes with it. A tile from 192 to
        // 256 with a limit of 200 ends at 200 with u = 8 / 64 = 0.125 for uvs from 0 to 1.
        if (end <= limit) return uvEnd;
        const float uv = uvStart + (uvEnd - uvStart) * (limit - start) / (end - start);
        end = limit;
        return uv;
    };
    if (fillCenter_) {
        for (long j = 0; j < tilesH; ++j) {
            // Both edges are computed from the index, not summed up, so a tile's far edge equals
            // the next one's near edge exactly and no seam or drift appears.
            const float y1 = yMin + static_cast<float>(j) * tileHeight;
            float y2 = yMin + static_cast<float>(j + 1) * tileHeight;
            const float clippedV = clip(y1, y2, yMax, uvMin.y, uvMax.y);
            for (long i = 0; i < tilesW; ++i) {
                const float x1 = xMin + static_cast<float>(i) * tileWidth;
                float x2 = xMin + static_cast<float>(i + 1) * tileWidth;
                const float clippedU = clip(x1, x2, xMax, uvMin.x, uvMax.x);
                AddQuad(builder, Vector2{x1, y1} + origin, Vector2{x2, y2} + origin, color, uvMin,
                        {clippedU, clippedV});
            }
        }
    }
    if (!hasBorder) return;
    // Left and right edges: stretched across the border's width, tiled and clipped along the
    // height like the centre.
    for (long j = 0; j < tilesH; ++j) {
        const float y1 = yMin + static_cast<float>(j) * tileHeight;
        float y2 = yMin + static_cast<float>(j + 1) * tileHeight;
        const float clippedV = clip(y1, y2, yMax, uvMin.y, uvMax.y);
        AddQuad(builder, Vector2{0.0f, y1} + origin, Vector2{xMin, y2} + origin, color, {outer.x, uvMin.y},
                {uvMin.x, clippedV});
        AddQuad(builder, Vector2{xMax, y1} + origin, Vector2{r.width, y2} + origin, color, {uvMax.x, uvMin.y},
                {outer.z, clippedV});
    }
    // Bottom and top edges, the same with the axes exchanged.
    for (long i = 0; i < tilesW; ++i) {
        const float x1 = xMin + static_cast<float>(i) * tileWidth;
        float x2 = xMin + static_cast<float>(i + 1) * tileWidth;
        const float clippedU = clip(x1, x2, xMax, uvMin.x, uvMax.x);
        AddQuad(builder, Vector2{x1, 0.0f} + origin, Vector2{x2, yMin} + origin, color, {uvMin.x, outer.y},
                {clippedU, uvMin.y});
        AddQuad(builder, Vector2{x1, yMax} + origin, Vector2{x2, r.height} + origin, color,
                {uvMin.x, uvMax.y}, {clippedU, outer.w});
    }
    // The corners are drawn once each and never tiled.
    AddQuad(builder, origin, Vector2{xMin, yMin} + origin, color, {outer.x, outer.y}, uvMin);
    AddQuad(builder, Vector2{xMax, 0.0f} + origin, Vector2{r.width, yMin} + origin, color, {uvMax.x, outer.y},
            {outer.z, uvMin.y});
    AddQuad(builder, Vector2{0.0f, yMax} + origin, Vector2{xMin, r.height} + origin, color,
            {outer.x, uvMax.y}, {uvMin.x, outer.w});
    AddQuad(builder, Vector2{xMax, yMax} + origin, Vector2{r.width, r.height} + origin, color, uvMax,
            {outer.z, outer.w});
}

// Draws the part of the image that the fill amount allows. Linear fills trim the box and its uvs
// and end in a single quad; radial fills split the box into one, two or four parts and pass each
// to RadialCut. s_Xy and s_Uv are shared scratch space, so each part sets them anew before its
// cut.
void AdvancedImage::GenerateFilledSprite(MeshBuilder& builder, bool preserveAspect) const {
    builder.Clear();
    if (fillAmount_ < kMinFill) return;
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 uv = ActiveSprite() ? ActiveSprite()->OuterUv() : Vector4{};
    if (fillMethod_ == FillMethod::Horizontal) {
        const float fill = (uv.z - uv.x) * fillAmount_;
        // Origin 1 keeps the far edge fixed: a fill of 0.25 on a box from 0 to 200 leaves 150 to
        // 200, otherwise 0 to 50. The uvs shrink by the same share, so the image is cropped, not
        // squeezed.
        if (fillOrigin_ == 1) {
            v.x = v.z - (v.z - v.x) * fillAmount_;
            uv.x = uv.z - fill;
        } else {
            v.z = v.x + (v.z - v.x) * fillAmount_;
            uv.z = uv.x + fill;
        }
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float fill = (uv.w - uv.y) * fillAmount_;
        if (fillOrigin_ == 1) {
            v.y = v.w - (v.w - v.y) * fillAmount_;
            uv.y = uv.w - fill;
        } else {
            v.w = v.y + (v.w - v.y) * fillAmount_;
            uv.w = uv.y + fill;
        }
    }
    SetCorners(s_Xy, v, 0.0f, 1.0f, 0.0f, 1.0f);
    SetCorners(s_Uv, uv, 0.0f, 1.0f, 0.0f, 1.0f);
    const Color32 color = VertexColor();
    const bool radial = fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical;
    // A full radial fill needs no cut and takes the single quad at the end, as the linear fills
    // do.
    if (fillAmount_ < 1.0f && radial) {
        if (fillMethod_ == FillMethod::Radial90) {
            // Here the fill origin is itself the index of the pivot corner.
            if (RadialCut(s_Xy, s_Uv, fillAmount_, fillClockwise_, fillOrigin_))
                AddQuad(builder, s_Xy, s_Uv, color);
            return;
        }
        if (fillMethod_ == FillMethod::Radial180) {
            // The pivot is the middle of one edge, and the box is split there into two halves of a
            // quarter turn each. For origins 2 and 3 the halves swap places, so that side 0 still
            // comes first clockwise.
            const int even = fillOrigin_ > 1 ? 1 : 0;
            for (int side = 0; side < 2; ++side) {
                const bool leftRight = fillOrigin_ == 0 || fillOrigin_ == 2;
                const bool low = side != even;
                float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
                if (leftRight) {
                    x0 = low ? 0.5f : 0.0f;
                    x1 = low ? 1.0f : 0.5f;
                } else {
                    y0 = low ? 0.0f : 0.5f;
                    y1 = low ? 0.5f : 1.0f;
                }
                SetCorners(s_Xy, v, x0, x1, y0, y1);
                SetCorners(s_Uv, uv, x0, x1, y0, y1);
                // Each half covers half of the fill. Clockwise at 0.75, side 0 gets 1.5, clamped
                // to 1, and side 1 gets 0.5.
                const float value = fillClockwise_ ? fillAmount_ * 2.0f - static_cast<float>(side)
                                                   : fillAmount_ * 2.0f - static_cast<float>(1 - side);
                // The corner index names the shared pivot as seen from each half: for origin 0 it
                // is 3, the bottom right of the left half, then 0, the bottom left of the right
                // half.
                if (RadialCut(s_Xy, s_Uv, Engine::Math::Clamp01(value), fillClockwise_,
                              (side + fillOrigin_ + 3) % 4))
                    AddQuad(builder, s_Xy, s_Uv, color);
            }
            return;
        }
        if (fillMethod_ == FillMethod::Radial360) {
            // One quadrant per pass, in corner order from the bottom left.
            for (int corner = 0; corner < 4; ++corner) {
                const float x0 = corner < 2 ? 0.0f : 0.5f;
                const float y0 = corner == 0 || corner == 3 ? 0.0f : 0.5f;
                SetCorners(s_Xy, v, x0, x0 + 0.5f, y0, y0 + 0.5f);
                SetCorners(s_Uv, uv, x0, x0 + 0.5f, y0, y0 + 0.5f);
                // The quadrant's place in the clockwise sweep. At a fill of 0.6, 0.6 * 4 = 2.4:
                // turns 0 and 1 are full, turn 2 gets 0.4, and turn 3 clamps to 0 and adds no
                // quad.
                const int turn = (corner + fillOrigin_) % 4;
                const float value = fillAmount_ * 4.0f - static_cast<float>(fillClockwise_ ? turn : 3 - turn);
                // The corner opposite the quadrant's own is the centre of the box, the pivot for
                // all four cuts.
                if (RadialCut(s_Xy, s_Uv, Engine::Math::Clamp01(value), fillClockwise_, (corner + 2) % 4))
                    AddQuad(builder, s_Xy, s_Uv, color);
            }
            return;
        }
    }
    AddQuad(builder, s_Xy, s_Uv, color);
}

}  // namespace UI::Common
