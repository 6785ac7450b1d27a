/*
 * Plays whole runs of the game against a test save store and a clock that the tests move by hand.
 * StartRun loads the store and creates the component; a second StartRun after a restart stands for
 * a later launch and shows which times were kept. The cases cover the first open, the leave time
 * with its activation rule, the date helpers and the single instance.
 */
#include "sdk/core/utilities/TimeManager.h"

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/time/Clock.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/utilities/TimeManagerSave.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using SaveSystem::SaveManager;

class TimeManagerTest : public SaveSystem::Testing::SaveStoreTest {
protected:
    // A run: the store loads, then the SDK creates the clock.
    void StartRun() {
        SaveManager::LoadAllClasses();
        TimeManager::Create();
    }
    // An orderly end that saves every class first. A test that calls Restart alone sees only what
    // the code had saved by itself.
    void EndRun() {
        SaveManager::SaveAllClasses(false);
        Restart();
    }
};

TEST_F(TimeManagerTest, TheFirstOpenIsRecordedOnceAndKeptInLaterRuns) {
    // The expected value relies on the fixture's clock standing at 07:09:00 UTC on this day when
    // the run starts.
    const int64_t firstOpen = DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Utc).ToUnixSeconds();
    StartRun();
    EXPECT_EQ(TimeManagerSave::FirstOpenUnixSeconds.Get(), std::to_string(firstOpen));
    EXPECT_EQ(TimeManager::FirstOpenUtcTimeUnixSeconds(), firstOpen);
    EndRun();
    Engine::Clock::Advance(TimeSpan::FromDays(3));
    StartRun();
    EXPECT_EQ(TimeManager::FirstOpenUtcTimeUnixSeconds(), firstOpen);
    // Unreadable text counts as nothing stored, so the answer becomes the current time, 3 * 86400
    // = 259200 seconds after the first open.
    TimeManagerSave::FirstOpenUnixSeconds = "not a number";
    EXPECT_EQ(TimeManager::FirstOpenUtcTimeUnixSeconds(), firstOpen + 3 * 86400);
}

TEST_F(TimeManagerTest, WithNoLeaveTimeTheOfflineTimeIsZero) {
    StartRun();
    // The leave time falls back to now, so this is now minus now; it holds because the clock moves
    // only on Advance.
    EXPECT_EQ(TimeManager::GetOfflinePassedSeconds(), 0);
    EXPECT_EQ(TimeManager::GetGameLastLeaveTime(), TimeManager::GetSystemTime());
}

TEST_F(TimeManagerTest, OnlyAPauseAfterActivationRecordsTheLeaveTimeAndSavesIt) {
    StartRun();
    Engine::FrameLoop::BroadcastPause(true);
    EXPECT_TRUE(TimeManagerSave::GameLeaveTime.Get().empty());
    TimeManager::Activate();
    // A resume must not record a leave time either, even after activation.
    Engine::FrameLoop::BroadcastPause(false);
    EXPECT_TRUE(TimeManagerSave::GameLeaveTime.Get().empty());
    Engine::FrameLoop::BroadcastPause(true);
    const DateTime left = TimeManager::GetSystemTime();
    Restart();  // killed while paused: the leave time was saved at once
    Engine::Clock::Advance(TimeSpan::FromSeconds(90));
    StartRun();
    EXPECT_EQ(TimeManager::GetGameLastLeaveTime(), left);
    EXPECT_EQ(TimeManager::GetOfflinePassedSeconds(), 90);

    // The device clock set back: a negative offline time, not clamped.
    Engine::Clock::Advance(TimeSpan::FromHours(-2));
    // The clock now stands 90 - 7200 = -7110 seconds from the leave time.
    EXPECT_EQ(TimeManager::GetOfflinePassedSeconds(), 90 - 7200);
}

TEST_F(TimeManagerTest, SmallDateHelpers) {
    const DateTime noon(2024, 3, 5, 12, 30, 15, DateTimeKind::Local);
    EXPECT_EQ(TimeManager::ChangeTime(noon, 23, 59, 0), DateTime(2024, 3, 5, 23, 59, 0, DateTimeKind::Local));
    EXPECT_EQ(TimeManager::ChangeTime(noon, 0, 0, 0).Kind(), DateTimeKind::Local);
    // Ties the raw tick count in UnsetDateTime to the calendar date it stands for.
    EXPECT_TRUE(TimeManager::IsTimeUnset(DateTime(1992, 3, 9, 1, 0, 0)));
    EXPECT_FALSE(TimeManager::IsTimeUnset(noon));
    EXPECT_EQ(TimeManager::GetSecondsFromCurrentTimeToGivenTime(TimeManager::GetSystemTime().AddSeconds(61.9)), 61);
    // The distance is some 64 thousand million seconds, far beyond the roughly 2.1 thousand
    // million an int32 holds.
    EXPECT_EQ(TimeManager::GetSecondsFromCurrentTimeToGivenTime(DateTime::MinValue), INT32_MIN);
}

TEST_F(TimeManagerTest, OneClockComponentExists) {
    StartRun();
    TimeManager* first = TimeManager::Instance();
    ASSERT_NE(first, nullptr);
    // Tries both ways to a duplicate: Create returns early when an instance exists, while a
    // component added directly is turned away in Awake.
    TimeManager::Create();
    Engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(TimeManager::Instance(), first);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
