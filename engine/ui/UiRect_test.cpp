/*
 * Checks how anchors, pivot, size delta and scale factor turn into local and screen rects, and
 * which notices a layout sends to behaviours. The fixture supplies a fresh 800 x 600 root, and the
 * tests hang small trees under it. Child rects are settled by UiRect::RefreshAll or by a whole
 * frame before their screen rects are read, since placement is deferred until then. The resize and
 * reparenting tests put recorders on the objects and clear them after a first frame, so that the
 * resizes of the initial layout are not counted.
 */
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

namespace {

// Keeps the notices in the order they arrive, repeats included, so a test can check both how often
// one came and that none came at all.
class NoticeRecorder : public UiBehaviour {
public:
    std::vector<UiNotice> notices;
    void Clear() { notices.clear(); }
    int Count(UiNotice notice) const {
        return static_cast<int>(std::count(notices.begin(), notices.end(), notice));
    }

private:
    void OnRectResized() override { notices.push_back(UiNotice::RectResized); }
    void OnCanvasGroupChanged() override { notices.push_back(UiNotice::CanvasGroupChanged); }
    void OnParentChanged() override { notices.push_back(UiNotice::ParentChanged); }
};

class UiRectTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected numbers below rest on this size: the root has no parent, so it takes its
        // extent from the screen.
        Platform::SetScreenSize(800, 600);
        root = RectOf(GameObject::Create<UiRect>("Root"));
    }

    // The cast is unchecked, so the object must have been made with GameObject::Create<UiRect>.
    static UiRect* RectOf(GameObject* object) { return static_cast<UiRect*>(object->GetTransform()); }
    static UiRect* Child(const std::string& name, UiRect* parent) {
        return RectOf(GameObject::Create<UiRect>(name, parent));
    }

    UiRect* root = nullptr;
};

// Compares with the few-ulp tolerance of EXPECT_FLOAT_EQ. The checks are non-fatal, so one failure
// reports every side that differs, each with the label of its case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << label;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << label;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << label;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << label;
}

}  // namespace

TEST_F(UiRectTest, RootFillsTheScreenDividedByItsScaleFactor) {
    UiRect::RefreshAll();
    ExpectRect(root->Rect(), {-400, -300, 800, 600}, "centre pivot");
    ExpectRect(root->ScreenRect(), {0, 0, 800, 600}, "screen");
    // The size is halved to 800 / 2 = 400 by 600 / 2 = 300 units, and the centre pivot puts the
    // lower left corner at (-200, -150). No refresh is needed, because sizes are computed when
    // read.
    root->SetScaleFactor(2);
    ExpectRect(root->Rect(), {-200, -150, 400, 300}, "factor 2");
    ExpectRect(root->ScreenRect(), {0, 0, 800, 600}, "screen at factor 2");
    // The refused 0 replaces the earlier 2 with 1; the old factor is not kept.
    root->SetScaleFactor(0);
    EXPECT_FLOAT_EQ(root->ScaleFactor(), 1);
    EXPECT_EQ(Child("Nested", Child("Panel", root))->RootRect(), root);
    EXPECT_TRUE(log.Contains("not above 0"));
}

// Parent 800 x 600 (the root); each row: anchors, pivot, anchored position, size delta, then the local
// rect and the screen rect it gives.
TEST_F(UiRectTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect local, screen;
    };
    // For "stretch with margins" the size is 1 x 800 - 20 = 780 by 1 x 600 - 40 = 560, so the
    // centre pivot gives a local corner of (-390, -280); with the pivot at the screen's (400, 300)
    // that lands on (10, 20). For "negative size" the local rect keeps its sign, from 50 to -50,
    // while the screen rect is the bounds of the corners and so comes out positive: 350 to 450
    // across and 250 to 350 up.
    const std::vector<Case> cases = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {350, 275, 100, 50}},
        {"moved box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 50},
         {-50, -25, 100, 50},
         {360, 255, 100, 50}},
        {"bottom left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {0, 0, 100, 50},
         {400, 300, 100, 50}},
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {80, 40},
         {-80, -40, 80, 40},
         {720, 560, 80, 40}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-400, -300, 800, 600},
         {0, 0, 800, 600}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-390, -280, 780, 560},
         {10, 20, 780, 560}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {-400, -100, 800, 100}, {0, 500, 800, 100}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 400, 600}, {0, 0, 400, 600}},
        {"negative size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -100},
         {50, 50, -100, -100},
         {350, 250, 100, 100}},
    };
    for (const Case& c : cases) {
        UiRect* rect = Child(c.label, root);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchored);
        UiRect::RefreshAll();
        ExpectRect(rect->Rect(), c.local, std::string(c.label) + " local");
        ExpectRect(rect->ScreenRect(), c.screen, std::string(c.label) + " screen");
        // Read back after settling, because placing the rect writes the local position, and the
        // anchored position follows that.
        EXPECT_EQ(rect->AnchoredPosition(), c.anchored) << c.label;
    }
}

TEST_F(UiRectTest, NestedRectsFollowTheirParentsAndTheRootsPlaceInTheWorld) {
    root->SetLocalPosition({50, 5, 0});  // the canvas's place in the world does not move the screen
    UiRect* panel = Child("Panel", root);
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({0, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({200, 100});
    panel->SetAnchoredPosition({100, 100});
    UiRect* button = Child("Button", panel);
    button->SetAnchorMin({0, 0});
    button->SetAnchorMax({1, 1});
    button->SetSizeDelta({-20, -20});
    // The scale enlarges the panel's content around its lower left pivot. The button spans 10 to
    // 190 by 10 to 90 in panel units, so on the screen it runs from 100 + 2 x 10 = 120 to 100 + 2
    // x 190 = 480 across, and from 120 to 280 up.
    panel->SetLocalScale({2, 2, 1});
    UiRect::RefreshAll();
    ExpectRect(button->Rect(), {-90, -40, 180, 80}, "button local");
    ExpectRect(button->ScreenRect(), {120, 120, 360, 160}, "button in pixels, panel scaled 2x");
}

TEST_F(UiRectTest, EdgeOffsetsMoveTheCornersAndKeepTheOthers) {
    UiRect* rect = Child("Box", root);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // An off-centre pivot makes the test stricter: moving one corner changes the size, and the
    // pivot's position must shift by the matching share or the opposite corner would drift.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetSizeDelta({0, 0});
    rect->SetOffsetMin({10, 20});
    // The two offsets together give a size delta of (-30 - 10, -40 - 20) = (-40, -60), hence 760 x
    // 540.
    rect->SetOffsetMax({-30, -40});
    UiRect::RefreshAll();
    EXPECT_EQ(rect->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (Vector2{-30, -40}));
    ExpectRect(rect->ScreenRect(), {10, 20, 760, 540}, "inset");
    rect->SetOffsetMax({0, 0});
    UiRect::RefreshAll();
    EXPECT_EQ(rect->OffsetMin(), (Vector2{10, 20}));
    ExpectRect(rect->ScreenRect(), {10, 20, 790, 580}, "only the upper corner moved");
}

TEST_F(UiRectTest, ChangingAnchorsKeepsTheAnchoredPositionAndAMovedTransformCounts) {
    UiRect* rect = Child("Box", root);
    rect->SetAnchoredPosition({30, 40});
    // The same offset is now measured from the parent's lower left corner, so the box moves on the
    // screen: its pivot lands on (30, 40), and half of the default 100 x 100 size puts its corner
    // at (-20, -10).
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    UiRect::RefreshAll();
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{30, 40}));
    ExpectRect(rect->ScreenRect(), {-20, -10, 100, 100}, "hangs from the lower left corner");
    rect->SetLocalPosition(rect->LocalPosition() + Vector3{5, 0, 0});  // as a tween would
    // Read without a refresh: a direct move of the transform shows in the anchored position at
    // once.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{35, 40}));
}

TEST_F(UiRectTest, ResizeNoticesReachStretchedChildrenInTheLayoutPhase) {
    UiRect* stretched = Child("Stretched", root);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    // Keeps the default coinciding anchors, so the parent's size is multiplied by zero and no
    // change below may resize it.
    UiRect* fixed = Child("Fixed", root);
    auto* rootNotices = root->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* stretchedNotices = stretched->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* fixedNotices = fixed->GetGameObject()->AddComponent<NoticeRecorder>();
    StepFrame();
    for (NoticeRecorder* r : {rootNotices, stretchedNotices, fixedNotices}) r->Clear();

    struct Change {
        const char* label;
        void (*apply)(UiRect* root, UiRect* stretched);
        int rootResized, stretchedResized;
    };
    // The rows run in order on one tree, each starting from what the previous one left. That is
    // why the second row, repeating 1024 x 768, expects no notice; reordering the rows changes the
    // expected counts.
    const std::vector<Change> changes = {
        {"screen size", [](UiRect*, UiRect*) { Platform::SetScreenSize(1024, 768); }, 1, 1},
        {"same screen size", [](UiRect*, UiRect*) { Platform::SetScreenSize(1024, 768); }, 0, 0},
        {"screen edited directly", [](UiRect*, UiRect*) { Platform::Device().screenWidth = 500; }, 1, 1},
        {"scale factor", [](UiRect* r, UiRect*) { r->SetScaleFactor(2); }, 1, 1},
        {"child's own size delta",
         [](UiRect*, UiRect* s) {
             // Replaces the default (100, 100), so the child's size changes while its parent's
             // does not.
             s->SetSizeDelta({-10, 0});
         },
         0, 1},
        {"child moved only",
         [](UiRect*, UiRect* s) {
             // A move alone leaves width and height as they were, so it is no resize.
             s->SetAnchoredPosition({3, 3});
         },
         0, 0},
    };
    for (const Change& change : changes) {
        change.apply(root, stretched);
        EXPECT_TRUE(rootNotices->notices.empty()) << change.label << ": nothing before the layout phase";
        StepFrame();
        EXPECT_EQ(rootNotices->Count(UiNotice::RectResized), change.rootResized) << change.label;
        EXPECT_EQ(stretchedNotices->Count(UiNotice::RectResized), change.stretchedResized) << change.label;
        EXPECT_EQ(fixedNotices->Count(UiNotice::RectResized), 0) << change.label;
        // Clearing here makes the counts belong to a single row.
        for (NoticeRecorder* r : {rootNotices, stretchedNotices, fixedNotices}) r->Clear();
    }
}

TEST_F(UiRectTest, AScreenChangeMovesCornerAnchoredChildren) {
    UiRect* corner = Child("Corner", root);
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    UiRect::RefreshAll();
    ExpectRect(corner->ScreenRect(), {750, 550, 50, 50}, "before");
    // The box keeps its size, but its anchor point moves to (1000, 1000), so its corner goes from
    // 800 - 50 = 750 to 1000 - 50 = 950 across.
    Platform::SetScreenSize(1000, 1000);
    UiRect::RefreshAll();
    ExpectRect(corner->ScreenRect(), {950, 950, 50, 50}, "after");
}

TEST_F(UiRectTest, ReparentingNotifiesTheSubtreeAndKeepsTheWorldPosition) {
    UiRect* left = Child("Left", root);
    left->SetAnchorMin({0, 0});
    left->SetAnchorMax({0, 1});
    left->SetPivot({0, 0.5f});
    left->SetSizeDelta({200, 0});
    UiRect* right = Child("Right", root);
    right->SetAnchorMin({1, 0});
    right->SetAnchorMax({1, 1});
    right->SetPivot({1, 0.5f});
    right->SetSizeDelta({300, 0});
    UiRect* item = Child("Item", left);
    item->SetAnchorMin({0, 0});
    item->SetAnchorMax({1, 0});
    item->SetPivot({0.5f, 0});
    item->SetSizeDelta({0, 40});
    UiRect* icon = Child("Icon", item);
    auto* itemNotices = item->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* iconNotices = icon->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* leftNotices = left->GetGameObject()->AddComponent<NoticeRecorder>();
    StepFrame();
    ExpectRect(item->ScreenRect(), {0, 0, 200, 40}, "under the left column");
    for (NoticeRecorder* r : {itemNotices, iconNotices, leftNotices}) r->Clear();

    // The item's pivot is at 100 across, the middle of the 200 wide left column, and stays there.
    // Its width becomes the right column's 300, so its left edge lands at 100 - 150 = -50.
    item->SetParent(right);
    StepFrame();
    EXPECT_EQ(itemNotices->Count(UiNotice::ParentChanged), 1);
    // The icon's direct parent is unchanged, yet it is told because an ancestor moved; the former
    // parent hears nothing.
    EXPECT_EQ(iconNotices->Count(UiNotice::ParentChanged), 1);
    EXPECT_TRUE(leftNotices->notices.empty());
    EXPECT_EQ(itemNotices->Count(UiNotice::RectResized), 1) << "stretched across a wider parent";
    // The pivot stayed where SetParent kept it; the width follows the new parent.
    ExpectRect(item->ScreenRect(), {-50, 0, 300, 40}, "under the right column");
    StepFrame();
    EXPECT_EQ(itemNotices->Count(UiNotice::ParentChanged), 1) << "once";
}

TEST_F(UiRectTest, CanvasGroupNoticeReachesOnlyActiveBehavioursOfTheSubtree) {
    UiRect* panel = Child("Panel", root);
    UiRect* shown = Child("Shown", panel);
    UiRect* hidden = Child("Hidden", panel);
    auto* panelNotices = panel->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* shownNotices = shown->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* hiddenNotices = hidden->GetGameObject()->AddComponent<NoticeRecorder>();
    // Shares its object with an enabled recorder, which shows that the enabled state is judged per
    // behaviour and not per object.
    auto* disabled = shown->GetGameObject()->AddComponent<NoticeRecorder>();
    auto* rootNotices = root->GetGameObject()->AddComponent<NoticeRecorder>();
    disabled->SetEnabled(false);
    hidden->GetGameObject()->SetActive(false);
    // Sent directly with no frame before it, so no layout notices are in the lists and the
    // excluded recorders can be expected to be empty.
    UiBehaviour::SendToSubtree(*panel, UiNotice::CanvasGroupChanged);
    EXPECT_EQ(panelNotices->Count(UiNotice::CanvasGroupChanged), 1);
    EXPECT_EQ(shownNotices->Count(UiNotice::CanvasGroupChanged), 1);
    EXPECT_TRUE(hiddenNotices->notices.empty());
    EXPECT_TRUE(disabled->notices.empty());
    EXPECT_TRUE(rootNotices->notices.empty());
}

TEST_F(UiRectTest, ALayoutThatNeverSettlesIsCutOffWithAnErrorLine) {
    // Every resize notice widens the rect by one unit, which is a new resize, so the layout has no
    // state in which it could come to rest.
    class Grower : public UiBehaviour {
        void OnRectResized() override {
            auto* rect = static_cast<UiRect*>(GetTransform());
            rect->SetSizeDelta(rect->SizeDelta() + Vector2{1, 0});
        }
    };
    UiRect* box = Child("Box", root);
    box->GetGameObject()->AddComponent<Grower>();
    StepFrame();
    EXPECT_TRUE(log.Contains("did not settle"));
}

TEST_F(UiRectTest, NonFiniteValuesAreRefusedWithAnErrorLine) {
    UiRect* box = Child("Box", root);
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component refuses the whole vector: the valid height of 10 is dropped too, and the
    // size delta stays (100, 100). A NaN let through would spread to the children, whose sizes are
    // computed from their parent's.
    box->SetSizeDelta({nan, 10});
    box->SetAnchorMin({0, std::numeric_limits<float>::infinity()});
    box->SetAnchoredPosition({nan, nan});
    UiRect::RefreshAll();
    EXPECT_EQ(box->SizeDelta(), (Vector2{100, 100}));
    EXPECT_EQ(box->AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(box->AnchoredPosition(), Vector2::Zero());
    EXPECT_TRUE(log.Contains("size delta (nan, 10) of 'Box' is not a finite value"));
}

}  // namespace Engine::UI
