/*
 * Drives a vertical list nested in a horizontal one with simulated touches and checks which of the
 * two moves. Each test drags with the finger kept down, inspects the contents and flags, then
 * lifts the finger and steps a frame so that the drag ends.
 */
#include "ui/widgets/NestedScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace UI::Widgets {

namespace {

using Engine::Vector2;
using Engine::UI::ScrollView;
using Engine::UI::UiRect;
using Engine::UI::Testing::MakeBox;
using Engine::UI::Testing::MakeCanvas;
using Engine::UI::Testing::RectOf;

// A horizontal list 400 x 200 (content 800 wide) holding a vertical list 200 x 200 (content 600 high).
class NestedScrollRectTest : public Engine::Testing::EngineTest {
protected:
    // Both contents start with room to move: the outer may go 400 to the left, and the inner spans
    // -400 to 200 in a view 200 high, so it has 400 to travel. The drags below stay well inside
    // those ranges.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Platform::SetScreenSize(800, 600);
        Engine::Platform::Device().screenDpi = 160;  // drags begin past 10 px
        Engine::UI::Canvas* canvas = MakeCanvas("Canvas");
        Engine::GameObject* outerView = MakeBox("Outer", canvas->GetTransform(), {0, 0, 400, 200});
        outerContent = RectOf(MakeBox("OuterContent", outerView->GetTransform(), {0, 0, 800, 200}, false));
        outer = outerView->AddComponent<ScrollView>();
        outer->SetContent(outerContent);
        outer->SetVertical(false);
        Engine::GameObject* innerView = MakeBox("Inner", outerContent->GetTransform(), {100, 0, 200, 200});
        innerContent = RectOf(MakeBox("InnerContent", innerView->GetTransform(), {0, -400, 200, 600}, false));
        inner = innerView->AddComponent<NestedScrollRect>();
        inner->SetContent(innerContent);
        inner->SetHorizontal(false);
        inner->onDragValueChanged.Add([this](Vector2 delta) { deltas.push_back(delta); });
        StepFrame();
    }

    // Five even steps from the inner list's centre, the finger kept down.
    void Drag(Vector2 by) {
        // The inner view covers x 100 to 300 and y 0 to 200, which puts its centre here.
        const Vector2 from{200, 100};
        Engine::TouchScreen::Begin(0, from);
        for (int i = 1; i <= 5; ++i) Engine::TouchScreen::Move(0, from + by * (static_cast<float>(i) / 5.0f));
        // Six touch events were entered, a begin and five moves, and six frames follow to work
        // through them.
        StepFrames(6);
    }

    UiRect* outerContent = nullptr;
    UiRect* innerContent = nullptr;
    ScrollView* outer = nullptr;
    NestedScrollRect* inner = nullptr;
    std::vector<Vector2> deltas;
};

}  // namespace

TEST_F(NestedScrollRectTest, AMostlySidewaysDragMovesTheEnclosingViewAndNotItself) {
    Drag({-100, 10});
    EXPECT_TRUE(inner->RouteToParent());
    EXPECT_TRUE(outer->Dragging());
    // Each step is (-20, 2), longer than the 10 px threshold, so the first one begins the drag and
    // the other four move the content: 4 x -20 = -80.
    EXPECT_NEAR(outerContent->AnchoredPosition().x, -80, 0.01f) << "from the begin, one step in";
    EXPECT_EQ(innerContent->AnchoredPosition().y, -400);
    ASSERT_FALSE(deltas.empty());
    // The inner list reports the delta even though the drag went to the outer one.
    EXPECT_EQ(deltas.front(), (Vector2{-20, 2})) << "the begin's delta";
    Engine::TouchScreen::End(0);
    StepFrame();
    EXPECT_FALSE(inner->RouteToParent());
    EXPECT_FALSE(outer->Dragging()) << "the end went to it too";
}

TEST_F(NestedScrollRectTest, ADragAtExactly45DegreesStaysWithIt) {
    // Each step is (-10, 10), about 14 px long, so here too the first step begins the drag.
    Drag({-50, 50});
    EXPECT_FALSE(inner->RouteToParent());
    EXPECT_FALSE(outer->Dragging());
    EXPECT_EQ(outerContent->AnchoredPosition().x, 0);
    // Four steps of 10 remain after the begin, hence 40 and not 50.
    EXPECT_NEAR(innerContent->AnchoredPosition().y, -400 + 40, 0.01f);
    Engine::TouchScreen::End(0);
    StepFrame();
}

}  // namespace UI::Widgets
