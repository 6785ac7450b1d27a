/*
 * Drives the log writers and compares what reaches a captured engine log, as whole lines or as
 * channels. The fixture resets the registered statics around each test, because the level and the
 * cached market would otherwise carry over. A test picks its store or level first, writes, then
 * reads the capture back through Lines, BetaLines or the raw entries.
 */
#include "core/logging/AppLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/EconomyEnums.h"
#include "engine/core/Resettables.h"
#include "engine/io/Preferences.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"

namespace {

using Common::AppLog;
using Common::LogLevel;
using Engine::LogChannel;

class AppLogTest : public ::testing::Test {
protected:
    // The capture is a fixture member, so it already exists when this reset runs.
    void SetUp() override { Engine::Resettables::ResetAll(); }
    void TearDown() override {
        // The editor flag is put back by hand, so that a test which turns it on does not let
        // editor lines through in later ones.
        Engine::Application::SetIsEditor(false);
        Engine::Resettables::ResetAll();
    }

    // Installs from the given store for the rest of the test (the SDK reads it once per run).
    void InstalledFrom(const std::string& storeName) {
        // Call this before the first beta line of a test: once a name has parsed, AppLog keeps the
        // market and does not ask again until a reset.
        Engine::Preferences::SetString("INSTALLED_STORENAME", storeName);
    }

    // The beta channel's lines only: the SDK may log its own lines while it looks the store up.
    std::vector<std::string> BetaLines() const {
        std::vector<std::string> lines;
        // Matching at position 0 keeps only lines that begin with the beta prefix, in the order
        // they were written.
        for (const auto& line : Lines())
            if (line.rfind("[Kelmwick-TESTFLIGHT]", 0) == 0) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& e : log.Entries()) lines.push_back(e.message);
        return lines;
    }

    Engine::LogCapture log;
};

TEST_F(AppLogTest, ThresholdIsComparedAsANumber) {
    struct Case {
        LogLevel level;
        std::vector<std::string> written;
    };
    // The words stand in the order of the calls below, from Debug down to Error, because the
    // comparison is sensitive to order.
    const std::vector<Case> cases = {
        {LogLevel::None, {}},
        {LogLevel::Error, {"ERROR"}},
        {LogLevel::Warning, {"WARNING", "ERROR"}},
        {LogLevel::Error | LogLevel::Warning, {"WARNING", "ERROR"}},  // 3: Warning yes, Info no
        {LogLevel::Info, {"INFO", "WARNING", "ERROR"}},
        {LogLevel::Debug, {"DEBUG", "INFO", "WARNING", "ERROR"}},
    };
    for (const auto& c : cases) {
        AppLog::SetLogLevel(c.level);
        // One capture serves all the cases, so the lines of the previous level have to go before
        // the next one writes.
        log.Clear();
        AppLog::Debug("m", "T");
        AppLog::Info("m", "T");
        AppLog::Warning("m", "T");
        AppLog::Error("m", "T");
        std::vector<std::string> expected;
        for (const auto& word : c.written) expected.push_back("[Kelmwick-" + word + "] [Fr:0] m | T");
        EXPECT_EQ(Lines(), expected) << "level " << Engine::ToUnderlying(c.level);
    }
}

TEST_F(AppLogTest, StartsAtErrorAndWritesEachLevelToItsChannel) {
    EXPECT_EQ(AppLog::LogLevel(), LogLevel::Error);
    // Debug is 8, the highest single level, so all four writers pass the threshold and leave one
    // entry each.
    AppLog::SetLogLevel(LogLevel::Debug, true);
    AppLog::Debug("d");
    AppLog::Info("i");
    AppLog::Warning("w");
    AppLog::Error("e");
    const auto entries = log.Entries();
    // An assertion that stops the test, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].channel, LogChannel::Normal);
    EXPECT_EQ(entries[1].channel, LogChannel::Normal);
    EXPECT_EQ(entries[2].channel, LogChannel::Warning);
    EXPECT_EQ(entries[3].channel, LogChannel::Error);
}

TEST_F(AppLogTest, LineCarriesTheFrameAndTheMessagesTextForm) {
    EXPECT_EQ(AppLog::Format("Init", "INFO", "5"), "[Kelmwick-INFO] [Fr:0] 5 | Init");

    // Moves the frame count from 0 to 812, which the lines below must show in place of the 0 seen
    // above.
    Engine::FrameLoop::StepFrames(812, 0.02f);
    AppLog::Error("Gameplay Manager could not be found!", "InitializeManagers");
    AppLog::Error(5, "Int");
    AppLog::Error(true, "Bool");
    AppLog::Error(GameSystem::Enum::ConsumableItemType::Hint, "Enum");
    // A null pointer becomes empty text, while the separators stay: hence the two spaces before
    // the bar in the expected line.
    AppLog::Error(std::shared_ptr<std::string>(), "Absent");
    AppLog::Error(0.5f, "Float");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "[Kelmwick-ERROR] [Fr:812] Gameplay Manager could not be found! | InitializeManagers",
                  "[Kelmwick-ERROR] [Fr:812] 5 | Int",
                  "[Kelmwick-ERROR] [Fr:812] True | Bool",
                  "[Kelmwick-ERROR] [Fr:812] Hint | Enum",
                  "[Kelmwick-ERROR] [Fr:812]  | Absent",
                  "[Kelmwick-ERROR] [Fr:812] 0.5 | Float",
              }));
}

TEST_F(AppLogTest, ExceptionGoesUnformattedToTheExceptionChannel) {
    AppLog::Exception(std::runtime_error("broken"), "Tag");
    // The first exception passes at the reset level, Error (1 >= 1); at None the check is 0 >= 1
    // and the second is dropped.
    AppLog::SetLogLevel(LogLevel::None);
    AppLog::Exception(std::runtime_error("silenced"), "Tag");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].channel, LogChannel::Exception);
    EXPECT_EQ(entries[0].message, "broken");
}

TEST_F(AppLogTest, TestFlightLinesOnlyOnABetaInstallWhateverTheLevel) {
    InstalledFrom("TestFlight");
    AppLog::SetLogLevel(LogLevel::None);
    AppLog::TestFlight("beta", "Tag");
    // Green 0.5 becomes 127.5 and rounds to 128, hex 80; the alpha of 0.2 leaves no trace in the
    // tag.
    AppLog::TestFlight("tinted", Engine::Color(1.0f, 0.5f, 0.0f, 0.2f), "Tag");
    EXPECT_EQ(BetaLines(), (std::vector<std::string>{
                               "[Kelmwick-TESTFLIGHT] [Fr:0] beta | Tag",
                               "[Kelmwick-TESTFLIGHT] [Fr:0] <color=#FF8000>tinted</color> | Tag",
                           }));
    EXPECT_EQ(AppLog::CachedMarket(), AppLog::MarketName::TestFlight);
}

TEST_F(AppLogTest, OtherStoresSilenceTheBetaChannel) {
    InstalledFrom("GooglePlay");
    AppLog::TestFlight("beta", "Tag");
    // The second call finds GooglePlay in the cache and is dropped by the comparison alone,
    // without another lookup.
    AppLog::TestFlight("again", "Tag");
    EXPECT_TRUE(BetaLines().empty());
    EXPECT_EQ(AppLog::CachedMarket(), AppLog::MarketName::GooglePlay);
}

TEST_F(AppLogTest, AStoreNameThatIsNoMarketIsNotCached) {
    // One name that is no member, one that differs from a member only in case and one that is a
    // number: an exact match on member names refuses all three.
    for (const char* name : {"Beta", "testflight", "1"}) {
        Engine::Resettables::ResetAll();
        InstalledFrom(name);
        AppLog::TestFlight("beta", "Tag");
        EXPECT_FALSE(AppLog::CachedMarket().has_value()) << name;
    }
    EXPECT_TRUE(BetaLines().empty());
}

TEST_F(AppLogTest, EditorLinesOnlyInTheEditor) {
    // With the level at None, what is written below can only depend on the editor flag.
    AppLog::SetLogLevel(LogLevel::None);
    AppLog::Editor("hidden", "Tag");
    EXPECT_TRUE(log.Entries().empty());
    Engine::Application::SetIsEditor(true);
    AppLog::Editor("shown", "Tag");
    AppLog::Editor("red", Engine::Color(1.0f, 0.0f, 0.0f), "Tag");
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "[Kelmwick-EDITOR] [Fr:0] shown | Tag",
                           "[Kelmwick-EDITOR] [Fr:0] <color=#FF0000>red</color> | Tag",
                       }));
}

TEST_F(AppLogTest, ColorLogWritesOnlyTheWrappedMessage) {
    AppLog::SetLogLevel(LogLevel::None);
    AppLog::ColorLog("plain", Engine::Color(0.0f, 1.0f, 2.0f, 1.0f));  // channels clamp to 0..1
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].channel, LogChannel::Normal);
    // Red 0 gives 00, green 1 gives FF and blue 2 is capped at FF; the line has neither the prefix
    // nor a tag.
    EXPECT_EQ(entries[0].message, "<color=#00FFFF>plain</color>");
}

}  // namespace
