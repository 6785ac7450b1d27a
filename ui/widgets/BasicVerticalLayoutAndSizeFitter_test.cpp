/*
 * Checks the stacker on a small canvas tree with one inactive child, first skipped and then
 * switched on. Rebuild is called by hand after each change, as the owners of the component have to
 * do.
 */
#include "ui/widgets/BasicVerticalLayoutAndSizeFitter.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace UI::Widgets {

namespace {

using Engine::Vector2;
using Engine::UI::UiRect;
using Engine::UI::Testing::MakeBox;
using Engine::UI::Testing::MakeCanvas;
using Engine::UI::Testing::RectOf;

class BasicVerticalLayoutAndSizeFitterTest : public Engine::Testing::EngineTest {};

}  // namespace

// Paddings 10 and 20, spacing 5; children 30, 40 (inactive) and 50 high: y runs 10, 45, 100; the
// rect takes 100 + 20 - 5.
TEST_F(BasicVerticalLayoutAndSizeFitterTest, StacksTheActiveChildrenAndSizesItsRectToThem) {
    Engine::Platform::SetScreenSize(800, 600);
    Engine::GameObject* stack =
        MakeBox("Stack", MakeCanvas("Canvas")->GetTransform(), {0, 0, 300, 50}, false);
    auto* fitter = stack->AddComponent<BasicVerticalLayoutAndSizeFitter>();
    fitter->topPadding = 10;
    fitter->bottomPadding = 20;
    fitter->spacing = 5;
    // The children start at 7, 7 with other anchors than the fitter's, so a moved child can be
    // told from an untouched one.
    UiRect* first = RectOf(MakeBox("First", stack->GetTransform(), {7, 7, 100, 30}));
    UiRect* hidden = RectOf(MakeBox("Hidden", stack->GetTransform(), {7, 7, 100, 40}));
    UiRect* last = RectOf(MakeBox("Last", stack->GetTransform(), {7, 7, 100, 50}));
    hidden->GetGameObject()->SetActive(false);

    fitter->Rebuild();
    EXPECT_EQ(first->AnchoredPosition(), (Vector2{0, -10}));
    // 10 padding + 30 for the first child + 5 spacing; the inactive child adds neither height nor
    // spacing.
    EXPECT_EQ(last->AnchoredPosition(), (Vector2{0, -45}));
    EXPECT_EQ(last->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(last->Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(hidden->AnchoredPosition(), (Vector2{7, 7})) << "left as it was";
    EXPECT_EQ(hidden->AnchorMin(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(RectOf(stack)->Rect().height, 115);
    EXPECT_EQ(RectOf(stack)->AnchorMin(), (Vector2{0, 0})) << "anchors kept";
    EXPECT_EQ(fitter->Spacing(), 5);

    hidden->GetGameObject()->SetActive(true);
    fitter->Rebuild();
    // The middle child now adds 40 + 5 to the earlier 45.
    EXPECT_EQ(last->AnchoredPosition(), (Vector2{0, -90}));
    // 90 + 50 + 5 gives 145, then 20 is added for the bottom and the last spacing of 5 taken off.
    EXPECT_FLOAT_EQ(RectOf(stack)->Rect().height, 160);
}

}  // namespace UI::Widgets
