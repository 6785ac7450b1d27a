/*
 * Places the active children of a rect in centred rows of equal cells. Setters check their input,
 * store it and lay out at once if the group is enabled; enabling, a resize and the horizontal
 * layout step lead to the same Layout call. Layout counts the usable children, derives columns and
 * rows from the width, then walks the children again to place each one. It keeps no state between
 * calls beyond the cell size and spacing.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Counting and placing both use this test, so they agree on which children take a cell; inactive
// children and those without a UiRect leave no gap.
UiRect* ActiveChildRect(Transform* child) {
    if (!child->GetGameObject()->ActiveSelf()) return nullptr;
    return dynamic_cast<UiRect*>(child);
}

// Writes only what differs: an unchanged child is not marked for the layout phase or the raycast cache.
void Place(UiRect& child, Vector2 cellSize, Vector2 cellCentre) {
    if (child.AnchorMin() != kCentre) child.SetAnchorMin(kCentre);
    if (child.AnchorMax() != kCentre) child.SetAnchorMax(kCentre);
    if (child.SizeDelta() != cellSize) child.SetSizeDelta(cellSize);
    const Vector2 pivot = child.Pivot();
    // An anchored position locates the pivot, not the centre: with a cell 100 wide, a pivot x of 0
    // puts it 50 left of the cell's centre.
    const Vector2 anchored{cellCentre.x + (pivot.x - 0.5f) * cellSize.x,
                           cellCentre.y + (pivot.y - 0.5f) * cellSize.y};
    if (child.AnchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (!IsFinite(size) || size.x < 0.0f || size.y < 0.0f) {
        Log::Error(fmt::format("The grid cell size ({}, {}) of '{}' is not usable; it stays ({}, {})", size.x,
                               size.y, Name(), cellSize_.x, cellSize_.y));
        return;
    }
    cellSize_ = size;
    Rebuild();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (!IsFinite(spacing)) {
        Log::Error(fmt::format("The grid spacing ({}, {}) of '{}' is not usable; it stays ({}, {})",
                               spacing.x, spacing.y, Name(), spacing_.x, spacing_.y));
        return;
    }
    spacing_ = spacing;
    Rebuild();
}

void GridLayoutGroup::Rebuild() {
    if (IsActiveAndEnabled()) Layout();
}

void GridLayoutGroup::OnEnable() {
    LayoutController::OnEnable();
    Layout();
}

void GridLayoutGroup::OnRectResized() {
    Layout();
}

void GridLayoutGroup::Layout() {
    const auto* rect = dynamic_cast<const UiRect*>(GetTransform());
    if (rect == nullptr) return;
    const std::vector<Transform*>& children = rect->Children();
    size_t count = 0;
    for (Transform* child : children)
        if (ActiveChildRect(child) != nullptr) ++count;
    // From here on count is at least 1, which keeps the clamp bounds in order and rows - 1 from
    // wrapping.
    if (count == 0) return;

    const Vector2 pitch{cellSize_.x + spacing_.x, cellSize_.y + spacing_.y};
    size_t columns = count;
    // The last cell of a row needs no spacing after it, so one spacing is added to the width: (350
    // + 10) / 110 gives 3 columns. When negative spacing cancels the cell width, the division is
    // skipped and all children share one row.
    if (pitch.x > 0.0f) {
        const float fitting = std::floor((rect->Rect().width + spacing_.x) / pitch.x);
        // Capping the float before the cast avoids converting a value too large for size_t, which
        // is undefined.
        columns = std::clamp(fitting >= 1.0f ? static_cast<size_t>(std::min(fitting, 1e9f)) : size_t{1},
                             size_t{1}, count);
    }
    const size_t rows = (count + columns - 1) / columns;
    const float blockHeight =
        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const float topRowY = blockHeight / 2.0f - cellSize_.y / 2.0f;

    size_t index = 0;
    for (Transform* child : children) {
        UiRect* childRect = ActiveChildRect(child);
        if (childRect == nullptr) continue;
        const size_t row = index / columns;
        const size_t column = index % columns;
        // A short last row is centred by its own count: 5 children in 3 columns leave 2, whose row
        // of 210 has centres at -55 and 55.
        const size_t inRow = std::min(columns, count - row * columns);
        const float rowWidth =
            static_cast<float>(inRow) * cellSize_.x + static_cast<float>(inRow - 1) * spacing_.x;
        const Vector2 centre{-rowWidth / 2.0f + cellSize_.x / 2.0f + static_cast<float>(column) * pitch.x,
                             topRowY - static_cast<float>(row) * pitch.y};
        Place(*childRect, cellSize_, centre);
        ++index;
    }
}

}  // namespace Engine::UI
