/*
 * Checks the clock in its three modes: the system clock, a fake moved by hand and a fake moved by
 * frames. The clock is process-wide, so the fixture returns it to the system after each test.
 * Expected times are chosen to cross midnight or the hour, where a wrong offset or step shows in
 * the date. Monotonic readings are compared with an earlier reading, since their start is
 * arbitrary.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, FakeClockGivesUtcAndLocalAndMovesOnlyWhenAdvanced) {
    Clock::SetFake(DateTime(2024, 3, 5, 23, 59, 30, DateTimeKind::Utc), TimeSpan(1, 0, 0));
    EXPECT_TRUE(Clock::IsFake());
    // The expected value carries no kind, so Kind gets a check of its own below.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 5, 23, 59, 30));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    // One hour ahead of UTC, the local date is already the next day.
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 6, 0, 59, 30));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);

    const double monotonic = Clock::MonotonicSeconds();
    EXPECT_EQ(Clock::MonotonicSeconds(), monotonic);
    Clock::Advance(TimeSpan(0, 0, 31));
    // 23:59:30 plus 31 seconds is one second past midnight.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 6, 0, 0, 1));
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), monotonic + 31);

    // A device clock set back moves the wall clock only.
    Clock::Advance(TimeSpan(-2, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 5, 22, 0, 1));
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), monotonic + 31);
    Clock::SetFakeUtcNow(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // The jump keeps the offset of one hour given to SetFake.
    EXPECT_EQ(Clock::Now(), DateTime(2030, 1, 1, 1, 0, 0));
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), monotonic + 31);
}

TEST_F(ClockTest, FakeStartAcceptsALocalValue) {
    // 10:00 at three hours ahead of UTC is 07:00 UTC.
    Clock::SetFake(DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Local), TimeSpan(3, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 5, 7, 0, 0));
}

// The runner's device clock: a local time of the process's zone (TZ), then the frames' unscaled steps;
// a plain fake clock ignores the frames.
TEST_F(ClockTest, AClockFollowingFramesStartsAtALocalTimeOfTheZoneAndMovesWithEveryStep) {
    const char* saved = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::optional<std::string> previousZone = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("TZ", "XXX-2", 1);  // two hours east of UTC, no daylight saving
    // Makes the C library read the new TZ before the clock asks for the zone's offset.
    tzset();
    Clock::SetFakeFollowingFrames(DateTime(2027, 1, 1, 23, 59, 59));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2027, 1, 1, 21, 59, 59));
    EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 1, 23, 59, 59));
    const double monotonic = Clock::MonotonicSeconds();
    Time::Reset();
    // Sixty steps make one second, which carries 23:59:59 over midnight.
    FrameLoop::StepFrames(60, 1.0f / 60.0f);
    // A float step of 1/60 is a little over it.
    EXPECT_NEAR((Clock::Now() - DateTime(2027, 1, 2, 0, 0, 0)).TotalSeconds(), 0.0, 1e-5);
    EXPECT_NEAR(Clock::MonotonicSeconds(), monotonic + 1.0, 1e-6);
    // 1/60 s is no whole number of ticks: ten minutes of frames still land on the minute.
    FrameLoop::StepFrames(36000, 1.0f / 60.0f);
    // 601 seconds in all have passed since 23:59:59. Rounding each of the 36,060 steps to whole
    // ticks would gain about a third of a tick every time, some 12,000 ticks or 1.2 ms, well over
    // the tolerance.
    EXPECT_NEAR((Clock::Now() - DateTime(2027, 1, 2, 0, 10, 0)).TotalSeconds(), 0.0, 1e-4);

    // Faking again without following must stop the frames from moving the clock.
    Clock::SetFake(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    FrameLoop::StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2027, 1, 1, 0, 0, 0));
    Time::Reset();
    // TZ belongs to the whole process, so it is put back for later tests, and removed if it was
    // not set before.
    if (previousZone)
        setenv("TZ", previousZone->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(ClockTest, SystemClockIsCurrentAndMonotonic) {
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFake());
    const DateTime utc = Clock::UtcNow();
    EXPECT_GT(utc, DateTime(2020, 1, 1));
    EXPECT_LT(utc, DateTime(2200, 1, 1));
    // The two readings are taken at different moments, so the trip through local time and back is
    // held to a minute, not to equality.
    EXPECT_EQ((Clock::Now().ToUniversalTime() - utc).Duration() < TimeSpan(0, 1, 0), true);
    const double a = Clock::MonotonicSeconds();
    EXPECT_GE(Clock::MonotonicSeconds(), a);
    Clock::Advance(TimeSpan(1, 0, 0, 0));  // ignored on the system clock
    EXPECT_LT(Clock::UtcNow() - utc, TimeSpan(0, 1, 0));
}

TEST_F(ClockTest, MonotonicClockNeverGoesBackWhenFaked) {
    Clock::UseSystem();
    const double before = Clock::MonotonicSeconds();
    // The wall clock jumps back to 2000, yet the monotonic clock must carry on from its last
    // reading.
    Clock::SetFake(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_GE(Clock::MonotonicSeconds(), before);
}

TEST_F(ClockTest, ResetAllPutsTheSystemClockBack) {
    Clock::SetFake(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(5, 0, 0));
    // Works through the reset that Clock.cpp registers under "Engine.Clock".
    Resettables::ResetAll();
    EXPECT_FALSE(Clock::IsFake());
    EXPECT_GT(Clock::UtcNow(), DateTime(2020, 1, 1));
}

TEST_F(ClockTest, ReadsAreSafeFromOtherThreads) {
    Clock::SetFake(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    // Written by four threads, so it has to be atomic. The readers only record a failure, and the
    // main thread asserts once they are done.
    std::atomic<bool> wrong{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&wrong] {
            for (int i = 0; i < 2000; ++i) {
                const DateTime utc = Clock::UtcNow();
                // The lower bound holds throughout because the main thread only advances the clock
                // forward.
                if (utc < DateTime(2024, 1, 1) || utc.Kind() != DateTimeKind::Utc) wrong = true;
                (void)Clock::Now();
            }
        });
    }
    for (int i = 0; i < 2000; ++i) Clock::Advance(TimeSpan(0, 0, 1));
    // All readers must finish before the flag is checked and the vector of threads is destroyed.
    for (auto& reader : readers) reader.join();
    EXPECT_FALSE(wrong);
    // 2000 advances of one second are 33 minutes and 20 seconds, so none was lost among the
    // concurrent reads.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 1, 1, 0, 33, 20));
}

}  // namespace
}  // namespace Engine
