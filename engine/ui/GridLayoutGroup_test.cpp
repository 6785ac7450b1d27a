/*
 * Checks where the grid puts its cells, when it does so and which settings it refuses. The fixture
 * builds a 350 by 300 grid with six cells, then turns the group off so that each test decides when
 * placing starts. Expected places are cell centres measured from the grid's centre, with y
 * pointing up. Tests that depend on the layout phase step a frame before they look.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

class GridLayoutGroupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
        GameObject* root = GameObject::Create<UiRect>("Root");
        GameObject* object = GameObject::Create<UiRect>("Grid", root->GetTransform());
        RectOf(object)->SetSizeDelta({350.0f, 300.0f});
        for (int i = 0; i < 6; ++i) {
            UiRect* cell =
                RectOf(GameObject::Create<UiRect>("Cell" + std::to_string(i), object->GetTransform()));
            // Corner anchors differ from the centre anchors that the grid writes, so the anchor
            // checks can tell whether it wrote them.
            cell->SetAnchorMin({0.0f, 0.0f});
            cell->SetAnchorMax({0.0f, 0.0f});
            cells.push_back(cell);
        }
        // Three columns fit: (350 + 10) / (100 + 10).
        grid = object->AddComponent<GridLayoutGroup>();
        // While the group is off, the two setters below store their values without moving a cell.
        grid->SetEnabled(false);
        grid->SetCellSize({100.0f, 100.0f});
        grid->SetSpacing({10.0f, 20.0f});
    }

    static UiRect* RectOf(GameObject* object) { return static_cast<UiRect*>(object->GetTransform()); }

    // The cell's centre from the grid's centre.
    static Vector2 Centre(const UiRect* cell) {
        // Undoes the pivot offset that the grid adds, so cells with different pivots are compared
        // by centre.
        const Vector2 pivotOffset{(cell->Pivot().x - 0.5f) * cell->SizeDelta().x,
                                  (cell->Pivot().y - 0.5f) * cell->SizeDelta().y};
        return cell->AnchoredPosition() - pivotOffset;
    }

    // Only the listed cells are checked; a test names those that matter to it.
    void ExpectPlaced(const std::vector<std::pair<int, Vector2>>& expected) {
        for (const auto& [index, centre] : expected) {
            const UiRect* cell = cells[static_cast<size_t>(index)];
            EXPECT_EQ(cell->AnchorMin(), (Vector2{0.5f, 0.5f})) << index;
            EXPECT_EQ(cell->AnchorMax(), (Vector2{0.5f, 0.5f})) << index;
            EXPECT_EQ(cell->SizeDelta(), (Vector2{100.0f, 100.0f})) << index;
            EXPECT_TRUE(Vector2::Approximately(Centre(cell), centre))
                << index << ": " << Centre(cell).x << ", " << Centre(cell).y;
        }
    }

    GridLayoutGroup* grid = nullptr;
    std::vector<UiRect*> cells;
};

}  // namespace

TEST_F(GridLayoutGroupTest, EnablingPlacesTheActiveChildrenInCentredRowsSkippingInactiveOnes) {
    // The inactive cell gets a position the grid would not choose, so an unwanted write to it
    // shows up.
    cells[2]->GetGameObject()->SetActive(false);
    cells[2]->SetAnchoredPosition({7.0f, 7.0f});
    cells[4]->SetPivot({0.0f, 0.0f});
    grid->SetEnabled(true);

    // Five cells: a full row of three, then two centred under it; the block of rows is centred too.
    ExpectPlaced({{0, {-110.0f, 60.0f}},
                  {1, {0.0f, 60.0f}},
                  {3, {110.0f, 60.0f}},
                  {4, {-55.0f, -60.0f}},
                  {5, {55.0f, -60.0f}}});
    EXPECT_EQ(cells[2]->AnchoredPosition(), (Vector2{7.0f, 7.0f}));
    // With its pivot at the lower left corner, the cell centred on (-55, -60) is positioned half a
    // cell further left and down.
    EXPECT_EQ(cells[4]->AnchoredPosition(), (Vector2{-105.0f, -110.0f}));
}

TEST_F(GridLayoutGroupTest, WhileEnabledChangesAreLaidOutAtOnceOrByTheEndOfTheFrame) {
    cells[5]->GetGameObject()->SetActive(false);
    grid->SetEnabled(true);
    ExpectPlaced({{3, {-55.0f, -60.0f}}, {4, {55.0f, -60.0f}}});

    // A spacing change at once.
    grid->SetSpacing({0.0f, 0.0f});
    // Without spacing, 350 / 100 still gives three columns. The two rows are 200 high, so the top
    // one is centred at 100 - 50 = 50.
    ExpectPlaced({{0, {-100.0f, 50.0f}}, {3, {-50.0f, -50.0f}}, {4, {50.0f, -50.0f}}});

    // A child switched on and a moved child: placed again in the frame's late update.
    cells[5]->GetGameObject()->SetActive(true);
    // Moving a cell by hand does not call the grid, so the frame has to put it back. With six
    // active cells the second row is full, and cell 3 shifts from -50 to -100.
    cells[0]->SetAnchoredPosition({300.0f, 300.0f});
    StepFrame();
    ExpectPlaced({{0, {-100.0f, 50.0f}}, {3, {-100.0f, -50.0f}}, {4, {0.0f, -50.0f}}, {5, {100.0f, -50.0f}}});

    // A narrower rect: one column of six, centred in height.
    RectOf(grid->GetGameObject())->SetSizeDelta({150.0f, 300.0f});
    // Now 150 / 100 gives one column. Six rows are 600 high, more than the rect's 300, and still
    // centred: the first lies at 300 - 50 = 250, the last at -250.
    StepFrame();
    ExpectPlaced({{0, {0.0f, 250.0f}}, {5, {0.0f, -250.0f}}});
}

TEST_F(GridLayoutGroupTest, DisabledItLeavesTheChildrenFreeToMove) {
    grid->SetEnabled(true);
    grid->SetEnabled(false);
    cells[0]->SetAnchoredPosition({300.0f, 300.0f});
    // A new spacing, an explicit Rebuild and two frames would each move the cells of an enabled
    // grid; here none of them may.
    grid->SetSpacing({0.0f, 0.0f});
    grid->Rebuild();
    StepFrames(2);
    EXPECT_EQ(Centre(cells[0]), (Vector2{300.0f, 300.0f}));
    ExpectPlaced({{1, {0.0f, 60.0f}}});  // still where the enabled grid put it, with the old spacing
}

TEST_F(GridLayoutGroupTest, AnUnusableCellSizeOrSpacingIsRefusedWithAnErrorLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The negative width fails the sign test. NaN compares false with everything, so only the
    // finiteness test can catch it.
    grid->SetCellSize({-1.0f, 100.0f});
    grid->SetCellSize({100.0f, nan});
    grid->SetSpacing({nan, 0.0f});
    EXPECT_EQ(grid->CellSize(), (Vector2{100.0f, 100.0f}));
    EXPECT_EQ(grid->Spacing(), (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(log.Count(LogChannel::Error), 3u);
}

}  // namespace Engine::UI
