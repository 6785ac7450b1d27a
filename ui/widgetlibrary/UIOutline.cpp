/*
 * Rebuilds a graphic's mesh as a plain triangle list in which four shifted black copies come
 * before the original, so the original is drawn over them. The setters only store a changed value
 * and mark the graphic's vertices dirty; ModifyMesh reads the stored values when the mesh is next
 * built.
 */
#include "ui/widgetlibrary/UIOutline.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshBuilder.h"

namespace Kelmwick::UI::Widgets {
namespace {

constexpr float kSameDistanceSquared = 1e-10f;

}  // namespace

void UIOutline::SetEffectDistance(Engine::Vector2 distance) {
    // Clamping comes before the comparison, so asking for 700 twice stores 600 once and marks the
    // graphic once.
    distance.x = std::clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance);
    distance.y = std::clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance);
    const Engine::Vector2 change = distance - effectDistance_;
    if (change.x * change.x + change.y * change.y < kSameDistanceSquared) return;
    effectDistance_ = distance;
    MarkGraphic();
}

void UIOutline::SetUseGraphicAlpha(bool use) {
    if (use == useGraphicAlpha_) return;
    useGraphicAlpha_ = use;
    MarkGraphic();
}

void UIOutline::MarkGraphic() const {
    if (auto* graphic = GetComponent<Engine::UI::Graphic>()) graphic->SetVerticesDirty();
}

void UIOutline::ModifyMesh(Engine::UI::MeshBuilder& builder) {
    if (!IsActiveAndEnabled()) return;
    stream_.clear();
    stream_.reserve(builder.IndexCount() * (kCopies + 1));
    // Follows the indices so that no two triangles share a vertex: a quad of 4 vertices and 6
    // indices becomes 6 entries.
    for (int index : builder.Indices()) stream_.push_back(builder.Vertices()[static_cast<size_t>(index)]);

    const float x = effectDistance_.x;
    const float y = effectDistance_.y;
    const size_t count = stream_.size();
    size_t start = 0;
    for (const Engine::Vector2 offset :
         {Engine::Vector2(x, y), Engine::Vector2(x, -y), Engine::Vector2(-x, y), Engine::Vector2(-x, -y)}) {
        // Each pass blackens its range and leaves the originals right behind it, where the next
        // pass starts. With 6 entries the passes start at 0, 6, 12 and 18, and the originals end
        // up at 24 to 29.
        ApplyShadow(start, start + count, offset);
        start += count;
    }

    builder.Clear();
    for (const Engine::UI::UiVertex& vertex : stream_) builder.AddVertex(vertex);
    for (int i = 0; i + 2 < static_cast<int>(stream_.size()); i += 3) builder.AddTriangle(i, i + 1, i + 2);
}

// The stream has room for all copies (reserved above): appending keeps references valid.
void UIOutline::ApplyShadow(size_t start, size_t end, Engine::Vector2 offset) {
    for (size_t i = start; i < end; ++i) {
        // Taken by value, since this slot is overwritten below.
        const Engine::UI::UiVertex original = stream_[i];
        stream_.push_back(original);
        Engine::UI::UiVertex& shadow = stream_[i];
        shadow.position.x += offset.x;
        shadow.position.y += offset.y;
        // Opaque black, times the vertex's alpha ÷ 255 when it follows the graphic: the vertex's alpha.
        shadow.color = Engine::UI::Color32{0, 0, 0, useGraphicAlpha_ ? original.color.a : uint8_t{255}};
    }
}

}  // namespace Kelmwick::UI::Widgets
