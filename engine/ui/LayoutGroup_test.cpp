/*
 * Runs real frames over small interface trees and compares the resulting screen rects with sizes
 * worked out by hand. The fixture builds a canvas and, on request, a row of three boxes whose
 * layout elements the tests adjust before stepping a frame. The tests cover sharing out space,
 * alignment, priority, switched off children, when a pass is skipped, nesting with a fitter, and
 * refused values.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTestTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;
using UI::Testing::RectOf;

// Left edge, width and top edge (from the group's top) of each child, in pixels at scale 1.
struct Placed {
    float left;
    float width;
    float top;
    float height;
};

// Counts the layout passes it takes part in.
class PassCounter : public LayoutController {
public:
    // Counted on one axis only, so a pass over both axes adds 1.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

// The row and its elements stay null and empty until MakeRow is called; tests that build their own
// tree use just the canvas.
class LayoutGroupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The height matters to the nested test, which hangs its column from y = 600.
        Platform::SetScreenSize(800, 600);
        canvas = MakeCanvas("Canvas");
    }

    // A row 300 x 100 at the screen's lower left: padding 10 left and right, 5 top and bottom,
    // spacing 10, three children 40 x 40.
    HorizontalLayoutGroup* MakeRow() {
        row = MakeBox("Row", canvas->GetTransform(), {0, 0, 300, 100}, false);
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        for (const char* name : {"A", "B", "C"}) {
            GameObject* child = MakeBox(name, row->GetTransform(), {0, 0, 40, 40});
            // The elements start with no values set, so each test states only those it needs. The
            // list follows child order: index 0 is A.
            elements.push_back(child->AddComponent<LayoutElement>());
        }
        return group;
    }

    // Screen y grows upwards and the row's top is at 100, so subtracting from 100 gives the
    // distance down from that top. A child 90 high whose upper edge is at 95 has top 5. This holds
    // only for children of the row.
    Placed PlacedOf(const LayoutElement* element) const {
        const Rect screen = RectOf(element->GetGameObject())->ScreenRect();
        return {screen.x, screen.width, 100 - screen.YMax(), screen.height};
    }

    Canvas* canvas = nullptr;
    GameObject* row = nullptr;
    std::vector<LayoutElement*> elements;
};

// The tolerance covers expected values in thirds, written to three decimals, such as 86.667.
void ExpectPlaced(const Placed& actual, const Placed& expected, const std::string& label) {
    EXPECT_NEAR(actual.left, expected.left, 0.01f) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
    EXPECT_NEAR(actual.top, expected.top, 0.01f) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}

}  // namespace

// 280 inside the padding, 20 of it spacing.
TEST_F(LayoutGroupTest, ARowSizesItsChildrenFromTheirValuesAndPlacesThemInOrder) {
    struct Case {
        const char* label;
        std::function<void(HorizontalLayoutGroup&, std::vector<LayoutElement*>&)> setUp;
        std::array<Placed, 3> placed;
    };
    // Fills the widths of A, B and C in order; -1 leaves a value unset.
    const auto values = [](std::vector<LayoutElement*>& e, std::array<float, 3> min,
                           std::array<float, 3> preferred, std::array<float, 3> flexible) {
        for (size_t i = 0; i < 3; ++i) {
            e[i]->SetMinWidth(min[i]);
            e[i]->SetPreferredWidth(preferred[i]);
            e[i]->SetFlexibleWidth(flexible[i]);
        }
    };
    const std::vector<Case> cases = {
        {"between minimum (190) and preferred (340): 110 / 150 of the way",
         [&](HorizontalLayoutGroup& g, std::vector<LayoutElement*>& e) {
             // Force expand is on by default and would count each child as flexible, so cases
             // about other rules turn it off.
             g.SetChildForceExpandWidth(false);
             // Minimum: 3 x 50 + 20 spacing + 20 padding = 190. The row is 300 wide, so each child
             // gets 50 + 50 x 110 / 150 = 86.667.
             values(e, {50, 50, 50}, {100, 100, 100}, {-1, -1, -1});
         },
         {{{10, 86.667f, 5, 90}, {106.667f, 86.667f, 5, 90}, {203.333f, 86.667f, 5, 90}}}},
        {"the surplus of 110 shared by flexibility 1 : 2 : 0",
         [&](HorizontalLayoutGroup& g, std::vector<LayoutElement*>& e) {
             g.SetChildForceExpandWidth(false);
             // Preferred sizes need 190 of 300. The 110 left goes out in thirds of 36.667: A gets
             // 50 + 36.667, B 50 + 73.333, and C stays at 50.
             values(e, {-1, -1, -1}, {50, 50, 50}, {1, 2, -1});
         },
         {{{10, 86.667f, 5, 90}, {106.667f, 123.333f, 5, 90}, {240, 50, 5, 90}}}},
        {"force expand counts each as flexible 1",
         [&](HorizontalLayoutGroup&, std::vector<LayoutElement*>& e) {
             // Each child gets 50 + 110 / 3 = 86.667, though none asks for a share.
             values(e, {-1, -1, -1}, {50, 50, 50}, {-1, -1, -1});
         },
         {{{10, 86.667f, 5, 90}, {106.667f, 86.667f, 5, 90}, {203.333f, 86.667f, 5, 90}}}},
        {"nothing flexible: the block aligns right",
         [&](HorizontalLayoutGroup& g, std::vector<LayoutElement*>& e) {
             g.SetChildForceExpandWidth(false);
             g.SetAlignment(ChildAlignment::UpperRight);
             // No child takes the surplus of 110, so it all goes before the block: A starts at 10
             // + 110 = 120.
             values(e, {-1, -1, -1}, {50, 50, 50}, {-1, -1, -1});
         },
         {{{120, 50, 5, 90}, {180, 50, 5, 90}, {240, 50, 5, 90}}}},
        {"no size control: own sizes, centred both ways",
         [&](HorizontalLayoutGroup& g, std::vector<LayoutElement*>&) {
             g.SetChildControlWidth(false);
             g.SetChildControlHeight(false);
             g.SetChildForceExpandWidth(false);
             // Across: 300 - 20 - 140 leaves 140, half of which puts A at 10 + 70 = 80. Down: 100
             // - 10 - 40 leaves 50, half of which gives a top of 5 + 25 = 30.
             g.SetAlignment(ChildAlignment::MiddleCenter);
         },
         {{{80, 40, 30, 40}, {130, 40, 30, 40}, {180, 40, 30, 40}}}},
        {"the higher priority wins a value",
         [&](HorizontalLayoutGroup& g, std::vector<LayoutElement*>& e) {
             g.SetChildForceExpandWidth(false);
             values(e, {-1, -1, -1}, {50, 50, 50}, {-1, -1, -1});
             // A second element on A's object, with priority 2 over the default 1. The smaller 30
             // beats 50, so priority decides and not the largest value; B then starts at 10 + 30 +
             // 10 = 50.
             auto* over = e[0]->GetGameObject()->AddComponent<LayoutElement>();
             over->SetLayoutPriority(2);
             over->SetPreferredWidth(30);
         },
         {{{10, 30, 5, 90}, {50, 50, 5, 90}, {110, 50, 5, 90}}}},
    };
    for (const Case& c : cases) {
        // The pointers belong to the previous case's row, so they are dropped before MakeRow
        // appends new ones; PlacedOf must not meet a destroyed element.
        elements.clear();
        if (row != nullptr) DestroyImmediate(row);
        HorizontalLayoutGroup* group = MakeRow();
        c.setUp(*group, elements);
        StepFrame();
        for (size_t i = 0; i < 3; ++i)
            ExpectPlaced(PlacedOf(elements[i]), c.placed[i], std::string(c.label) + " #" + std::to_string(i));
    }
}

TEST_F(LayoutGroupTest, AChildSwitchedOffIsLaidOutWithoutItInTheSameFrame) {
    HorizontalLayoutGroup* group = MakeRow();
    group->SetChildForceExpandWidth(false);
    // Equal flexibility makes the widths depend only on how many children share the space.
    for (LayoutElement* e : elements) e->SetFlexibleWidth(1);
    StepFrame();
    // Three children leave two gaps: 280 - 20 = 260, and 260 / 3 = 86.667.
    EXPECT_NEAR(PlacedOf(elements[1]).width, 86.667f, 0.01f) << "three share 260";
    elements[2]->GetGameObject()->SetActive(false);
    StepFrame();
    // With C off one gap goes too: 280 - 10 = 270, so each is 135 wide and B starts at 10 + 135 +
    // 10 = 155.
    ExpectPlaced(PlacedOf(elements[1]), {155, 135, 5, 90}, "two share 270");
}

TEST_F(LayoutGroupTest, APlainMoveSkipsTheLayoutPassAndAResizeRunsIt) {
    MakeRow();
    auto* counter = row->AddComponent<PassCounter>();
    StepFrame();
    StepFrame();
    const int settled = counter->passes;
    // A counter that never took part would pass the equality check below for nothing.
    ASSERT_GT(settled, 0);
    Transform* moved = elements[0]->GetTransform();
    // Moving a child and scaling the row change neither a rect's size nor the hierarchy, so no
    // pass is due.
    moved->SetLocalPosition(moved->LocalPosition() + Vector3{3, 0, 0});
    row->GetTransform()->SetLocalScale({2, 2, 1});
    StepFrame();
    EXPECT_EQ(counter->passes, settled);
    // A new size delta resizes the row's rect, which does mark the layout dirty.
    RectOf(row)->SetSizeDelta({400, 100});
    StepFrame();
    EXPECT_GT(counter->passes, settled);
}

// Sizes go bottom up: the rows' heights come from their children, the column's from the rows, and
// the fitter sizes the column; places go top down.
TEST_F(LayoutGroupTest, NestedGroupsSizeBottomUpAndAFitterTakesThePreferredSize) {
    GameObject* column = MakeBox("Column", canvas->GetTransform(), {0, 0, 200, 10}, false);
    // With the pivot at the upper left, the column keeps its top at 600 while the fitter changes
    // its height.
    RectOf(column)->SetPivot({0, 1});
    RectOf(column)->SetAnchoredPosition({0, 600});
    auto* columnGroup = column->AddComponent<VerticalLayoutGroup>();
    columnGroup->SetSpacing(10);
    columnGroup->SetChildForceExpandHeight(false);
    auto* fitter = column->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* first = MakeBox("First", column->GetTransform(), {0, 0, 10, 10}, false);
    auto* firstGroup = first->AddComponent<HorizontalLayoutGroup>();
    // Without force expand the row reports no flexible height of its own making, and its preferred
    // height is that of its tallest cell.
    firstGroup->SetChildForceExpandHeight(false);
    for (const float height : {30.0f, 50.0f})
        MakeBox("Cell", first->GetTransform(), {0, 0, 10, 10})
            ->AddComponent<LayoutElement>()
            ->SetPreferredHeight(height);
    GameObject* second = MakeBox("Second", column->GetTransform(), {0, 0, 10, 10}, false);
    second->AddComponent<LayoutElement>()->SetPreferredHeight(20);
    StepFrame();
    // 50 for the first row, 10 spacing and 20 for the second; the starting height of 10 is
    // replaced.
    EXPECT_FLOAT_EQ(RectOf(column)->Rect().height, 80);
    EXPECT_FLOAT_EQ(RectOf(first)->Rect().height, 50);
    // The second row starts below the first one's 50 and the spacing of 10.
    EXPECT_FLOAT_EQ(RectOf(second)->ScreenRect().YMax(), 600 - 60);
    EXPECT_FLOAT_EQ(RectOf(first)->Rect().width, 200) << "stretched across";

    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    StepFrame();
    EXPECT_FLOAT_EQ(RectOf(column)->Rect().height, 10) << "no minimums: the spacing alone";
}

TEST_F(LayoutGroupTest, UnusableValuesAreRefusedWithAnErrorLine) {
    HorizontalLayoutGroup* group = MakeRow();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    group->SetSpacing(nan);
    group->SetPadding({nan, 0, 0, 0});
    elements[0]->SetPreferredWidth(std::numeric_limits<float>::infinity());
    EXPECT_EQ(group->Spacing(), 10);
    EXPECT_EQ(group->Padding().left, 10);
    EXPECT_EQ(elements[0]->PreferredWidth(), LayoutElement::kUnset);
    // One line for each refused call: spacing, padding and preferred width.
    EXPECT_EQ(log.Count(LogChannel::Error), 3u);
}

}  // namespace Engine::UI
