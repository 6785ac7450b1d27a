/*
 * Checks the log line's format, the level gates, the store-install restriction and the language
 * code table. The log tests share process-wide state with the code under test, so they run on a
 * fixture that also clears the simulated device's installer names. Output is read back through a
 * LogCapture that lives as long as the calls it observes.
 */
#include "analytics/logging/PondmetricsLogs.h"

#include <gtest/gtest.h>

#include "analytics/logging/LanguageHelper.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"

namespace Kelmwick::Pondmetrics {
namespace {

using Level = PondmetricsLogs::LogLevel;

class PondmetricsLogsTest : public DaduzidozURE::Core::SaveSystem::Testing::SaveStoreTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the installer names are then cleared so that a store name
        // set by another test cannot turn this one into a live install.
        SaveStoreTest::SetUp();
        Engine::Platform::Device().installingPackageName.reset();
        Engine::Platform::Device().installerPackageName.reset();
    }
};

TEST_F(PondmetricsLogsTest, TheLineCarriesTheSecondsSinceStartAndTheTag) {
    // Started 2.0 seconds ago, then moved on by 10.5, gives the 12.5 in the expected line. The
    // exact match needs a clock that moves only through Advance.
    PondmetricsLogs::Init(Level::Info, 2.0);
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(10.5));
    Engine::LogCapture capture;
    PondmetricsLogs::Info("region chosen", "Client");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "[Pondmetrics-INFO] [Fr:12.5] region chosen | Client");
}

TEST_F(PondmetricsLogsTest, EachLevelGatesItsLinesOntoItsChannel) {
    using Engine::LogChannel;
    struct Case {
        Level level;
        size_t normal, warning, error, exception;
    };
    // Debug expects 2 normal lines because Debug and Info share that channel. Error and Exception
    // open together, each on its own channel.
    for (const Case& c : {Case{Level::Error, 0, 0, 1, 1}, Case{Level::Warning, 0, 1, 1, 1},
                          Case{Level::Info, 1, 1, 1, 1}, Case{Level::Debug, 2, 1, 1, 1},
                          Case{Level::None, 0, 0, 0, 0}}) {
        // Forced, so the install source cannot change the level under test.
        PondmetricsLogs::SetLogLevel(c.level, true);
        // A new capture for each case starts the counts at zero.
        Engine::LogCapture capture;
        PondmetricsLogs::Debug("d", "T");
        PondmetricsLogs::Info("i", "T");
        PondmetricsLogs::Warning("w", "T");
        PondmetricsLogs::Error("e", "T");
        PondmetricsLogs::Exception(std::runtime_error("boom"), "T");
        PondmetricsLogs::Editor("not in a player build", "T");
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EQ(capture.Count(LogChannel::Normal), c.normal);
        EXPECT_EQ(capture.Count(LogChannel::Warning), c.warning);
        EXPECT_EQ(capture.Count(LogChannel::Error), c.error);
        EXPECT_EQ(capture.Count(LogChannel::Exception), c.exception);
    }
}

TEST_F(PondmetricsLogsTest, AStoreInstallLogsErrorsOnlyUnlessForced) {
    // This holds only when the level has been reset, since the gating test finishes on None.
    EXPECT_EQ(PondmetricsLogs::CurrentLevel(), Level::Error);
    Engine::Platform::Device().installingPackageName = "com.android.vending";
    PondmetricsLogs::SetLogLevel(Level::Debug, false);
    EXPECT_EQ(PondmetricsLogs::CurrentLevel(), Level::Error);
    PondmetricsLogs::SetLogLevel(Level::Debug, true);
    EXPECT_EQ(PondmetricsLogs::CurrentLevel(), Level::Debug);
}

// 43 is the last value in the table, so 44 and -1 test the fallback on either side of it.
TEST(LanguageHelperTest, KnownValuesGiveTheirCodeAndOthersEnglish) {
    EXPECT_EQ(Utilities::LanguageHelper::Get2LetterISOCode(10), "EN");
    EXPECT_EQ(Utilities::LanguageHelper::Get2LetterISOCode(15), "DE");
    EXPECT_EQ(Utilities::LanguageHelper::Get2LetterISOCode(43), "HU");
    EXPECT_EQ(Utilities::LanguageHelper::Get2LetterISOCode(44), "EN");
    EXPECT_EQ(Utilities::LanguageHelper::Get2LetterISOCode(-1), "EN");
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics
