/*
 * Steps frames by hand and checks which callbacks fire, in which run and in what order. The
 * fixture's RunFrame advances the engine's time and then calls Run, standing in for the runner
 * component; callbacks append to the fixture's list or to one local to the test, and the
 * expectations compare that list after chosen runs. The scheduler's state is static, and
 * expectations such as a first id of 2 or an exact pool count hold only from its initial state, so
 * a test here has to begin from that state.
 */
#include "core/delayedcall/MicroDelayedCall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/testing/EngineTest.h"

namespace Utils::MicroDelayedCall {
namespace {

using Engine::LogChannel;
using ::testing::ElementsAre;
using Scheduler = MicroDelayedCall;

class DelayedCallTest : public Engine::Testing::EngineTest {
protected:
    static constexpr float kStep = 0.25f;  // exact in binary, so sums of steps meet durations exactly

    // One frame of `step` seconds, then the scheduler's run, as the runner does it.
    void RunFrame(float step = kStep) {
        Engine::FrameLoop::Step(step);
        Scheduler::Run();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) RunFrame();
    }
    std::function<void()> Record(std::string name) {
        // The name is captured by value because the callback runs long after this function has
        // returned; the list is reached through the fixture, which must still exist then.
        return [this, name] { fired.push_back(name); };
    }

    std::vector<std::string> fired;
};

TEST_F(DelayedCallTest, IdsStartAtTwoAndStartAgainAfterAReset) {
    EXPECT_EQ(Scheduler::DelayedCall(1.0f, {}), 2);
    EXPECT_EQ(Scheduler::DelayedCall(1.0f, {}), 3);
    Scheduler::ResetStaticVariables();
    EXPECT_EQ(Scheduler::DelayedCall(1.0f, {}), 2);
    // The two calls scheduled before the reset are gone, so only the new one counts.
    EXPECT_EQ(Scheduler::ActiveCount(), 1);
}

TEST_F(DelayedCallTest, ACallFiresInTheRunWhereItsTimeIsReached) {
    Scheduler::DelayedCall(0.5f, Record("half"));
    Scheduler::DelayedCall(0.0f, Record("zero"));
    Scheduler::DelayedCall(-1.0f, Record("negative"));
    RunFrame();
    // Both are due in the first run and were scheduled in the same frame, so duration decides: -1
    // comes before 0 although it was scheduled later.
    EXPECT_THAT(fired, ElementsAre("negative", "zero"));
    // The second step brings the passed time to 0.25 + 0.25 = 0.5, which meets the duration
    // exactly.
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("negative", "zero", "half"));
    // Further runs show that a fired call does not repeat; its record has gone back to the pool,
    // hence three pooled and none active.
    RunFrames(3);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(Scheduler::ActiveCount(), 0);
    EXPECT_EQ(Scheduler::PooledCount(), 3);
}

TEST_F(DelayedCallTest, UnscaledCallsKeepCountingWhileTimeIsStopped) {
    Engine::Time::SetTimeScale(0.0f);
    Scheduler::DelayedCall(0.5f, Record("unscaled"), true);
    Scheduler::DelayedCall(0.5f, Record("scaled"));
    // Four steps add 1.0 s of unscaled time but 0 s of scaled time, so the scaled call still has
    // its full 0.5 s to wait and needs two more runs once the scale is back at 1.
    RunFrames(4);
    EXPECT_THAT(fired, ElementsAre("unscaled"));
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(2);
    EXPECT_THAT(fired, ElementsAre("unscaled", "scaled"));
}

// Calls scheduled at given frames, all falling due in one later run: the order they fire in.
struct OrderCase {
    const char* name;
    struct Entry {
        int frame;
        float duration;
    };
    std::vector<Entry> calls;   // frames not decreasing
    std::vector<int> expected;  // indices into calls
};

class FiringOrder : public DelayedCallTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FiringOrder, FollowsFrameThenDurationWithinToleranceThenId) {
    const OrderCase& c = GetParam();
    std::vector<int> order;
    for (size_t i = 0; i < c.calls.size(); ++i) {
        while (Engine::Time::FrameCount() < c.calls[i].frame) RunFrame(0.0f);  // time stands still
        // The index is copied because it changes with the loop; the list is taken by reference and
        // outlives the run below that fires the calls.
        Scheduler::DelayedCall(c.calls[i].duration, [&order, i] { order.push_back(static_cast<int>(i)); });
    }
    // One step longer than the longest duration in the cases makes the calls fall due together, so
    // their order comes from the sort alone and not from the run in which they became due.
    RunFrame(5.0f);
    EXPECT_EQ(order, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    MicroDelayedCall, FiringOrder,
    ::testing::Values(OrderCase{"DurationsWithinToleranceFireById", {{1, 1.00005f}, {1, 1.0f}}, {0, 1}},
                      OrderCase{"ShorterDurationFiresFirst", {{1, 1.0f}, {1, 0.5f}}, {1, 0}},
                      OrderCase{"JustBeyondToleranceShorterFirst", {{1, 1.0002f}, {1, 1.0f}}, {1, 0}},
                      OrderCase{"EarlierFrameFiresFirst", {{5, 3.0f}, {10, 2.0f}}, {0, 1}},
                      OrderCase{
                          "Mixed",
                          {{1, 4.0f}, {1, 0.1f}, {1, 4.00001f}, {2, 0.2f}, {2, 4.0f}, {3, 1.0f}, {3, 0.5f}},
                          {1, 0, 2, 3, 4, 6, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many calls with cancellations leave holes at every position: the walk must still advance each call
// exactly once per run, so each fires exactly once, in the run its time is reached.
TEST_F(DelayedCallTest, EveryCallFiresOnceAtItsTimeWhateverItsPlaceInTheArray) {
    // A fixed seed gives the same sequence of delays and cancellations on each execution, so a
    // failure can be repeated.
    uint32_t seed = 12345;
    const auto draw = [&seed](uint32_t bound) {
        // Unsigned arithmetic wraps modulo 2^32 by definition, which this generator depends on; a
        // signed type would make the overflow undefined.
        seed = seed * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat with short periods in a generator of
        // this kind.
        return static_cast<int>((seed >> 8) % bound);
    };
    struct Scheduled {
        int id = 0;
        int dueFrame = 0;
        bool killed = false;
        std::vector<int> firedFrames;
    };
    std::vector<Scheduled> calls;
    // Eight rounds of 50 calls make 400 entries, so the vector does not reallocate while it fills.
    calls.reserve(400);
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 50; ++i) {
            const int steps = draw(12);
            const size_t index = calls.size();
            calls.emplace_back();
            // Three steps mean 0.75 s and the third run from now. Zero steps still wait for the
            // next run, one frame on, hence the minimum of 1.
            calls[index].dueFrame = Engine::Time::FrameCount() + std::max(steps, 1);
            calls[index].id = Scheduler::DelayedCall(static_cast<float>(steps) * kStep, [&calls, index] {
                calls[index].firedFrames.push_back(Engine::Time::FrameCount());
            });
        }
        for (Scheduled& call : calls) {
            // Only calls still pending are candidates, and about one in four of them is cancelled.
            // The draw comes last, so fired or killed calls use up no random number.
            if (call.firedFrames.empty() && !call.killed && draw(4) == 0) {
                call.killed = true;
                Scheduler::Kill(call.id);
            }
        }
        // One to three runs are fewer than the longest delay of 11 steps, so calls from several
        // rounds are pending together and new ones arrive among the holes.
        RunFrames(1 + draw(3));
    }
    // The longest delay is 11 steps, so 12 runs are enough to bring the last calls due.
    RunFrames(12);

    for (const Scheduled& call : calls) {
        if (call.killed) {
            EXPECT_TRUE(call.firedFrames.empty()) << "id " << call.id;
        } else {
            // Matching a list of exactly one frame catches a call that fired early, late, twice or
            // not at all.
            EXPECT_THAT(call.firedFrames, ElementsAre(call.dueFrame)) << "id " << call.id;
        }
    }
    EXPECT_EQ(Scheduler::ActiveCount(), 0);
}

TEST_F(DelayedCallTest, ACallScheduledByACallbackWaitsForTheNextRun) {
    Scheduler::DelayedCall(0.0f, [this] {
        fired.push_back("outer");
        Scheduler::DelayedCall(0.0f, Record("inner"));
        // The running flag is still set while callbacks fire, which is what sends the inner call
        // to the queue instead of the array.
        EXPECT_TRUE(Scheduler::IsRunning());
    });
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("outer"));
    EXPECT_FALSE(Scheduler::IsRunning());
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("outer", "inner"));
}

// Cancelling from a callback reaches a call that the same run has just queued.
struct QueuedCancelCase {
    const char* name;
    std::function<void(int id)> cancel;
    std::vector<std::string> expected;
};

class CancelQueued : public DelayedCallTest, public ::testing::WithParamInterface<QueuedCancelCase> {};

TEST_P(CancelQueued, FindsCallsScheduledDuringTheRun) {
    const QueuedCancelCase& c = GetParam();
    Scheduler::DelayedCall(0.0f, [this, &c] {
        // Group 7 and the group flag are set so that the same queued call suits each way of
        // cancelling in the cases.
        const int id = Scheduler::DelayedCall(0.0f, Record("queued"), false, 7, true);
        c.cancel(id);
    });
    RunFrame();
    EXPECT_EQ(fired, c.expected);  // a callback of the cancelled call runs at once
    // Two more runs would fire the zero-duration call if the cancellation had left it in the queue
    // to be moved into the array.
    RunFrames(2);
    EXPECT_EQ(fired, c.expected);
    EXPECT_EQ(Scheduler::ActiveCount(), 0);
}

// The plain KillGroup case expects nothing although the call carries the group flag: that flag
// counts for FinishGroupInstantly, while Kill and KillGroup go by their own argument.
INSTANTIATE_TEST_SUITE_P(
    MicroDelayedCall, CancelQueued,
    ::testing::Values(
        QueuedCancelCase{"Kill", [](int id) { Scheduler::Kill(id); }, {}},
        QueuedCancelCase{"KillWithCallBack", [](int id) { Scheduler::Kill(id, true); }, {"queued"}},
        QueuedCancelCase{"KillGroup", [](int) { Scheduler::KillGroup(7); }, {}},
        QueuedCancelCase{
            "FinishGroupInstantly", [](int) { Scheduler::FinishGroupInstantly(7); }, {"queued"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCallTest, KillEndsOneCallByIdOptionallyRunningItsCallback) {
    const int quiet = Scheduler::DelayedCall(1.0f, Record("quiet"));
    const int loud = Scheduler::DelayedCall(1.0f, Record("loud"));
    Scheduler::DelayedCall(1.0f, Record("kept"));
    // Ids of 0 or less name no call, so these two must leave the three pending calls alone even
    // though callbacks are requested.
    Scheduler::Kill(0, true);
    Scheduler::Kill(-5, true);
    Scheduler::Kill(quiet);
    Scheduler::Kill(loud, true);
    EXPECT_THAT(fired, ElementsAre("loud"));
    Scheduler::Kill(loud, true);  // gone already
    RunFrames(4);
    EXPECT_THAT(fired, ElementsAre("loud", "kept"));
}

TEST_F(DelayedCallTest, KillGroupEndsOneCallOfTheGroupPerInvocation) {
    for (const char* name : {"a", "b", "c"}) Scheduler::DelayedCall(1.0f, Record(name), false, 7);
    Scheduler::DelayedCall(1.0f, Record("ungrouped"));
    Scheduler::KillGroup(7, true);
    EXPECT_THAT(fired, ElementsAre("a"));
    // The first two of these take "b" and "c" without their callbacks; the third finds the group
    // empty and does nothing.
    Scheduler::KillGroup(7);
    Scheduler::KillGroup(7);
    Scheduler::KillGroup(7);
    RunFrames(4);
    EXPECT_THAT(fired, ElementsAre("a", "ungrouped"));
}

TEST_F(DelayedCallTest, KillGroupZeroIsRefused) {
    Scheduler::DelayedCall(1.0f, Record("zero"), false, 0);
    Scheduler::KillGroup(0);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Default group id is 0."));
    // The refused call stays pending and fires normally when four steps reach its 1.0 s.
    RunFrames(4);
    EXPECT_THAT(fired, ElementsAre("zero"));
}

TEST_F(DelayedCallTest, FinishGroupInstantlyEndsTheWholeGroupRunningOnlyFlaggedCallbacks) {
    Scheduler::DelayedCall(1.0f, Record("flagged"), false, 7, true);
    Scheduler::DelayedCall(1.0f, Record("silent"), false, 7, false);
    Scheduler::DelayedCall(2.0f, Record("flagged2"), false, 7, true);
    Scheduler::DelayedCall(1.0f, Record("other"), false, 8, true);
    Scheduler::DelayedCall(1.0f, Record("ungrouped"), false, -1, true);
    Scheduler::FinishGroupInstantly(7);
    EXPECT_THAT(fired, ElementsAre("flagged", "flagged2"));
    // Group -1 is the default of DelayedCall and is treated like an ordinary group here, so
    // finishing it ends calls scheduled without a group id.
    Scheduler::FinishGroupInstantly(-1);
    EXPECT_THAT(fired, ElementsAre("flagged", "flagged2", "ungrouped"));
    // Eight steps reach 2.0 s, the longest duration used, so a finished call left in the array
    // would show up a second time.
    RunFrames(8);
    EXPECT_THAT(fired, ElementsAre("flagged", "flagged2", "ungrouped", "other"));
}

TEST_F(DelayedCallTest, KillAllEndsTheArrayButNotTheCallsQueuedInTheRun) {
    Scheduler::DelayedCall(1.0f, Record("a"));
    Scheduler::DelayedCall(1.0f, Record("b"));
    Scheduler::KillAll(true);
    EXPECT_THAT(fired, ElementsAre("a", "b"));

    Scheduler::DelayedCall(1.0f, Record("pending"));
    Scheduler::DelayedCall(0.0f, [this] {
        Scheduler::DelayedCall(0.0f, Record("queued"));
        // At this point "pending" is in the array and is cancelled, while "queued" still waits in
        // the queue and fires in the next run.
        Scheduler::KillAll(false);
    });
    // Six steps make 1.5 s, past the 1.0 s at which "pending" would have fired.
    RunFrames(6);
    EXPECT_THAT(fired, ElementsAre("a", "b", "queued"));
    EXPECT_EQ(Scheduler::ActiveCount(), 0);
}

TEST_F(DelayedCallTest, TheSixtyFifthPendingCallDoublesTheArrayOnce) {
    // These fill the initial 64 places exactly, so no growth may be logged before the next call.
    for (int i = 0; i < 64; ++i) Scheduler::DelayedCall(10.0f, {});
    EXPECT_FALSE(log.Contains("Capacity is increased"));
    Scheduler::DelayedCall(10.0f, {});
    EXPECT_EQ(Scheduler::Capacity(), 128);
    const auto entries = log.Entries();
    int lines = 0;
    // Counting exact matches, rather than searching for one, shows that the growth happened a
    // single time.
    for (const auto& e : entries)
        lines += e.message == "MicroDelayCall Capacity is increased to : 128" ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // Doubling 2^29 lands exactly on the permitted maximum; doubling 2^30 would give 2^31, which
    // does not fit a 32-bit int, so it throws instead.
    EXPECT_EQ(MicroDelayedCallDetail::DoubledCapacity(1 << 29), 1 << 30);
    EXPECT_THROW(MicroDelayedCallDetail::DoubledCapacity(1 << 30), std::overflow_error);
}

TEST_F(DelayedCallTest, CallsQueuedDuringARunGrowTheArrayWhenTheyMoveIn) {
    for (int i = 0; i < 63; ++i) Scheduler::DelayedCall(10.0f, {});
    // This is the 64th call, so the array is full but has not grown. Its callback queues three
    // more; with the 63 long calls that makes 66, which forces the growth to 128 when the queue is
    // moved in.
    Scheduler::DelayedCall(0.0f, [] {
        for (int i = 0; i < 3; ++i) Scheduler::DelayedCall(10.0f, {});
    });
    RunFrame();
    EXPECT_EQ(Scheduler::Capacity(), 128);
    EXPECT_TRUE(log.Contains(LogChannel::Normal, "MicroDelayCall Capacity is increased to : 128"));
    EXPECT_EQ(Scheduler::ActiveCount(), 66);
}

TEST_F(DelayedCallTest, AThrowingCallbackDoesNotStopTheRun) {
    std::vector<std::string> hooked;
    Scheduler::UnhandledExceptionCallback = [&hooked](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            hooked.push_back(e.what());
        }
        // A throwing hook must not escape Run either: "after" still has to fire and the running
        // flag still has to be cleared.
        throw std::runtime_error("the hook fails too");
    };
    Scheduler::DelayedCall(0.0f, Record("before"));
    Scheduler::DelayedCall(0.0f, [this] {
        // Scheduled before the throw, this call must survive the failure of its scheduler; it is
        // the one active record counted after the first run.
        Scheduler::DelayedCall(0.0f, Record("scheduled by the failing call"));
        throw std::runtime_error("boom");
    });
    Scheduler::DelayedCall(0.0f, Record("after"));
    RunFrame();

    EXPECT_THAT(fired, ElementsAre("before", "after"));
    EXPECT_THAT(hooked, ElementsAre("boom"));
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "boom"));
    EXPECT_FALSE(Scheduler::IsRunning());
    EXPECT_EQ(Scheduler::ActiveCount(), 1);
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("before", "after", "scheduled by the failing call"));
    EXPECT_EQ(Scheduler::ActiveCount(), 0);
}

TEST_F(DelayedCallTest, AResetFromACallbackDropsTheRestOfThatRun) {
    // Both calls are due in the same run, and this one fires first by its lower id, so the reset
    // happens while "dropped" still waits for its turn.
    Scheduler::DelayedCall(0.0f, [] { Scheduler::ResetStaticVariables(); });
    Scheduler::DelayedCall(0.0f, Record("dropped"));
    RunFrame();
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(Scheduler::IsRunning());
    // An id of 2 shows that the reset state stayed in use after the interrupted run unwound.
    EXPECT_EQ(Scheduler::DelayedCall(0.0f, Record("fresh")), 2);
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("fresh"));
}

// The reset run is still on the stack; a run of the fresh state there could reset again and free it.
TEST_F(DelayedCallTest, ARunAfterAResetInsideARunWaitsForTheNextFrame) {
    Scheduler::DelayedCall(0.0f, [this] {
        Scheduler::ResetStaticVariables();
        Scheduler::DelayedCall(0.0f, [this] {
            fired.push_back("fresh");
            Scheduler::ResetStaticVariables();
        });
        // The refusal has to hold across the reset: although the state is new, the outer run has
        // not returned, so the fresh call waits for the next frame.
        Scheduler::Run();
    });
    RunFrame();
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(
        log.Contains(LogChannel::Error, "MicroDelayedCall.Run was called during a run and is ignored"));
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("fresh"));
}

TEST_F(DelayedCallTest, ARunFromInsideARunIsRefused) {
    Scheduler::DelayedCall(0.0f, [] { Scheduler::Run(); });
    Scheduler::DelayedCall(0.0f, Record("once"));
    RunFrame();
    EXPECT_THAT(fired, ElementsAre("once"));
    // A single error line together with a single "once" shows that the nested call was refused
    // outright and did not fire the remaining calls early.
    EXPECT_EQ(log.Count(LogChannel::Error), 1u);
}

TEST_F(DelayedCallTest, RecordsAreReusedFirstInFirstOut) {
    Scheduler::Initialize();
    EXPECT_EQ(Scheduler::PooledCount(), 32);
    // Each round takes the 32 pooled records and gets them back when the run ends, so the count
    // returning to 32 shows that none is lost or added.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 32; ++i) Scheduler::DelayedCall(0.0f, {});
        EXPECT_EQ(Scheduler::PooledCount(), 0);
        RunFrame();
        EXPECT_EQ(Scheduler::PooledCount(), 32);
    }
    Scheduler::DelayedCall(0.0f, {});
    EXPECT_EQ(Scheduler::ActiveCount(), 1);
    // One record moved from the pool to the active side, 1 + 31 = 32, so no new one was created
    // while the pool could supply it.
    EXPECT_EQ(Scheduler::PooledCount(), 31);
}

}  // namespace
}  // namespace Utils::MicroDelayedCall
