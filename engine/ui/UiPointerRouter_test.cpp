/*
 * Builds small canvas trees, casts rays at them or plays scripted touches through stepped frames,
 * and compares what the interface answered with what is expected. The ray tests ask the router
 * directly and need only a settled layout; the touch tests go through the touch screen and the
 * frame loop. Recorder components on the boxes append "object.event" to one shared list, so a
 * single comparison checks both who heard a touch and in which order. Each touch test steps a
 * frame before its first touch, which puts the boxes in place for the rays.
 */
#include "engine/ui/UiPointerRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerReceiver.h"
#include "engine/input/TouchScreen.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;

// One list serves all recorders, which is what makes the order between different objects visible.
// It outlives a test, so SetUp clears it, and so do tests that play several gestures.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Add it to a box to make that box a handler for all four pointer events. It has no drag
// interface, so a touch on it looks further up for a drag handler.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerMoveHandler {
public:
    // The data of the latest event of whatever kind; after a tap that is the click's, since the
    // click follows the up.
    PointerEventData last;

private:
    void Record(const char* what, const PointerEventData& event) {
        last = event;
        Events().push_back(Name() + "." + what);
    }
    void OnPointerDown(const PointerEventData& event) override { Record("down", event); }
    void OnPointerUp(const PointerEventData& event) override { Record("up", event); }
    void OnPointerClick(const PointerEventData& event) override { Record("click", event); }
    void OnPointerMove(const PointerEventData& event) override { Record("move", event); }
};

// Hears only the drag events. Kept apart from PointerRecorder so that a test can put the drag
// handler on a parent and the click handler on its child.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
private:
    void Record(const char* what) { Events().push_back(Name() + "." + what); }
    void OnInitializePotentialDrag(const PointerEventData&) override { Record("potential"); }
    void OnBeginDrag(const PointerEventData&) override { Record("begin"); }
    void OnDrag(const PointerEventData&) override { Record("drag"); }
    void OnEndDrag(const PointerEventData&) override { Record("end"); }
};

using Names = std::vector<std::string>;

class UiPointerRouterTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
        // The points in the tests assume this size: a root canvas at scale 1 spans 800 x 600
        // units, so box coordinates under it equal screen pixels.
        Platform::SetScreenSize(800, 600);
    }

    // Gives "-" when nothing is hit, so no box may carry that name.
    static std::string HitName(Vector2 point) {
        const RaycastHit hit = UiPointerRouter::Raycast(point);
        return hit ? hit.object->Name() : "-";
    }
};

}  // namespace

// Two canvases: Back (order 0) and Front (order 10), each walked in reverse draw order.
TEST_F(UiPointerRouterTest, RaysFindTheTopmostTargetAcrossCanvasesGroupsAndRaycasters) {
    Canvas* back = MakeCanvas("Back", 0);
    GameObject* backButton = MakeBox("BackButton", back->GetTransform(), {0, 0, 400, 300});
    MakeBox("Under", back->GetTransform(), {500, 300, 100, 100});
    MakeBox("Over", back->GetTransform(), {550, 300, 100, 100});
    Canvas* front = MakeCanvas("Front", 10);
    GameObject* panel = MakeBox("Panel", front->GetTransform(), {100, 100, 200, 200});
    GameObject* child = MakeBox("Child", panel->GetTransform(), {0, 0, 50, 50});
    // Nested under Back but sorting on its own with order 30. MakeCanvas stretches it over its
    // parent, so Popup lies at 600..650 by 500..550 on the screen.
    Canvas* popups = MakeCanvas("Popups", 30, back->GetTransform());
    popups->SetOverrideSorting(true);
    MakeBox("Popup", popups->GetTransform(), {600, 500, 50, 50});
    // No frame is stepped in this test, so the layout has to be settled by hand before the first
    // ray.
    UiRect::RefreshAll();

    struct Step {
        const char* label;
        std::function<void()> apply;
        Vector2 point;
        const char* expected;
    };
    const auto nothing = [] {};
    // The steps build on each other: each change stays in force for the later ones, so reordering
    // or removing a step alters the expectations below it. For example, "a disabled graphic"
    // expects "-" at (120, 120) only because Panel was switched off one step earlier and
    // BackButton was all that remained there.
    const std::vector<Step> steps = {
        {"only the back canvas there", nothing, {10, 10}, "BackButton"},
        {"a child draws over its parent", nothing, {120, 120}, "Child"},
        {"the parent around it", nothing, {250, 250}, "Panel"},
        {"the later sibling on top", nothing, {560, 310}, "Over"},
        {"the earlier sibling beside it", nothing, {510, 310}, "Under"},
        {"nothing there", nothing, {790, 10}, "-"},
        {"a nested canvas with its own order", nothing, {610, 510}, "Popup"},
        {"a group that lets rays through",
         [&] { panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {250, 250},
         "BackButton"},
        {"its subtree too", nothing, {120, 120}, "BackButton"},
        {"a group that ignores its parents blocks again",
         [&] { child->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true); },
         {120, 120},
         "Child"},
        {"back canvas above front",
         [&] {
             // Panel blocks again before the orders are swapped, so BackButton can win only
             // through Back's 20 against Front's 10.
             panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
             back->SetSortingOrder(20);
         },
         {120, 120},
         "BackButton"},
        {"front canvas above again", [&] { back->SetSortingOrder(0); }, {120, 120}, "Child"},
        {"raycaster off",
         [&] { front->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         {120, 120},
         "BackButton"},
        {"not a raycast target",
         [&] {
             // Undoes the previous step first; otherwise the whole front canvas would stay out of
             // reach and Panel could not be hit.
             front->GetComponent<GraphicRaycaster>()->SetEnabled(true);
             child->GetComponent<Image>()->SetRaycastTarget(false);
         },
         {120, 120},
         "Panel"},
        {"an inactive object", [&] { panel->SetActive(false); }, {120, 120}, "BackButton"},
        {"a disabled graphic",
         [&] { backButton->GetComponent<Image>()->SetEnabled(false); },
         {120, 120},
         "-"},
        {"a disabled canvas", [&] { popups->SetEnabled(false); }, {610, 510}, "-"},
    };
    for (const Step& step : steps) {
        // The ray follows the change with no frame or refresh between, so the cached candidate
        // list must notice each change by itself.
        step.apply();
        EXPECT_EQ(HitName(step.point), step.expected) << step.label;
        EXPECT_EQ(UiPointerRouter::IsPointerOverUi(step.point), std::string(step.expected) != "-")
            << step.label;
    }
}

// The walk places rects top-down; it must agree with each rect's own screen rect however the
// transforms above it move, scale and turn it.
TEST_F(UiPointerRouterTest, RaysAgreeWithTheScreenRectsOfMovedScaledAndTurnedRects) {
    Canvas* canvas = MakeCanvas("Canvas");
    UI::Testing::RectOf(canvas->GetGameObject())->SetScaleFactor(1.5f);
    GameObject* panel = MakeBox("Panel", canvas->GetTransform(), {40, 30, 300, 200}, /*withImage*/ false);
    GameObject* inner = MakeBox("Inner", panel->GetTransform(), {20, 10, 120, 80}, false);
    UiRect* stretched = UI::Testing::RectOf(MakeBox("Stretched", inner->GetTransform(), {0, 0, 0, 0}));
    // With the anchors at opposite corners the size follows the parent: 120 - 10 = 110 wide and 80
    // - 20 = 60 high.
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-10, -20});
    panel->GetTransform()->SetLocalScale({1.25f, 0.8f, 1});
    inner->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    UiRect::RefreshAll();
    // These are the upright bounds of the turned corners, so a point in a corner of the bounds but
    // outside the turned shape still counts as a hit.
    const Rect expected = stretched->ScreenRect();
    int inside = 0;
    for (float x = 0; x < 800; x += 7.3f) {
        for (float y = 0; y < 600; y += 6.1f) {
            const bool hit = UiPointerRouter::IsPointerOverUi({x, y});
            EXPECT_EQ(hit, expected.Contains({x, y})) << x << ", " << y;
            inside += hit ? 1 : 0;
        }
    }
    // Keeps the comparison from passing emptily if both sides missed everywhere. The bounds are
    // about 235 x 128 pixels, which the grid samples some 670 times, well above this floor.
    EXPECT_GT(inside, 100);
}

TEST_F(UiPointerRouterTest, ATapClicksAndTheMapBelowHearsOnlyTapsBesideTheInterface) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* button = MakeBox("Button", canvas->GetTransform(), {100, 100, 100, 50});
    MakeBox("Icon", button->GetTransform(), {10, 10, 20, 20});
    auto* recorder = button->AddComponent<PointerRecorder>();
    int mapDowns = 0;
    // Covers the whole screen at order 0, below the router's 1000, so it hears a touch only when
    // the router does not claim the point.
    PointerReceiver map(Rect{0, 0, 800, 600}, 0, [&](const Touch&) { ++mapDowns; }, {});
    StepFrame();

    TouchScreen::Tap({115, 115});  // on the icon, which has no handler of its own
    StepFrames(2);
    EXPECT_EQ(Events(), (Names{"Button.down", "Button.up", "Button.click"}));
    EXPECT_EQ(recorder->last.pointerPress, button);
    // The hit stays the graphic under the finger, while pointerPress names the handler found above
    // it.
    EXPECT_EQ(recorder->last.hit->Name(), "Icon");
    EXPECT_EQ(recorder->last.pressPosition, (Vector2{115, 115}));
    EXPECT_EQ(mapDowns, 0);

    TouchScreen::Tap({500, 500});
    StepFrames(2);
    EXPECT_EQ(mapDowns, 1);
    // Still the three events of the first tap: the one beside the interface reached no recorder.
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(UiPointerRouterTest, ReleaseElsewhereOrCancelSendsTheUpWithoutAClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* first = MakeBox("First", canvas->GetTransform(), {0, 0, 100, 100});
    GameObject* second = MakeBox("Second", canvas->GetTransform(), {200, 0, 100, 100});
    first->AddComponent<PointerRecorder>();
    auto* secondRecorder = second->AddComponent<PointerRecorder>();
    StepFrame();

    struct Case {
        const char* label;
        void (*gesture)();
        // One frame for each phase of the gesture. A drag in one step takes three: begin, move and
        // end.
        int frames;
        Names events;
    };
    const std::vector<Case> cases = {
        {"drag off, release on another button",
         [] {
             // Neither button has a drag handler, so the long way moved starts no drag, and the
             // move goes to the button under the finger. The up still goes to First, which holds
             // the press.
             TouchScreen::Drag({50, 50}, {250, 50}, 1);
         },
         3,
         {"First.down", "Second.move", "First.up"}},
        {"drag off and back",
         [] {
             // Leaving the button does not give up the click: only the end point is compared with
             // the press, and (60, 50) is on First again.
             TouchScreen::Begin(0, {50, 50});
             TouchScreen::Move(0, {250, 50});
             TouchScreen::Move(0, {60, 50});
             TouchScreen::End(0);
         },
         4,
         {"First.down", "Second.move", "First.move", "First.up", "First.click"}},
        {"cancelled",
         [] {
             // The touch ends over First, where a normal end would click; the cancel alone
             // withholds it.
             TouchScreen::Begin(0, {50, 50});
             TouchScreen::Cancel(0);
         },
         2,
         {"First.down", "First.up"}},
        {"release on empty screen",
         [] {
             TouchScreen::Drag({50, 50}, {500, 500}, 1);
         },
         3,
         {"First.down", "First.up"}},
    };
    for (const Case& c : cases) {
        Events().clear();
        c.gesture();
        StepFrames(c.frames);
        EXPECT_EQ(Events(), c.events) << c.label;
    }
    Events().clear();
    TouchScreen::Drag({50, 50}, {250, 60}, 1);
    // Two frames play the begin and the move but not yet the end. The delta is (250 - 50, 60 - 50)
    // = (200, 10).
    StepFrames(2);
    EXPECT_EQ(secondRecorder->last.delta, (Vector2{200, 10}));
    EXPECT_EQ(secondRecorder->last.pointerPress, first) << "the move tells who holds the press";
    // Plays the pending end, so the press is released before the test finishes.
    StepFrame();
}

// The threshold is 10 px at 160 dpi: 26.25 px at 420 dpi, 10 px when the device reports no dpi.
TEST_F(UiPointerRouterTest, ADragBeginsPastTheDpiThresholdOnTheHandlerAboveAndCancelsTheClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* list = MakeBox("List", canvas->GetTransform(), {0, 0, 400, 400});
    list->AddComponent<DragRecorder>();
    MakeBox("Button", list->GetTransform(), {0, 0, 100, 100})->AddComponent<PointerRecorder>();
    StepFrame();
    struct Case {
        const char* label;
        float dpi;
        Vector2 to;
        Names events;
    };
    // Each gesture moves in four equal steps. The slip covers 5, 10, 15 and 20 px: never 26.25,
    // but exactly 10 on the second step, which already begins the drag. The long drag covers 25
    // px, just short of 26.25, then 50. That second step lands on y = 100, the Button's upper
    // edge, which is outside it, so the Button hears one move only.
    const std::vector<Case> cases = {
        {"a slip stays a tap",
         420,
         {70, 50},
         {"Button.down", "List.potential", "Button.move", "Button.move", "Button.move", "Button.move",
          "Button.up", "Button.click"}},
        // The drag owns the moves after the one that begins it.
        {"the same slip drags without a dpi",
         0,
         {70, 50},
         {"Button.down", "List.potential", "Button.move", "Button.move", "List.begin", "List.drag",
          "List.drag", "List.drag", "Button.up", "List.end"}},
        {"a drag from the button",
         420,
         {50, 150},
         {"Button.down", "List.potential", "Button.move", "List.begin", "List.drag", "List.drag", "List.drag",
          "Button.up", "List.end"}},
    };
    for (const Case& c : cases) {
        Events().clear();
        Platform::Device().screenDpi = c.dpi;
        // Six frames follow: the begin, four moves and the end.
        TouchScreen::Drag({50, 50}, c.to, 4);
        StepFrames(6);
        EXPECT_EQ(Events(), c.events) << c.label;
    }
}

TEST_F(UiPointerRouterTest, TwoFingersPressAndClickTheirOwnButtons) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeBox("Left", canvas->GetTransform(), {0, 0, 100, 100})->AddComponent<PointerRecorder>();
    MakeBox("Right", canvas->GetTransform(), {200, 0, 100, 100})->AddComponent<PointerRecorder>();
    StepFrame();
    TouchScreen::Begin(0, {50, 50});
    TouchScreen::Begin(1, {250, 50});
    // The second finger lifts while the first still holds Left, so each finger needs its own
    // press; with a shared one, Left would lose its up and click.
    TouchScreen::End(1);
    StepFrames(2);
    TouchScreen::End(0);
    StepFrame();
    EXPECT_EQ(Events(),
              (Names{"Left.down", "Right.down", "Right.up", "Right.click", "Left.up", "Left.click"}));
}

TEST_F(UiPointerRouterTest, OnlyActiveAndEnabledHandlersHear) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("Panel", canvas->GetTransform(), {0, 0, 200, 200});
    GameObject* button = MakeBox("Button", panel->GetTransform(), {0, 0, 100, 100});
    panel->AddComponent<PointerRecorder>();
    auto* buttonRecorder = button->AddComponent<PointerRecorder>();
    // Only the recorder is off. The Button's image still catches the ray, and the search for a
    // handler goes on up to Panel.
    buttonRecorder->SetEnabled(false);
    StepFrame();
    TouchScreen::Tap({50, 50});
    StepFrames(2);
    EXPECT_EQ(Events(), (Names{"Panel.down", "Panel.up", "Panel.click"}))
        << "the nearest enabled handler above";

    Events().clear();
    buttonRecorder->SetEnabled(true);
    TouchScreen::Begin(0, {50, 50});
    // Delivers the down while the recorder is still enabled, so the press belongs to Button.
    StepFrame();
    buttonRecorder->SetEnabled(false);  // disabled while pressed
    TouchScreen::End(0);
    StepFrame();
    // Panel hears nothing either: the up is not passed on to a handler above, and a click there
    // would need the press to have been Panel's.
    EXPECT_EQ(Events(), (Names{"Button.down"}));
}

}  // namespace Engine::UI
