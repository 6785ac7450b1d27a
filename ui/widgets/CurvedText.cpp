/*
 * Lays a label's characters along an animation curve by rewriting the quads the label has already
 * built. The setters only store a value and mark the label's vertices dirty; the bending itself
 * happens in ModifyMesh, which starts from whatever quads the builder holds. The label is looked
 * up on the same object at each use, so a missing one makes these calls do nothing.
 */
#include "ui/widgets/CurvedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/services/LocalizationService.h"
#include "engine/text/Text.h"
#include "engine/ui/TextLabel.h"

namespace UI::Widgets {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int kCornersPerCharacter = 4;
// The step across the width over which the slope is read.
constexpr float kSlopeStep = 0.0001f;

}  // namespace

// Component is the first base and so is constructed before MeshModifier, which is what lets
// GetGameObject be called in the initialiser list.
CurvedText::CurvedText()
    : MeshModifier(*GetGameObject()),
      vertexCurve_{{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}} {}

void CurvedText::SetVertexCurve(Engine::AnimationCurve curve) {
    vertexCurve_ = std::move(curve);
    MarkLabel();
}

void CurvedText::SetCurveScale(float scale) {
    curveScale_ = scale;
    MarkLabel();
}

// The font style and language are read at the time of the call, so set both before the text.
// Without a label the text is dropped.
void CurvedText::SetText(const std::string& text) {
    Engine::UI::TextLabel* label = Label();
    if (label == nullptr) return;
    if (Engine::HasFlag(label->FontStyle(), Engine::FontStyles::UpperCase))
        label->SetText(
            Engine::Text::ToUpper(text, Engine::LocalizationService::Instance().CurrentLanguage()));
    else
        label->SetText(text);
}

Engine::UI::TextLabel* CurvedText::Label() const {
    return GetComponent<Engine::UI::TextLabel>();
}

void CurvedText::MarkLabel() const {
    if (Engine::UI::TextLabel* label = Label()) label->SetVerticesDirty();
}

void CurvedText::ModifyMesh(Engine::UI::MeshBuilder& builder) {
    const Engine::UI::TextLabel* label = Label();
    const size_t characters = builder.VertexCount() / kCornersPerCharacter;
    if (label == nullptr || characters == 0) return;
    // A character outside the rect gives a place below 0 or above 1, and at the right edge x1 is
    // already past 1; clamping makes both read an end key's height.
    vertexCurve_.SetPreWrapMode(Engine::CurveWrapMode::Clamp);
    vertexCurve_.SetPostWrapMode(Engine::CurveWrapMode::Clamp);
    const Engine::Rect rect = label->PixelAdjustedRect();
    const float xMin = rect.XMin();
    const float width = rect.width;
    // A rect without width has no place along the curve to read.
    if (!(width > 0.0f)) return;
    for (size_t character = 0; character < characters; ++character) {
        const size_t first = character * kCornersPerCharacter;
        // The label's quads: bottom left, top left, top right, bottom right, the bottom on the baseline.
        const Vector3 bottomLeft = builder.VertexAt(first).position;
        const Vector3 topRight = builder.VertexAt(first + 2).position;
        const Vector3 middle{(bottomLeft.x + topRight.x) * 0.5f, bottomLeft.y, 0.0f};
        // In a rect 100 wide, a character centred 12.5 from the left edge reads the curve at
        // 0.125.
        const float x0 = (middle.x - xMin) / width;
        const float y0 = vertexCurve_.Evaluate(x0) * curveScale_;
        const float x1 = x0 + kSlopeStep;
        const float y1 = vertexCurve_.Evaluate(x1) * curveScale_;
        const Vector2 tangent = Vector2{xMin + width * x1 - middle.x, y1 - y0}.Normalized();
        const float angle = std::acos(std::clamp(tangent.x, -1.0f, 1.0f)) * Engine::Math::Rad2Deg;
        // The arc cosine gives only the size of the angle, so the sign of tangent.y picks the
        // direction: 6.8 degrees up stays 6.8, the same slope down becomes 353.2, and a flat curve
        // gives a full turn.
        const Engine::Quaternion turn =
            Engine::Quaternion::AngleAxis(tangent.y > 0.0f ? angle : 360.0f - angle, {0.0f, 0.0f, 1.0f});
        const Vector3 placed{middle.x, middle.y - curveScale_ + y0, 0.0f};
        for (size_t corner = first; corner < first + kCornersPerCharacter; ++corner) {
            Vector3& position = builder.VertexAt(corner).position;
            // Turning about the middle of the bottom edge keeps the baseline on the curve. The
            // middle was worked out from copies, so overwriting the corners one by one does not
            // shift it.
            position = turn * (position - middle) + placed;
        }
    }
}

}  // namespace UI::Widgets
