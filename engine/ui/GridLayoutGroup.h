#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutController.h"

namespace Engine::UI {

// Lays the active children of its rect out as cells of one size, in rows that fill the rect's width
// (at least one cell a row), top to bottom. Each row is centred across the rect and the block of rows
// is centred in its height. A child gets centre anchors, the cell size and the cell's place.
//
// While enabled it lays out at once (on enabling, on a change of cell size or spacing, on Rebuild)
// and again in the layout phase whenever the trees changed, so that children switched on or off
// during the frame are placed before it ends; nothing is allocated there. Disabled, it leaves the
// children where they are so that they can move freely.
class GridLayoutGroup : public LayoutController {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);

    // Lays out now when enabled on an active object; otherwise nothing.
    void Rebuild();

    // Both axes at once, in the horizontal step.
    void SetLayoutHorizontal() override { Layout(); }
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
    void OnRectResized() override;

private:
    void Layout();

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
};

}  // namespace Engine::UI
