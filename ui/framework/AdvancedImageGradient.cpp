// The image's two-colour gradients: the colour at a normalised position, the quad of an image without
// sprite and the simple layout with gradient colours.
#include <array>

#include "engine/math/MathUtil.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::MeshBuilder;

namespace {

// The corners of a quad in vertex order (bottom left, top left, top right, bottom right).
constexpr std::array<Vector2, 4> kCorners{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};

// The corner of a box (xMin, yMin, xMax, yMax).
Engine::Vector3 CornerOf(Vector4 box, Vector2 corner) {
    return {corner.x == 0 ? box.x : box.z, corner.y == 0 ? box.y : box.w, 0.0f};
}

}  // namespace

Engine::Color AdvancedImage::GetGradientColorByUV(Vector2 uv) const {
    const float down = 1.0f - uv.y;  // the gradients run from the top
    float t = 0.0f;
    switch (gradientType_) {
        case GradientType::Horizontal:
            t = uv.x;
            break;
        case GradientType::Vertical:
            t = down;
            break;
        case GradientType::DiagonalLeftToRight:
            t = (uv.x + down) / 2.0f;
            break;
        case GradientType::DiagonalRightToLeft:
            t = ((1.0f - uv.x) + down) / 2.0f;
            break;
        default:
            return Color();
    }
    t = Engine::Math::Clamp01(t);
    const Engine::Color from = flipGradient_ ? secondColor_ : firstColor_;
    const Engine::Color to = flipGradient_ ? firstColor_ : secondColor_;
    return from + (to - from) * t;
}

void AdvancedImage::GenerateSimpleGradient(MeshBuilder& builder) const {
    const Engine::Rect r = PixelAdjustedRect();
    AddGradientQuad(builder, {r.XMin(), r.YMin(), r.XMax(), r.YMax()}, {0, 0, 1, 1});
}

void AdvancedImage::GenerateSimpleGradientSprite(MeshBuilder& builder, bool preserveAspect) const {
    const Vector4 uv = ActiveSprite() ? ActiveSprite()->OuterUv() : Vector4{};
    AddGradientQuad(builder, GetDrawingDimensions(preserveAspect), uv);
}

void AdvancedImage::AddGradientQuad(MeshBuilder& builder, Vector4 box, Vector4 uvBox) const {
    builder.Clear();
    for (const Vector2 corner : kCorners) {
        const Engine::Vector3 texel = CornerOf(uvBox, corner);
        builder.AddVertex(CornerOf(box, corner), Color32::From(GetGradientColorByUV(corner)),
                          {texel.x, texel.y});
    }
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

}  // namespace UI::Common
