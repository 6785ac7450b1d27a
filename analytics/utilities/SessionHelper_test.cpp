/*
 * Takes SessionHelper through launches and pauses on a clock that the tests move by hand. Launch
 * stands for one start of the client, and the fixture's Restart separates one launch from the
 * next, so counts have to survive through the saves. Session lengths come out exact because no
 * real time is waited for.
 */
#include "analytics/utilities/SessionHelper.h"

#include <gtest/gtest.h>

#include "analytics/logging/PondmetricsLogs.h"
#include "analytics/utilities/AnalyticsSaves.h"
#include "analytics/utilities/AppUtils.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/reflect/StaticClass.h"
#include "engine/time/Clock.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"

namespace Kelmwick::Pondmetrics::Utilities {
namespace {

using DaduzidozURE::Core::SaveSystem::SaveManager;

class SessionHelperTest : public DaduzidozURE::Core::SaveSystem::Testing::SaveStoreTest {
protected:
    // One launch of the client: the saves loaded, the launch counted, a helper made.
    std::unique_ptr<SessionHelper> Launch() {
        // The order matters: the classes are registered before they are loaded, loaded before the
        // launch is counted, and the launch counted before the helper is made, which may start
        // from that count.
        Engine::EnsureRegistered<AppUtilsSave, SessionHelperSave>();
        SaveManager::LoadClass<AppUtilsSave>();
        SaveManager::LoadClass<SessionHelperSave>();
        PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Info, true);
        AppUtils::IncrementAppLaunchCount();
        return std::make_unique<SessionHelper>();
    }
    static void Wait(double seconds) { Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(seconds)); }
};

// The first launch takes its session count from the launch count and logs no increment; the later
// ones find a saved count and add one.
TEST_F(SessionHelperTest, CountsGrowByOnePerLaunchOverRestarts) {
    struct Expected {
        int launch, session;
        bool incrementLine;
    };
    for (const Expected& e : {Expected{1, 1, false}, Expected{2, 2, true}, Expected{3, 3, true}}) {
        // Made before Launch and anew on each turn, so it catches the line the constructor writes
        // for this launch.
        Engine::LogCapture capture;
        auto helper = Launch();
        EXPECT_EQ(AppUtils::GetAppLaunchCount(), e.launch);
        EXPECT_EQ(helper->SessionCount(), e.session);
        EXPECT_EQ(capture.Contains("Session count incremented to: " + std::to_string(e.session)), e.incrementLine);
        Restart();
    }
}

// The old preference of 4 becomes 5 with this launch. No session count is saved, so the session
// count starts at 5 too and not at 1.
TEST_F(SessionHelperTest, AnInstallWithLaunchesButNoSessionCountStartsAtTheLaunchCount) {
    Engine::Preferences::SetInt("PONDMETRICS_LAUNCHCOUNT", 4);
    auto helper = Launch();
    EXPECT_EQ(AppUtils::GetAppLaunchCount(), 5);
    EXPECT_EQ(helper->SessionCount(), 5);
}

// A 60 s pause is taken off: 10 + 60 + 5 - 60 = 15. A 61 s pause starts a new session at the
// resume, which leaves the 5 s after it.
TEST_F(SessionHelperTest, OnlyAPauseLongerThanTheIntervalStartsANewSession) {
    struct Case {
        double pause;
        int newSessions;
        double length;  // after 10 s before and 5 s after the pause
    };
    for (const Case& c : {Case{60.0, 0, 15.0}, Case{61.0, 1, 5.0}}) {
        auto helper = Launch();
        int raised = 0;
        const auto token = helper->OnNewSession.Add([&] { ++raised; });
        // Read anew for each case, as the second launch goes on from the counts the first one
        // saved.
        const int before = helper->SessionCount();
        Wait(10);
        helper->OnApplicationPause(true);
        helper->OnApplicationPause(true);  // a second pause changes nothing
        Wait(c.pause);
        helper->OnApplicationPause(false);
        helper->OnApplicationPause(false);  // nor a resume without a pause
        Wait(5);
        EXPECT_EQ(raised, c.newSessions) << c.pause;
        EXPECT_EQ(helper->SessionCount(), before + c.newSessions);
        EXPECT_DOUBLE_EQ(helper->SessionLength(), c.length);
        helper->OnNewSession.Remove(token);
        Restart();
    }
}

// Asking for the length during a pause must not end the pause: the 30 s and 90 s still add up to
// 120 s at the resume, well over the interval.
TEST_F(SessionHelperTest, AnEventDuringAPauseMeasuresToThePauseStartAndKeepsTheIdleRule) {
    auto helper = Launch();
    int raised = 0;
    const auto token = helper->OnNewSession.Add([&] { ++raised; });
    Wait(10);
    helper->OnApplicationPause(true);
    Wait(30);
    EXPECT_DOUBLE_EQ(helper->SessionLength(), 10.0);  // a background event
    Wait(90);
    EXPECT_DOUBLE_EQ(helper->SessionLength(), 10.0);
    helper->OnApplicationPause(false);
    EXPECT_EQ(raised, 1);  // 120 s away: still a new session
    EXPECT_DOUBLE_EQ(helper->SessionLength(), 0.0);
    helper->OnNewSession.Remove(token);
}

// Both 10 s pauses stay under the interval and add up: 100 + 20 - 20 = 100.
TEST_F(SessionHelperTest, ShortPausesAreTakenOffTheSessionLength) {
    auto helper = Launch();
    Wait(100);
    for (int i = 0; i < 2; ++i) {
        helper->OnApplicationPause(true);
        Wait(10);
        helper->OnApplicationPause(false);
    }
    EXPECT_DOUBLE_EQ(helper->SessionLength(), 100.0);
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Utilities
