/*
 * Checks that a mask has the same effect on rays, taps, the scripted driver and the dump. The
 * tests share one masked list and scroll its content by setting the anchored position, which moves
 * the two buttons in and out of the window. A frame is stepped after each scroll so that the rects
 * settle before anything reads them.
 */
#include "engine/ui/UiMask.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/TouchScreen.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GraphicMask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiPointerRouter.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;
using UI::Testing::RectOf;

class TapCounter : public Component, public IPointerClickHandler {
public:
    int clicks = 0;

private:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// A list window at (100, 100), 200 x 200, over a backdrop; its content (400 high, from y -100) holds
// a button in view (y 150) and one below the window (y 0).
class UiMaskTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
        Canvas* canvas = MakeCanvas("Canvas");
        backdrop = MakeBox("Backdrop", canvas->GetTransform(), {0, 0, 800, 600});
        list = MakeBox("List", canvas->GetTransform(), {100, 100, 200, 200});
        mask = list->AddComponent<RectMask>();
        content = RectOf(MakeBox("Content", list->GetTransform(), {0, -200, 200, 400}, false));
        shown = MakeBox("Shown", content->GetTransform(), {50, 250, 100, 50})->AddComponent<TapCounter>();
        below = MakeBox("Below", content->GetTransform(), {50, 100, 100, 50})->AddComponent<TapCounter>();
        StepFrame();
    }

    // Gives "-" for a miss, so that a hit and a miss can be compared as plain strings.
    std::string HitAt(Vector2 point) {
        const RaycastHit hit = UiPointerRouter::Raycast(point);
        return hit ? hit.object->Name() : "-";
    }

    GameObject* backdrop = nullptr;
    GameObject* list = nullptr;
    RectMask* mask = nullptr;
    UiRect* content = nullptr;
    TapCounter* shown = nullptr;
    TapCounter* below = nullptr;
};

}  // namespace

TEST_F(UiMaskTest, RaysOutsideAMaskMissWhatIsUnderIt) {
    EXPECT_EQ(HitAt({200, 175}), "Shown");
    EXPECT_EQ(HitAt({200, 25}), "Backdrop") << "the button below the window is clipped";
    EXPECT_EQ(UiMask::MaskAbove(*below->GetGameObject()), mask);
    EXPECT_EQ(UiMask::MaskAbove(*list), nullptr) << "its own mask clips only its children";
    mask->SetEnabled(false);
    EXPECT_EQ(HitAt({200, 25}), "Below");
    EXPECT_EQ(UiMask::MaskAbove(*below->GetGameObject()), nullptr);
}

TEST_F(UiMaskTest, AButtonScrolledOutOfViewTakesNoTap) {
    // The content lands at y 100 - 350 = -250 and the shown button at 0 to 50, right under the
    // tap, so it is the mask that keeps the tap from it.
    content->SetAnchoredPosition({0, -350});  // the shown button moves below the window
    StepFrame();
    TouchScreen::Tap({200, 25});
    StepFrames(2);
    EXPECT_EQ(shown->clicks, 0);
    const UiDriverResult click = UiDriver::Click("Shown");
    EXPECT_EQ(click.error, "'Shown': hidden by the mask of List");
    // With the content at y 50 the lower button spans 150 to 200, inside the window's 100 to 300.
    content->SetAnchoredPosition({0, -50});  // the other one scrolls into view
    StepFrame();
    // The streamed message is evaluated only when the assertion fails, so a passing run clicks
    // once and the count below is 1.
    ASSERT_TRUE(UiDriver::Click("Below")) << UiDriver::Click("Below").error;
    StepFrames(2);
    EXPECT_EQ(below->clicks, 1);
}

TEST_F(UiMaskTest, TheDumpShowsWhatTheMaskLeaves) {
    // The content lands at y -175. The shown button spans 75 to 125 and keeps 100 to 125, so 25
    // high; the other spans -75 to -25, wholly below the window, and collapses to height 0 at the
    // window's edge, y 100.
    content->SetAnchoredPosition({0, -275});  // the shown button half out of view
    StepFrame();
    const std::string dump = UiDump::Dump();
    EXPECT_NE(dump.find("Shown [150 100 100 25]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Below [150 100 100 0]"), std::string::npos) << dump;
}

TEST_F(UiMaskTest, AGraphicMaskClipsWhileItsGraphicIsOn) {
    // Takes the rect mask out of play, so that any clipping seen below comes from the graphic
    // mask. No frame is stepped in this test: rays follow the switches at once.
    mask->SetEnabled(false);
    auto* graphicMask = list->AddComponent<GraphicMask>();
    EXPECT_EQ(HitAt({200, 25}), "Backdrop");
    list->GetComponent<Image>()->SetEnabled(false);
    EXPECT_FALSE(graphicMask->Clips());
    EXPECT_EQ(HitAt({200, 25}), "Below");
}

}  // namespace Engine::UI
