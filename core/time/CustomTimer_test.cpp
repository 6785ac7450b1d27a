/*
 * Drives a CustomTimer through simulated frames of a chosen length and checks which whole seconds
 * it reports. A small component starts the routine from its Update, so the starting frame is
 * counted too. Each tick is stored with its frame number, and most tests compare just the seconds.
 */
#include "core/time/CustomTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace Utils {
namespace {

// Starts the timer's routine from its Update, inside a frame as a level controller would.
class TimerOwner : public Engine::Component {
public:
    CustomTimer* timer = nullptr;
    // Negative means no request, which leaves 0 free as a start value.
    int pendingStart = -1;

protected:
    void Update() override {
        if (pendingStart < 0) return;
        StartRoutine(timer->Start(pendingStart));
        // Cleared after use, or the next Update would ask for another start.
        pendingStart = -1;
    }
};

class CustomTimerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner_ = Engine::GameObject::Create("Level")->AddComponent<TimerOwner>();
        owner_->timer = &timer_;
        timer_.TimeTick().Add([this](int second) { ticks_.push_back({second, Engine::Time::FrameCount()}); });
    }
    // Starts within the next frame.
    void StartInNextFrame(int startTime) {
        owner_->pendingStart = startTime;
        StepFrame();
    }
    std::vector<int> Seconds() const {
        std::vector<int> seconds;
        for (const auto& tick : ticks_) seconds.push_back(tick.second);
        return seconds;
    }

    struct Tick {
        int second;
        int frame;
    };
    CustomTimer timer_;
    TimerOwner* owner_ = nullptr;
    std::vector<Tick> ticks_;
};

TEST_F(CustomTimerTest, ANewTimerIsStoppedAtZero) {
    EXPECT_FALSE(timer_.IsRunning());
    EXPECT_FALSE(timer_.IsPaused());
    EXPECT_EQ(timer_.ElapsedTime(), 0);
}

TEST_F(CustomTimerTest, TicksInTheFrameInWhichTheTotalPassesAWholeSecond) {
    SetFrameStep(0.016f);
    StartInNextFrame(0);  // frame 1 already counts its 0.016 s
    EXPECT_TRUE(timer_.IsRunning());
    StepFrames(61);
    EXPECT_TRUE(ticks_.empty());  // 62 frames: 0.992 s
    // The 63rd frame brings the total to 1.008 s.
    StepFrame();
    ASSERT_EQ(Seconds(), std::vector<int>{1});
    EXPECT_EQ(ticks_[0].frame, 63);
    EXPECT_EQ(timer_.ElapsedTime(), 1);
}

TEST_F(CustomTimerTest, AResumedCountReportsOnlyTheSecondsAfterItsStart) {
    SetFrameStep(0.5f);
    StartInNextFrame(30);
    // Four frames in all: 30.5, 31.0, 31.5 and 32.0.
    StepFrames(3);
    EXPECT_EQ(Seconds(), (std::vector<int>{31, 32}));
}

TEST_F(CustomTimerTest, CountsScaledGameTime) {
    SetFrameStep(0.5f);
    Engine::Time::SetTimeScale(0.5f);
    StartInNextFrame(0);
    StepFrames(3);  // 4 x 0.25 s
    EXPECT_EQ(Seconds(), std::vector<int>{1});
}

TEST_F(CustomTimerTest, ALongFrameReportsOnlyTheNewestSecond) {
    SetFrameStep(0.9f);
    StartInNextFrame(0);
    SetFrameStep(2.5f);
    // The total goes from 0.9 to 3.4, so seconds 1 and 2 are passed over and 3 is the only report.
    StepFrame();
    EXPECT_EQ(Seconds(), std::vector<int>{3});
}

TEST_F(CustomTimerTest, AStartWhileRunningEndsAtOnceAndLeavesTheRunningCountAlone) {
    SetFrameStep(0.25f);
    StartInNextFrame(5);
    StartInNextFrame(100);  // 5.5 s, still one routine
    // 5.75, then 6.0. A second routine would add 0.25 s more per frame, and the count would be
    // past 6 by now.
    StepFrames(2);
    EXPECT_EQ(Seconds(), std::vector<int>{6});
    EXPECT_EQ(timer_.ElapsedTime(), 6);
}

TEST_F(CustomTimerTest, APauseKeepsTheRoutineAndReportsNothingUntilResumed) {
    SetFrameStep(0.5f);
    StartInNextFrame(0);  // 0.5
    timer_.Pause();
    EXPECT_TRUE(timer_.IsPaused());
    // Five seconds of frames that would have given ticks if the pause did not hold the total at
    // 0.5.
    StepFrames(10);
    EXPECT_TRUE(ticks_.empty());
    timer_.Resume();
    EXPECT_FALSE(timer_.IsPaused());
    StepFrame();  // 1.0
    EXPECT_EQ(Seconds(), std::vector<int>{1});
}

TEST_F(CustomTimerTest, PauseAndResumeAskForTheirState) {
    // A pause before the start is ignored and not remembered, so the timer later starts unpaused.
    timer_.Pause();
    EXPECT_FALSE(timer_.IsPaused());  // not running
    StartInNextFrame(0);
    timer_.Resume();
    EXPECT_FALSE(timer_.IsPaused());
}

TEST_F(CustomTimerTest, StopEndsTheCountAndKeepsTheTimesResetClearsThem) {
    SetFrameStep(0.6f);
    StartInNextFrame(0);
    StepFrame();  // 1.2
    // Paused first to show that Stop clears the pause as well.
    timer_.Pause();
    timer_.Stop();
    EXPECT_FALSE(timer_.IsRunning());
    EXPECT_FALSE(timer_.IsPaused());
    StepFrames(5);
    EXPECT_EQ(Seconds(), std::vector<int>{1});
    EXPECT_EQ(timer_.ElapsedTime(), 1);

    StartInNextFrame(10);  // a stopped timer starts again from any value: 10.6
    // 11.2, which reports 11; the total of the earlier run plays no part.
    StepFrame();
    EXPECT_EQ(Seconds(), (std::vector<int>{1, 11}));

    timer_.Reset();
    EXPECT_FALSE(timer_.IsRunning());
    EXPECT_EQ(timer_.ElapsedTime(), 0);
    // Without this frame the suspended routine would find isRunning_ true again after the new
    // start and count alongside the new one.
    StepFrame();          // the old routine ends
    StartInNextFrame(0);  // counts from 0 again
    StepFrame();
    EXPECT_EQ(Seconds(), (std::vector<int>{1, 11, 1}));
}

}  // namespace
}  // namespace Utils
