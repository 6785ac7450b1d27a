/*
 * Builds the mesh of a bordered sprite as up to nine quads, optionally mirrored and cut along one
 * axis. The image's generator hands over here once it has found a border. Borders and padding are
 * turned from sprite pixels into rect units, four grid points are laid out per axis, and the cuts
 * decide how much of an area remains. The pass picked by the mirror mode then supplies the quad
 * order and the uv index pairs. Nothing is kept between calls: values travel through arguments and
 * locals, and the result ends up in the builder.
 */
#include "ui/framework/AdvancedImageSliced.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Log.h"

namespace UI::Common {

using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::MeshBuilder;
using Area = AdvancedImage::NineSliceAreaType;
using Mirror = AdvancedImage::MirrorMode;

namespace {

// A pair {a, b} puts uv point a at the area's low edge and point b at its high edge, so {2, 3}
// shows the sprite's own high border. Columns run left to right, and bottom to top within a
// column.
constexpr AdvancedImageSliced::Pass kPlain{{
    {Area::BottomLeftCorner, {0, 1}, {0, 1}},
    {Area::LeftEdge, {0, 1}, {1, 2}},
    {Area::TopLeftCorner, {0, 1}, {2, 3}},
    {Area::BottomEdge, {1, 2}, {0, 1}},
    {Area::Center, {1, 2}, {1, 2}},
    {Area::TopEdge, {1, 2}, {2, 3}},
    {Area::BottomRightCorner, {2, 3}, {0, 1}},
    {Area::RightEdge, {2, 3}, {1, 2}},
    {Area::TopRightCorner, {2, 3}, {2, 3}},
}};

// The right column reads {1, 0}: uv point 1 at its inner edge and point 0 at the rect's edge,
// which flips the left border. The middle column keeps {1, 2}, so the centre is stretched, not
// mirrored.
constexpr AdvancedImageSliced::Pass kMirrorX{{
    {Area::BottomLeftCorner, {0, 1}, {0, 1}},
    {Area::LeftEdge, {0, 1}, {1, 2}},
    {Area::TopLeftCorner, {0, 1}, {2, 3}},
    {Area::BottomEdge, {1, 2}, {0, 1}},
    {Area::TopEdge, {1, 2}, {2, 3}},
    {Area::BottomRightCorner, {1, 0}, {0, 1}},
    {Area::RightEdge, {1, 0}, {1, 2}},
    {Area::TopRightCorner, {1, 0}, {2, 3}},
    {Area::Center, {1, 2}, {1, 2}},
}};

constexpr AdvancedImageSliced::Pass kMirrorY{{
    {Area::BottomLeftCorner, {0, 1}, {0, 1}},
    {Area::LeftEdge, {0, 1}, {1, 2}},
    {Area::TopLeftCorner, {0, 1}, {1, 0}},
    {Area::BottomEdge, {1, 2}, {0, 1}},
    {Area::TopEdge, {1, 2}, {1, 0}},
    {Area::BottomRightCorner, {2, 3}, {0, 1}},
    {Area::RightEdge, {2, 3}, {1, 2}},
    {Area::TopRightCorner, {2, 3}, {1, 0}},
    {Area::Center, {1, 2}, {1, 2}},
}};

// The top right corner is flipped on both axes, so the rect's outer corner there shows the same uv
// point as its bottom left one.
constexpr AdvancedImageSliced::Pass kMirrorBoth{{
    {Area::BottomLeftCorner, {0, 1}, {0, 1}},
    {Area::LeftEdge, {0, 1}, {1, 2}},
    {Area::TopLeftCorner, {0, 1}, {1, 0}},
    {Area::BottomEdge, {1, 2}, {0, 1}},
    {Area::TopEdge, {1, 2}, {1, 0}},
    {Area::BottomRightCorner, {1, 0}, {0, 1}},
    {Area::RightEdge, {1, 0}, {1, 2}},
    {Area::TopRightCorner, {1, 0}, {1, 0}},
    {Area::Center, {1, 2}, {1, 2}},
}};

bool MirrorsX(Mirror mode) {
    return mode == Mirror::XAxis || mode == Mirror::BothAxes;
}

bool MirrorsY(Mirror mode) {
    return mode == Mirror::YAxis || mode == Mirror::BothAxes;
}

// Sprite pixels per rect unit on one axis when the borders scale with the rect: the sprite spans the
// rect, or half of it when mirrored. An empty rect or sprite keeps the unscaled factor.
float ScaledPixelsPerUnit(float spritePixels, float rectLength, bool mirrored, float unscaled) {
    // 100 pixels over 400 units give 0.25, doubled to 0.5 when mirrored; a 20-pixel border then
    // becomes 20 / 0.5 = 40 units.
    const float scale = rectLength > 0.0f ? spritePixels / rectLength * (mirrored ? 2.0f : 1.0f) : 0.0f;
    // The result is used as a divisor, so zero, negative, NaN and infinite values are replaced
    // here.
    return scale > 0.0f && std::isfinite(scale) ? scale : unscaled;
}

}  // namespace

void AdvancedImage::GenerateSlicedSprite(MeshBuilder& builder) const {
    // Without a border there is no grid to cut, so even a sliced-filled image becomes the simple
    // quad.
    if (!HasBorder()) {
        GenerateSimpleSprite(builder, false);
        return;
    }
    AdvancedImageSliced::Generate(*this, builder);
}

void AdvancedImageSliced::Generate(const AdvancedImage& image, MeshBuilder& builder) {
    const Engine::Sprite& sprite = *image.ActiveSprite();
    const Vector4 outer = sprite.OuterUv();
    const Vector4 inner = sprite.InnerUv();
    const Vector4 padding = sprite.padding;
    const Vector4 border = sprite.border;
    const Engine::Rect r = image.PixelAdjustedRect();
    const float w = r.width;
    const float h = r.height;
    const bool mirrorX = MirrorsX(image.mirrorMode_);
    const bool mirrorY = MirrorsY(image.mirrorMode_);

    Vector2 perUnit = image.MultipliedPixelsPerUnit();
    if (image.scaleSpriteSize_) {
        perUnit = {ScaledPixelsPerUnit(sprite.Size().x, w, mirrorX, perUnit.x),
                   ScaledPixelsPerUnit(sprite.Size().y, h, mirrorY, perUnit.y)};
    }
    const Vector4 b = image.GetAdjustedBorders(
        {border.x / perUnit.x, border.y / perUnit.y, border.z / perUnit.x, border.w / perUnit.y}, r);
    const Vector4 p{padding.x / perUnit.x, padding.y / perUnit.y, padding.z / perUnit.x,
                    padding.w / perUnit.y};

    // Locals rather than class-wide buffers: the quads below read them without reloading after each write.
    std::array<Vector2, 4> grid;
    // For a width of 200, borders of 20 and no padding, the x points are 0, 20, 180 and 200. A
    // mirrored axis repeats the low side's sizes on the high side, because it shows the low border
    // there.
    grid[0] = {p.x, p.y};
    grid[1] = {b.x, b.y};
    grid[2] = {w - (mirrorX ? b.x : b.z), h - (mirrorY ? b.y : b.w)};
    grid[3] = {w - (mirrorX ? p.x : p.z), h - (mirrorY ? p.y : p.w)};
    for (Vector2& point : grid) point += r.Position();
    const std::array<Vector2, 4> uvs{Vector2{outer.x, outer.y}, Vector2{inner.x, inner.y},
                                     Vector2{inner.z, inner.w}, Vector2{outer.z, outer.w}};

    // Cleared before the cuts are known, so an unknown fill method leaves an empty mesh, not the
    // previous one.
    builder.Clear();
    const std::optional<AdvancedImage::CutInfo> cuts = CalculateCuts(image, r, b, p);
    if (!cuts) return;
    const SlicedCuts::AreaPositions positions = SlicedCuts::FilledQuadPositions(
        *cuts, {grid[0].x, grid[1].x, grid[2].x, grid[3].x}, {grid[0].y, grid[1].y, grid[2].y, grid[3].y});
    const Color32 color = image.VertexColor();
    for (const AreaPass& area : PassOf(image.mirrorMode_)) {
        if (area.area == Area::Center && !image.fillCenter_) continue;
        AddQuadWithIndices(builder, positions, uvs, *cuts, area.area, color, area.columns, area.rows);
    }
}

std::optional<AdvancedImage::CutInfo> AdvancedImageSliced::CalculateCuts(const AdvancedImage& image,
                                                                         const Engine::Rect& rect,
                                                                         Vector4 adjustedBorders,
                                                                         Vector4 padding) {
    // The default cuts remove nothing, which is why a plain sliced image ignores its fill amount.
    if (image.type_ != AdvancedImage::Type::SlicedFilled) return AdvancedImage::CutInfo{};
    const SlicedCuts::Fill fill{image.fillAmount_, image.fillOrigin_ != 0, image.cutFromCenterFirst_};
    const bool mirrorX = MirrorsX(image.mirrorMode_);
    const bool mirrorY = MirrorsY(image.mirrorMode_);
    const Vector4& b = adjustedBorders;
    const Vector4& p = padding;
    switch (image.slicedFillMethod_) {
        case AdvancedImage::SlicedFillMethod::Horizontal:
            // The far border and padding must be chosen as for grid points 2 and 3 in Generate, or
            // the cut would not meet the quads' edges.
            return SlicedCuts::ForAxis({rect.width, b.x, mirrorX ? b.x : b.z, p.x, mirrorX ? p.x : p.z}, fill,
                                       false);
        case AdvancedImage::SlicedFillMethod::Vertical:
            return SlicedCuts::ForAxis({rect.height, b.y, mirrorY ? b.y : b.w, p.y, mirrorY ? p.y : p.w},
                                       fill, true);
    }
    Engine::Log::Error(
        fmt::format("Unknown sliced fill method: {0}", static_cast<int32_t>(image.slicedFillMethod_)));
    return std::nullopt;
}

const AdvancedImageSliced::Pass& AdvancedImageSliced::PassOf(AdvancedImage::MirrorMode mode) {
    switch (mode) {
        case Mirror::XAxis:
            return kMirrorX;
        case Mirror::YAxis:
            return kMirrorY;
        case Mirror::BothAxes:
            return kMirrorBoth;
        case Mirror::None:
            break;
    }
    return kPlain;
}

void AdvancedImageSliced::AddQuadWithIndices(MeshBuilder& builder, const SlicedCuts::AreaPositions& positions,
                                             const std::array<Vector2, 4>& uv,
                                             const AdvancedImage::CutInfo& cuts, NineSliceAreaType area,
                                             Color32 color, IndexPair columns, IndexPair rows) {
    // The area's enum value indexes both the kept shares and the positions, so the enum's order
    // must match theirs.
    const int index = static_cast<int>(area);
    const Vector4 kept = SlicedCuts::Percentages(index, cuts);
    const auto [a, b] = columns;
    const auto [c, d] = rows;
    // The kept shares y and w pull the low edge towards the high one; at 1 the uv stays at the
    // pair's first point.
    const Vector2 uvMin{uv[b].x + kept.y * (uv[a].x - uv[b].x), uv[d].y + kept.w * (uv[c].y - uv[d].y)};
    // The shares x and z trim the high edge. A centre cut from 160 to 100 units keeps 0.625, so u
    // ends at 0.3125 + 0.625 × 0.375 = 0.546875. The same formula serves flipped pairs, where the
    // difference is negative.
    const Vector2 uvMax{uv[a].x + kept.x * (uv[b].x - uv[a].x), uv[c].y + kept.z * (uv[d].y - uv[c].y)};
    const Vector2x2& quad = positions[index];
    AdvancedImage::AddQuad(builder, quad.x, quad.y, color, uvMin, uvMax);
}

}  // namespace UI::Common
