/*
 * Checks which PointerReceiver gets the down, moves and up of a touch, by scripting touches
 * through TouchScreen and stepping frames. A scripted event takes effect in a later StepFrame, at
 * most one per finger, so a tap needs two frames to yield its down and its up. The fixture's
 * receivers append a line to a shared log that the tests compare in full, so an extra, missing or
 * reordered call fails. Receivers are local handles, and destroying one unregisters it.
 */
#include "engine/input/PointerReceiver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/input/Touches.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;
using ::testing::IsEmpty;

class PointerReceiverTest : public EngineTest {
protected:
    // Filled in delivery order. The handlers reach it through the fixture, so a receiver must not
    // outlive the test object.
    std::vector<std::string> calls;

    // A receiver that records "<name> down|up <finger> <touches listed>".
    PointerReceiver Receiver(const std::string& name, Rect rect, int sortOrder,
                             PointerReceiver::HitTest hitTest = {}) {
        // The name is captured by value because the handlers run in later frames, when the
        // caller's string may be gone; the other capture points to a string literal, which lives
        // for the whole program.
        const auto record = [this, name](const char* what) {
            return [this, name, what](const Touch& touch) {
                // The count includes touches in their last frame, so the line for an up still
                // counts the touch that is ending.
                calls.push_back(name + " " + what + " " + std::to_string(touch.finger) + " " +
                                std::to_string(Touches::Count()));
            };
        };
        return PointerReceiver(rect, sortOrder, record("down"), record("up"), std::move(hitTest));
    }
};

TEST_F(PointerReceiverTest, TopmostAcceptingReceiverGetsTheDownAndLaterTheUp) {
    const PointerReceiver back = Receiver("back", {0, 0, 1000, 1000}, 0);
    const PointerReceiver front = Receiver("front", {0, 0, 100, 100}, 5);
    const PointerReceiver sameOrderLater = Receiver("later", {50, 50, 100, 100}, 0);
    // Has the highest order and covers the whole area, but its hit test turns down each point, so
    // touches must pass through to the receivers below.
    const PointerReceiver refuses = Receiver("refuses", {0, 0, 1000, 1000}, 9, [](Vector2) { return false; });

    // The taps take fingers 0, 1 and 2, because the earlier ones are still queued when the next is
    // chosen. All three begin in the first frame, hence the count of 3, and all three end in the
    // second, where they are still listed.
    TouchScreen::Tap({10, 10});    // front (order 5) over back
    TouchScreen::Tap({500, 500});  // only back is there
    TouchScreen::Tap({120, 120});  // later (same order as back, registered after it)
    StepFrames(2);
    EXPECT_THAT(calls, ElementsAre("front down 0 3", "back down 1 3", "later down 2 3", "front up 0 3",
                                   "back up 1 3", "later up 2 3"));
}

TEST_F(PointerReceiverTest, UpGoesToTheReceiverThatTookTheDownWhereverTheTouchEnds) {
    const PointerReceiver left = Receiver("left", {0, 0, 100, 100}, 0);
    PointerReceiver right = Receiver("right", {100, 0, 100, 100}, 0);

    // Four events need four frames: down at x = 50, moves to 100 and 150, then the up at 150.
    TouchScreen::Drag({50, 50}, {150, 50}, 2);  // ends over the right one
    StepFrames(4);
    EXPECT_THAT(calls, ElementsAre("left down 0 1", "left up 0 1"));

    calls.clear();
    TouchScreen::Begin(0, {150, 50});
    StepFrame();
    right.SetEnabled(false);  // still gets the up of the touch it holds, but no new one
    TouchScreen::Cancel(0);
    // Finger 0 is still down with its cancel queued, so this tap gets finger 1.
    TouchScreen::Tap({160, 50});
    StepFrames(3);
    // A cancel arrives as an up. The count of 2 is the cancelled finger 0 plus finger 1, which
    // begins in the same frame and finds no taker: right is disabled and left ends at x = 100.
    EXPECT_THAT(calls, ElementsAre("right down 0 1", "right up 0 2"));
}

TEST_F(PointerReceiverTest, AMoveHandlerHearsTheMovesOfTheTouchesItHolds) {
    PointerReceiver left = Receiver("left", {0, 0, 100, 100}, 0);
    std::vector<Vector2> moves;
    left.SetMoveHandler([&](const Touch& touch) { moves.push_back(touch.delta); });
    TouchScreen::Drag({50, 50}, {250, 50}, 2);  // held by left, moving out of it
    TouchScreen::Drag({500, 500}, {600, 500}, 1);  // nobody's
    StepFrames(4);
    // Two even steps over 200 pixels give 100 each. The unheld drag also moves by {100, 0}, so
    // delivering it by mistake would show as a third entry.
    EXPECT_EQ(moves, (std::vector<Vector2>{{100, 0}, {100, 0}}));
}

TEST_F(PointerReceiverTest, UnregisteredReceiverGetsNothingMore) {
    std::optional<PointerReceiver> receiver = Receiver("gone", {0, 0, 100, 100}, 0);
    TouchScreen::Tap({10, 10});
    StepFrame();
    // The touch is down and its end still queued, so the up of the next frame has no receiver left
    // to go to.
    receiver.reset();
    StepFrame();
    TouchScreen::Tap({10, 10});
    StepFrames(2);
    EXPECT_THAT(calls, ElementsAre("gone down 0 1"));

    PointerReceiver moved = Receiver("moved", {0, 0, 100, 100}, 0);
    PointerReceiver target;
    target = std::move(moved);
    EXPECT_FALSE(moved.Registered());  // NOLINT(bugprone-use-after-move): the moved-from handle is empty
    EXPECT_TRUE(target.Registered());
    // The line is logged under the old name because the handlers travel with the registration to
    // the new handle.
    TouchScreen::Tap({10, 10});
    StepFrame();
    EXPECT_THAT(calls, ElementsAre("gone down 0 1", "moved down 0 1"));
}

TEST_F(PointerReceiverTest, HandlersMayChangeReceiversAndThrowingOnesAreLogged) {
    // Declared before the receiver whose handler refers to it, so that it is destroyed after that
    // receiver.
    std::optional<PointerReceiver> late;
    const PointerReceiver thrower(
        {0, 0, 100, 100}, 0,
        [&](const Touch&) {
            // Late is empty on the first tap and again on the third, after it has removed itself,
            // so it is registered twice in this test.
            if (!late) {
                late.emplace(
                    Rect{0, 0, 100, 100}, 1, [&](const Touch&) { calls.push_back("late down"); },
                    [&](const Touch&) {
                        // The handler goes on to use its captures after this call, so delivery has
                        // to keep a running handler alive even when its receiver unregisters.
                        late.reset();  // unregisters itself from inside its own handler
                        calls.push_back("late up");
                    });
            }
            throw std::runtime_error("down failed");
        },
        [&](const Touch&) { calls.push_back("thrower up"); });
    TouchScreen::Tap({10, 10});
    StepFrames(2);
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "down failed"));
    TouchScreen::Tap({10, 10});  // the one registered by the handler is on top now
    StepFrames(2);
    EXPECT_FALSE(late.has_value());
    TouchScreen::Tap({10, 10});
    StepFrames(2);
    // The throwing down still takes the touch, which is why its up arrives first in the list. The
    // second tap goes to late, and the third returns to the thrower.
    EXPECT_THAT(calls, ElementsAre("thrower up", "late down", "late up", "thrower up"));
}

TEST_F(PointerReceiverTest, ResetUnregistersEveryReceiver) {
    const PointerReceiver receiver = Receiver("r", {0, 0, 100, 100}, 0);
    // The handle outlives the reset, so it has to notice that its registration is gone.
    Testing::ResetEngine();
    EXPECT_FALSE(receiver.Registered());
    TouchScreen::Tap({10, 10});
    StepFrames(2);
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace Engine
