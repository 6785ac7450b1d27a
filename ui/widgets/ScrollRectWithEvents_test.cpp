/*
 * Checks the order of the published events with a simulated touch, and the interactable state with
 * canvas groups on the list's ancestors. The fixture nests window, panel and list so that a group
 * can be placed at either level above the scroll view. The first test records each event together
 * with the dragging state its listener sees; the second changes the groups one at a time and reads
 * the answer straight after each change.
 */
#include "ui/widgets/ScrollRectWithEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestTree.h"

namespace UI::Widgets {

namespace {

using Engine::UI::CanvasGroup;
using Engine::UI::PointerEventData;
using Engine::UI::Testing::MakeBox;
using Engine::UI::Testing::MakeCanvas;
using Engine::UI::Testing::RectOf;

// A list 200 x 200 inside a panel inside a window.
class ScrollRectWithEventsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed screen size and density keep the touch positions and the boxes independent of
        // the machine that runs the test.
        Engine::Platform::SetScreenSize(800, 600);
        Engine::Platform::Device().screenDpi = 160;
        window = MakeBox("Window", MakeCanvas("Canvas")->GetTransform(), {0, 0, 800, 600}, false);
        panel = MakeBox("Panel", window->GetTransform(), {0, 0, 800, 600}, false);
        Engine::GameObject* view = MakeBox("List", panel->GetTransform(), {100, 100, 200, 200});
        scroll = view->AddComponent<ScrollRectWithEvents>();
        // The content is 600 high in a view of 200, which leaves 400 to scroll vertically; its
        // width equals the view's, and horizontal scrolling is switched off.
        scroll->SetContent(RectOf(MakeBox("Content", view->GetTransform(), {0, -400, 200, 600}, false)));
        scroll->SetHorizontal(false);
        StepFrame();
    }

    Engine::GameObject* window = nullptr;
    Engine::GameObject* panel = nullptr;
    ScrollRectWithEvents* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectWithEventsTest, EachDragEventFollowsTheScrollViewsOwnHandling) {
    std::vector<std::string> events;
    // Makes a listener that logs its name, plus " dragging" if the scroll view reports a drag at
    // that moment. The name is captured by value because the listener outlives the call to record.
    const auto record = [&](const char* name) {
        return [&events, name, this](const PointerEventData&) {
            events.push_back(std::string(name) + (scroll->Dragging() ? " dragging" : ""));
        };
    };
    scroll->OnPointerDownEvent.Add(record("down"));
    scroll->OnInitializePotentialDragEvent.Add(record("potential"));
    scroll->OnBeginDragEvent.Add(record("begin"));
    scroll->OnDragEvent.Add(record("drag"));
    scroll->OnEndDragEvent.Add(record("end"));
    scroll->OnPointerUpEvent.Add(record("up"));
    // The finger moves 40 units in two steps, which gives the two "drag" entries below.
    Engine::TouchScreen::Drag({200, 200}, {200, 240}, 2);
    StepFrames(4);
    // "up" arrives before "end", so the drag is still on when the finger lifts. "begin" already
    // reports dragging and "end" no longer does, because the base handling runs before each of
    // those events.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "potential", "begin dragging", "drag dragging",
                                                "drag dragging", "up dragging", "end"}));
}

// Walked from the list upwards: the first enabled group that is not interactable forbids, the first
// that ignores its parents allows.
TEST_F(ScrollRectWithEventsTest, TheGroupsAboveDecideWhetherItIsInteractable) {
    auto* windowGroup = window->AddComponent<CanvasGroup>();
    windowGroup->SetInteractable(false);
    // No frame is stepped in this test: the cached answer must follow a group change at once.
    EXPECT_FALSE(scroll->IsInteractable());
    windowGroup->SetEnabled(false);
    EXPECT_TRUE(scroll->IsInteractable()) << "a disabled group does not count";
    windowGroup->SetEnabled(true);
    auto* panelGroup = panel->AddComponent<CanvasGroup>();
    // The walk stops at the panel, so the window's group, enabled again and still forbidding, is
    // not reached.
    panelGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(scroll->IsInteractable()) << "the panel ignores the window";
    // The panel's group still allows interaction, so the widget's own flag alone turns the answer
    // to false.
    scroll->SetInteractable(false);
    EXPECT_FALSE(scroll->IsInteractable());
    EXPECT_FALSE(scroll->Interactable());
}

}  // namespace UI::Widgets
