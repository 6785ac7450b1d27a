/*
 * Runs scripted touches through whole frames and checks the touch list and primary pointer that
 * gameplay code reads. Most checks compare a text form of the list, which covers finger, phase,
 * position and order at once. Queued events change nothing until a frame is stepped, and each
 * finger consumes its own events one per frame, so the number of frames stepped decides which
 * phase a test sees.
 */
#include "engine/input/TouchInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/input/TouchScreen.h"
#include "engine/input/Touches.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

// "finger:phase@x,y" for every listed touch, in list order.
std::vector<std::string> Listed() {
    std::vector<std::string> listed;
    for (int i = 0; i < Touches::Count(); ++i) {
        const Touch& t = Touches::At(i);
        // The casts drop fractions, so 9.9 would print as 9; the positions expected below are
        // whole numbers.
        listed.push_back(std::to_string(t.finger) + ":" + ToString(t.phase) + "@" +
                         std::to_string(static_cast<int>(t.position.x)) + "," +
                         std::to_string(static_cast<int>(t.position.y)));
    }
    return listed;
}

// "down/held/up" of the primary pointer as Update sees it.
std::string PointerFlags() {
    // DH- is the frame the pointer goes down, -H- a frame in which it stays down, and --U the
    // frame it goes up.
    return std::string(Pointer::WentDown() ? "D" : "-") + (Pointer::IsDown() ? "H" : "-") +
           (Pointer::WentUp() ? "U" : "-");
}

using TouchInputTest = EngineTest;

TEST_F(TouchInputTest, OneEventPerFingerPerFrameInOrderOfBeginning) {
    // Finger 3 has four events and finger 1 has two, so the queue lasts four frames.
    TouchScreen::Begin(3, {10, 10});
    TouchScreen::Move(3, {15, 12});
    TouchScreen::Move(3, {20, 14});
    TouchScreen::End(3);
    TouchScreen::Begin(1, {100, 100});
    TouchScreen::End(1);

    StepFrame();  // both fingers begin in the same frame, in the order queued
    EXPECT_THAT(Listed(), ElementsAre("3:Began@10,10", "1:Began@100,100"));
    EXPECT_EQ(Touches::At(0).delta, Vector2::Zero());
    StepFrame();
    // Finger 1 ends now although its end was queued last, since the waiting moves of finger 3 do
    // not hold up other fingers.
    EXPECT_THAT(Listed(), ElementsAre("3:Moved@15,12", "1:Ended@100,100"));
    // From 10,10 to 15,12 is 5,2; the next move, to 20,14, gives the same delta.
    EXPECT_EQ(Touches::At(0).delta, Vector2(5, 2));
    StepFrame();  // the ended touch is gone a frame later
    EXPECT_THAT(Listed(), ElementsAre("3:Moved@20,14"));
    EXPECT_EQ(Touches::At(0).delta, Vector2(5, 2));
    StepFrame();
    EXPECT_THAT(Listed(), ElementsAre("3:Ended@20,14"));
    EXPECT_EQ(Touches::At(0).delta, Vector2::Zero());
    // Idle speaks of the queue alone: the ended touch is still listed in this frame.
    EXPECT_TRUE(TouchScreen::Idle());
    StepFrame();
    EXPECT_EQ(Touches::Count(), 0);
    EXPECT_THROW(Touches::At(0), std::out_of_range);
}

TEST_F(TouchInputTest, UntouchedFingerIsHeldWithoutDelta) {
    TouchScreen::Begin(0, {5, 5});
    TouchScreen::Move(0, {9, 5});
    StepFrames(2);
    // The first two frames used up the begin and the move, so this one has no event for the
    // finger.
    StepFrame();
    EXPECT_THAT(Listed(), ElementsAre("0:Held@9,5"));
    EXPECT_EQ(Touches::At(0).delta, Vector2::Zero());
    TouchScreen::Cancel(0);
    StepFrame();
    EXPECT_THAT(Listed(), ElementsAre("0:Cancelled@9,5"));
}

TEST_F(TouchInputTest, PrimaryPointerSpansTheWholeMultiFingerSequence) {
    std::vector<std::string> frames;
    // Seen from Update, as gameplay reads it.
    class Probe : public Component {
    public:
        // Points at a local of the test, so the probe must not be updated once the test body has
        // returned.
        std::vector<std::string>* frames = nullptr;

    protected:
        void Update() override {
            frames->push_back(PointerFlags() + " " + std::to_string(static_cast<int>(Pointer::Position().x)));
        }
    };
    GameObject::Create("probe")->AddComponent<Probe>()->frames = &frames;
    StepFrame();

    TouchScreen::Begin(0, {10, 0});
    StepFrame();
    TouchScreen::Begin(1, {20, 0});
    StepFrame();
    TouchScreen::End(0);  // the oldest leaves: the pointer follows the other finger, still down
    StepFrame();
    StepFrame();
    TouchScreen::End(1);
    StepFrame();
    StepFrame();
    // One entry per frame. When finger 0 ends it is still the oldest listed touch, so x stays 10
    // for that frame and becomes 20 in the next. The up comes only with the last finger, and the
    // position then stays at 20.
    EXPECT_THAT(frames, ElementsAre("--- 0", "DH- 10", "-H- 10", "-H- 10", "-H- 20", "--U 20", "--- 20"));
}

TEST_F(TouchInputTest, MultiTouchOffIgnoresLaterFingersForTheirWholeLife) {
    Touches::SetMultiTouchEnabled(false);
    TouchScreen::Begin(0, {1, 1});
    StepFrame();
    TouchScreen::Begin(1, {2, 2});
    TouchScreen::Move(1, {3, 3});
    // Two frames consume the begin and the move of finger 1, neither of which reaches the list.
    StepFrames(2);
    EXPECT_THAT(Listed(), ElementsAre("0:Held@1,1"));
    TouchScreen::End(0);
    StepFrames(2);  // finger 1 is still on the screen but stays ignored after finger 0 left
    EXPECT_EQ(Touches::Count(), 0);
    EXPECT_FALSE(Pointer::IsDown());
    TouchScreen::End(1);
    StepFrame();
    EXPECT_EQ(Touches::Count(), 0);

    // Once the ignored finger is up, it counts again; switched on, later fingers join.
    TouchScreen::Begin(1, {4, 4});
    StepFrame();
    Touches::SetMultiTouchEnabled(true);
    TouchScreen::Begin(2, {5, 5});
    StepFrame();
    // Finger 2 can join finger 1 because the switch is looked up when a begin is applied.
    EXPECT_THAT(Listed(), ElementsAre("1:Held@4,4", "2:Began@5,5"));
    // Events of an ignored finger are dropped silently; they are not scripting mistakes.
    EXPECT_FALSE(log.Contains(LogChannel::Error, "Touch"));
}

TEST_F(TouchInputTest, GesturesUseFreeFingersAndEvenSteps) {
    const int held = 0;
    TouchScreen::Begin(held, {0, 0});
    StepFrame();
    const int dragFinger = TouchScreen::Drag({0, 100}, {30, 160}, 3);
    // Finger 0 is down, so 1 is the lowest free finger.
    EXPECT_EQ(dragFinger, 1);
    std::vector<std::string> path;
    while (!TouchScreen::Idle()) {
        StepFrame();
        // The list is in order of beginning, so the dragged finger is last. The frame that empties
        // the queue applies the end, which makes five entries for three steps.
        path.push_back(Listed().back());
    }
    EXPECT_THAT(path, ElementsAre("1:Began@0,100", "1:Moved@10,120", "1:Moved@20,140", "1:Moved@30,160",
                                  "1:Ended@30,160"));

    const auto fingers = TouchScreen::Pinch({500, 500}, 100, 300, 2);
    EXPECT_EQ(fingers[0], 1);  // finger 1 left the screen, so it is free again
    EXPECT_EQ(fingers[1], 2);
    // The begins put the fingers at x = 450 and 550. The distance then grows from 100 to 200 to
    // 300, giving 400 and 600, then 350 and 650, so the last delta of the first finger is -50.
    StepFrames(3);
    EXPECT_THAT(Listed(), ElementsAre("0:Held@0,0", "1:Moved@350,500", "2:Moved@650,500"));
    EXPECT_EQ(Touches::At(1).delta, Vector2(-50, 0));
    StepFrame();
    EXPECT_THAT(Listed(), ElementsAre("0:Held@0,0", "1:Ended@350,500", "2:Ended@650,500"));

    TouchScreen::Tap({7, 8});
    StepFrame();
    EXPECT_THAT(Listed(), ElementsAre("0:Held@0,0", "1:Began@7,8"));
    StepFrame();
    EXPECT_THAT(Listed(), ElementsAre("0:Held@0,0", "1:Ended@7,8"));
}

TEST_F(TouchInputTest, ScriptingMistakesAreErrorLinesAndChangeNothing) {
    // The negative finger is refused as it is queued; the other mistakes are reported when a frame
    // applies them.
    TouchScreen::Begin(-1, {0, 0});
    TouchScreen::Move(4, {1, 1});
    TouchScreen::End(5);
    TouchScreen::Begin(0, {2, 2});
    StepFrame();
    TouchScreen::Begin(0, {3, 3});
    StepFrame();
    // The second begin neither moved the touch to 3,3 nor restarted it: it is held where it first
    // began.
    EXPECT_THAT(Listed(), ElementsAre("0:Held@2,2"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Touch finger -1 is negative"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Touch finger 4 is not down"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Touch finger 5 is not down"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Touch finger 0 began while it is down"));
}

TEST_F(TouchInputTest, TouchesComeBeforeTheInputPhaseCallbacks) {
    // Starts at a value no count can have, so the test also fails if the callback does not run.
    int seen = -1;
    FrameLoop::AddCallback(FramePhase::Input, [&] { seen = Touches::Count(); });
    TouchScreen::Tap({1, 1});
    StepFrame();
    EXPECT_EQ(seen, 1);
}

TEST_F(TouchInputTest, ResetClearsTouchesQueueAndSwitch) {
    Touches::SetMultiTouchEnabled(false);
    // Six events with one applied, so both the touch list and the queue hold something when the
    // reset comes.
    TouchScreen::Drag({0, 0}, {9, 9}, 4);
    StepFrame();
    Testing::ResetEngine();
    EXPECT_EQ(Touches::Count(), 0);
    EXPECT_TRUE(TouchScreen::Idle());
    EXPECT_TRUE(Touches::MultiTouchEnabled());
    EXPECT_EQ(Pointer::Position(), Vector2::Zero());
}

}  // namespace
}  // namespace Engine
