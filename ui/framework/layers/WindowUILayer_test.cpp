/*
 * Drives the window layer through the frame with five test windows and checks the foreground
 * window, history, queue, darkening and pointer input. A table of scenarios runs each action list
 * on a freshly rebuilt frame and compares the final state. Separate tests cover input blocking,
 * refused properties, close requests and destruction. Transitions run until a test finishes them,
 * so the states in between can be checked as well.
 */
#include "ui/framework/layers/WindowUILayer.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/logging/AppLog.h"
#include "ui/framework/testing/FrameFixture.h"

namespace Vantor::UIFramework {
namespace {

using Strings = std::vector<std::string>;

class WindowUILayerTest : public Testing::FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        AddWindows();
    }
    void AddWindows() {
        // A and B are ordinary windows, P, Q and E popups; only E is given the Enqueue priority,
        // so the others open at once over a current window.
        a = AddWindow("A", false);
        b = AddWindow("B", false);
        p = AddWindow("P", true);
        q = AddWindow("Q", true);
        e = AddWindow("E", true, WindowPriority::Enqueue);
    }
    void Open(const char* id) { EXPECT_TRUE(frame->OpenWindow(id)); }
    void Close(const char* id, bool animate = true) { frame->CloseWindow(id, animate); }
    // "-" when the darkening is off, else the window drawn just above it.
    std::string DarkenedBelow() const {
        Engine::GameObject* darken = Darkening();
        if (!darken->ActiveSelf()) return "-";
        Engine::Transform* parent = darken->GetTransform()->Parent();
        const size_t above = static_cast<size_t>(darken->GetTransform()->GetSiblingIndex()) + 1;
        // The darkening is the last child here, with no window above it to name.
        if (above >= parent->ChildCount()) return "top";
        return parent->GetChild(above)->GetGameObject()->Name();
    }

    Testing::TestWindow* a = nullptr;
    Testing::TestWindow* b = nullptr;
    Testing::TestWindow* p = nullptr;
    Testing::TestWindow* q = nullptr;
    Testing::TestWindow* e = nullptr;
};

TEST_F(WindowUILayerTest, QueueHistoryAndDarkening) {
    struct Case {
        const char* name;
        std::function<void(WindowUILayerTest&)> actions;
        std::string current;
        Strings history;
        Strings queue;
        std::string darkenedBelow;
    };
    const std::vector<Case> cases = {
        {"the first window is current", [](auto& t) { t.Open("A"); }, "A", {"A"}, {}, "-"},
        {"an Enqueue popup waits behind the current window",
         [](auto& t) {
             t.Open("A");
             t.FinishTransitions();
             t.Open("E");
             // E was accepted, as Open expects true, yet a queued window must not become active.
             EXPECT_FALSE(t.e->GetGameObject()->ActiveSelf());
         },
         "A",
         {"A"},
         {"E"},
         "-"},
        {"closing the current window shows the queued one",
         [](auto& t) {
             t.Open("A");
             // E is queued although A is still opening: a window is current from the moment it is
             // shown, not from the end of its transition.
             t.Open("E");
             t.FinishTransitions();
             // The history becomes empty, then the queued E is shown and recorded, which leaves E
             // alone in history and the queue empty.
             t.Close("A");
             t.FinishTransitions();
         },
         "E",
         {"E"},
         {},
         "E"},
        {"a forced popup stacks over the window, darkened just below",
         [](auto& t) {
             t.Open("A");
             t.FinishTransitions();
             t.Open("P");
             t.FinishTransitions();
             EXPECT_TRUE(t.a->GetGameObject()->ActiveSelf()) << "a popup leaves the window shown";
         },
         "P",
         {"A", "P"},
         {},
         "P"},
        {"closing the popup re-shows the window from its entry and lifts the darkening",
         [](auto& t) {
             t.Open("A");
             t.Open("P");
             t.FinishTransitions();
             // Cleared so that a later A.OnPropertiesSet can come only from the second show, not
             // from the first Open.
             t.journal.clear();
             t.Close("P");
             // At this point A is already current again, but P is still active and the topmost
             // popup, so the darkening stays below it.
             EXPECT_EQ(t.DarkenedBelow(), "P") << "until the popup's out-transition ends";
             t.FinishTransitions();
             EXPECT_NE(std::find(t.journal.begin(), t.journal.end(), "A.OnPropertiesSet"), t.journal.end());
         },
         "A",
         {"A"},
         {},
         "-"},
        {"a non-popup window hides the current one, which comes back on close",
         [](auto& t) {
             t.Open("A");
             t.Open("B");
             t.FinishTransitions();
             EXPECT_FALSE(t.a->GetGameObject()->ActiveSelf());
             EXPECT_EQ(t.History(), (Strings{"A", "B"}));
             // B's entry is removed, then A's is popped and pushed again by its new show, so
             // history goes from A, B to A.
             t.Close("B");
             t.FinishTransitions();
             EXPECT_TRUE(t.a->GetGameObject()->ActiveSelf());
         },
         "A",
         {"A"},
         {},
         "-"},
        {"closing a window lower in the history removes only it, always animated",
         [](auto& t) {
             t.Open("A");
             t.Open("P");
             t.FinishTransitions();
             // Passes false on purpose to show that the request for no animation is not followed
             // for a window that is not current.
             t.Close("A", false);
             EXPECT_TRUE(t.Out(t.a)->IsRunning()) << "hidden with its out-transition";
         },
         "P",
         {"P"},
         {},
         "P"},
        {"HideAllVisible leaves a popup that is still opening",
         [](auto& t) {
             t.Open("A");
             t.FinishTransitions();
             t.Open("P");
             // P's in-transition has not been finished, and the call passes it over. Its entry
             // still goes with the history, while the darkening stays because P is active.
             t.frame->HideAllVisible(false);
             EXPECT_FALSE(t.a->GetGameObject()->ActiveSelf());
             EXPECT_TRUE(t.p->GetGameObject()->ActiveSelf());
         },
         "-",
         {},
         {},
         "P"},
        {"after HideAll a queue makes Enqueue wait while ForceForeground opens at once",
         [](auto& t) {
             t.Open("A");
             t.Open("E");
             t.FinishTransitions();
             // Clears the current window and the history but leaves the first E queued.
             t.frame->HideAll(false);
             // Nothing is current, yet the waiting E makes this one wait too, so the queue ends as
             // E, E.
             t.Open("E");
             EXPECT_EQ(t.Current(), "-");
             // B does not wait for its turn: it takes the foreground and leaves both queued
             // entries in place.
             t.Open("B");
         },
         "B",
         {"B"},
         {"E", "E"},
         "-"},
        {"the current window opened again warns and stands twice in the history",
         [this](auto& t) {
             // Lets the warning through to the captured log, where the check below looks for it.
             Common::AppLog::SetLogLevel(Common::LogLevel::Warning);
             t.Open("A");
             t.Open("A");
             EXPECT_TRUE(log.Contains("[WindowUILayer] The requested WindowId (None) is already open!"));
         },
         "A",
         {"A", "A"},
         {},
         "-"},
        {"two stacked popups: the darkening sits just below the topmost",
         [](auto& t) {
             t.Open("A");
             t.Open("P");
             t.Open("Q");
             t.FinishTransitions();
             EXPECT_EQ(t.DarkenedBelow(), "Q");
             // History A, P, Q loses Q, and P is popped and shown again. Once Q has finished and
             // is inactive, P is the topmost active popup and the darkening moves below it.
             t.Close("Q");
             t.FinishTransitions();
         },
         "P",
         {"A", "P"},
         {},
         "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp prepared only one frame, so each case builds its own; the window pointers must be
        // fetched again after that.
        Rebuild();
        AddWindows();
        c.actions(*this);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(History(), c.history);
        EXPECT_EQ(Queue(), c.queue);
        EXPECT_EQ(DarkenedBelow(), c.darkenedBelow);
    }
}

TEST_F(WindowUILayerTest, TheRaycasterIsOffExactlyWhileAWindowOpensOrCloses) {
    EXPECT_TRUE(RaycasterOn());
    Open("A");
    EXPECT_FALSE(RaycasterOn());
    In(a)->Finish();
    EXPECT_TRUE(RaycasterOn());
    Open("P");
    Open("Q");
    // Both popups are in the transition set; finishing P leaves Q there, so input must stay off.
    In(p)->Finish();
    EXPECT_FALSE(RaycasterOn()) << "Q still opens";
    In(q)->Finish();
    EXPECT_TRUE(RaycasterOn());
    // Closing Q also shows P again from the history, so both windows are in the set and both must
    // finish before input returns.
    Close("Q");
    EXPECT_FALSE(RaycasterOn());
    FinishTransitions();
    EXPECT_TRUE(RaycasterOn());
    EXPECT_FALSE(Layer().IsScreenTransitionInProgress());
}

TEST_F(WindowUILayerTest, PropertiesOfTheWrongTypeAreRefusedBeforeAnythingIsRecorded) {
    Open("A");
    FinishTransitions();
    // The refusal has to come before any bookkeeping: the checks below would otherwise find P in
    // the history or a transition nobody ends.
    EXPECT_FALSE(frame->OpenWindow("P", std::make_shared<Testing::OtherWindowProperties>()));
    EXPECT_TRUE(log.Contains("Properties passed have wrong type!"));
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(History(), Strings{"A"});
    EXPECT_TRUE(Queue().empty());
    EXPECT_TRUE(RaycasterOn());
    EXPECT_FALSE(Layer().IsScreenTransitionInProgress());
    EXPECT_FALSE(p->GetGameObject()->ActiveSelf());

    EXPECT_FALSE(frame->OpenWindow("Missing"));
    EXPECT_TRUE(log.Contains("[AUILayerController] Screen ID Missing not registered!"));
}

TEST_F(WindowUILayerTest, ACloseRequestFromTheWindowHidesItAnimated) {
    Open("A");
    Open("P");
    FinishTransitions();
    // Goes through the window's own close request instead of the frame, and must end in the same
    // hide with its out-transition.
    p->UI_Close();
    EXPECT_TRUE(Out(p)->IsRunning());
    FinishTransitions();
    EXPECT_EQ(Current(), "A");
}

TEST_F(WindowUILayerTest, ADestroyedWindowLeavesTheRegistryAndTheHistory) {
    Open("A");
    Open("P");
    FinishTransitions();
    Engine::DestroyImmediate(p->GetGameObject());
    // Drops the pointer to the destroyed window from the fixture's names.
    names.erase(p);
    EXPECT_FALSE(frame->IsScreenRegistered("P"));
    EXPECT_EQ(History(), Strings{"A"});
    // A is still in the history but is not brought forward, unlike after an ordinary close.
    EXPECT_EQ(Current(), "-");
    Close("A");  // not current: only its history entry goes
    EXPECT_TRUE(History().empty());
}

}  // namespace
}  // namespace Vantor::UIFramework
