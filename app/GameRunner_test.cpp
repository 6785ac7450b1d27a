#include "app/GameRunner.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ranges>
#include <regex>
#include <string>
#include <vector>

#include "analytics/testing/CachedClientEvents.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/FileSystem.h"
#include "engine/time/Clock.h"

#include "engine/io/DataFolderLock.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/loop/Application.h"
#include "engine/resources/Resources.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/PushMessagingService.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "sdk/core/TokenMask.h"

namespace Game {
namespace {

class GameRunnerTest : public Engine::Testing::EngineTest {
protected:
    int RunGame(std::optional<int> frames = 600) {
        RunnerOptions options;
        options.frames = frames;
        return RunGame(options);
    }

    int RunGame(RunnerOptions options) {
        if (options.dataDir.empty()) options.dataDir = DataDir();
        if (notificationsGranted) GrantNotifications(options.dataDir);
        loadingFinishedAt.reset();
        Engine::Subscription loading = Vantor::Utils::Signals::Get<::Common::LoadingFinished>().Subscribe(
            [this] { loadingFinishedAt = Engine::Time::UnscaledTimeAsDouble(); });
        return GameRunner(options).Run();
    }

    // The device of that data folder has granted notifications: the game asks nothing after a win.
    static void GrantNotifications(const std::filesystem::path& dataDir) {
        Engine::Paths::SetPersistentDataPath(dataDir);
        auto& device = Engine::LocalNotificationService::Instance();
        device.SetPermission(Engine::LocalNotificationPermission::Allowed);
        device.Reset();  // the launch reads it back from the folder
    }

    // Whether RunGame's device has granted notifications.
    bool notificationsGranted = false;

    // The next game process on the same device.
    static void NextProcess() {
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
    }

    // The game time the run reported at its end ("Game stopped after N frames (T s)").
    double StoppedAfterSeconds() const {
        for (const auto& entry : log.Entries()) {
            std::smatch match;
            if (std::regex_search(entry.message, match, std::regex(R"(Game stopped after \d+ frames \(([0-9.]+) s\))")))
                return std::stod(match[1]);
        }
        ADD_FAILURE() << "no end line";
        return -1.0;
    }

    // The --ad-log lines of the run, in order.
    std::vector<std::string> AdLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("Ad: ")) lines.push_back(entry.message);
        return lines;
    }

    // The --events-log lines of the run that name `target`, without the prefix and frame.
    std::vector<std::string> EventsLines(std::string_view target) const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            if (!entry.message.starts_with("Events: ")) continue;
            const std::string call = entry.message.substr(entry.message.find(' ', 14) + 1);
            if (call.starts_with(std::string(target) + " ")) lines.push_back(call.substr(target.size() + 1));
        }
        return lines;
    }

    std::string LastLine() const {
        const auto entries = log.Entries();
        return entries.empty() ? std::string() : entries.back().message;
    }

    std::optional<double> loadingFinishedAt;
};

// While the first level is unwon the tutorial is pending, so a later start goes to the level too.
TEST_F(GameRunnerTest, TheGameCommandTwiceOnOneFolderStartsInTheUnwonFirstLevelBothTimesWithoutASecondGrant) {
    EXPECT_EQ(RunGame(std::nullopt), 0);
    const std::vector<std::string> milestones{"Scene 0 (Boot) built", "Scene 1 (SDK) built", "Scene 2 (Game) built",
                                              "Application state None -> Loading", "LoadingFinished, loading bar at 100%",
                                              "Managers initialised",
                                              "Application state Loading -> Gameplay (level request: start_app_open, Start, Sequential)"};
    const auto entries = log.Entries();
    auto at = entries.begin();
    for (const std::string& milestone : milestones) {
        at = std::find_if(at, entries.end(), [&](const auto& e) { return e.message.find(milestone) != std::string::npos; });
        EXPECT_NE(at, entries.end()) << milestone;
    }
    EXPECT_EQ(LastLine(), "Game ended: state Gameplay, session 0 of the day, first open 2024-03-05 12:00:00, gold 200, "
                          "hints 2, level 1");

    NextProcess();
    log.Clear();
    EXPECT_EQ(RunGame(std::nullopt), 0);
    EXPECT_TRUE(log.Contains("Application state Loading -> Gameplay"));
    EXPECT_EQ(LastLine(), "Game ended: state Gameplay, session 1 of the day, first open 2024-03-05 12:00:00, gold 200, "
                          "hints 2, level 1");
}

// The analytics platforms that start late get the calls cached until then, in order, then the first
// session's event; the next run on the folder is no first session.
TEST_F(GameRunnerTest, TheEventsLogShowsEachLatePlatformsReplayThenFirstSessionOnTheFirstRunOnly) {
    RunnerOptions options;
    options.seconds = 3.0;
    options.eventsLog = true;
    const auto isFirstSession = [](const std::string& call) {
        return call.find("\"FirstSession\"") != std::string::npos;
    };
    ASSERT_EQ(RunGame(options), 0);
    for (const char* target : {"CloudAnalytics", "SocialNetwork", "ProgressionAnalytics"}) {
        SCOPED_TRACE(target);
        const std::vector<std::string> calls = EventsLines(target);
        const auto firstSession = std::ranges::find_if(calls, isFirstSession);
        ASSERT_NE(firstSession, calls.end()) << ::testing::PrintToString(calls);
        const auto cached = [](const std::string& call) { return call.ends_with(" (cached)"); };
        EXPECT_TRUE(std::any_of(calls.begin(), firstSession, cached)) << ::testing::PrintToString(calls);
        EXPECT_TRUE(std::none_of(firstSession, calls.end(), cached));
        EXPECT_EQ(std::ranges::count_if(calls, isFirstSession), 1);
    }

    NextProcess();
    log.Clear();
    options.dataDir = DataDir();
    ASSERT_EQ(RunGame(options), 0);
    for (const char* target : {"CloudAnalytics", "SocialNetwork", "ProgressionAnalytics"}) {
        const std::vector<std::string> calls = EventsLines(target);
        EXPECT_FALSE(calls.empty()) << target;
        EXPECT_EQ(std::ranges::count_if(calls, isFirstSession), 0) << target;
    }
}

// The attribution options reach the simulated service: a campaign's segment becomes the cloud user
// property and the remote fetch's segment; a referrer's deep link logs the session in with its id.
TEST_F(GameRunnerTest, AnInstallCampaignSetsTheSegmentAndADeepLinkReferrerLogsTheSessionIn) {
    using Kelmwick::Pondmetrics::Testing::CachedClientEvents;
    using Kelmwick::Pondmetrics::Testing::OfKind;
    RunnerOptions options;
    options.seconds = 3.0;
    options.eventsLog = true;
    options.dataDir = DataDir() / "campaign";
    options.attribution.installCampaign = "summer|lapsed";
    ASSERT_EQ(RunGame(options), 0);
    const std::vector<std::string> cloud = EventsLines("CloudAnalytics");
    EXPECT_EQ(std::ranges::count(cloud, "SetUserProperty(segment=\"lapsed\") (cached)"), 1)
        << ::testing::PrintToString(cloud);
    const auto fetches = OfKind(CachedClientEvents(options.dataDir), "log");
    const auto fetch = std::ranges::find_if(fetches, [](const Engine::Json& event) {
        return event["event_data"].value("log_type", "") == "remote_fetch";
    });
    ASSERT_NE(fetch, fetches.end());
    EXPECT_EQ((*fetch)["event_data"]["message"].value("firebase_segment_info", ""), "lapsed");

    NextProcess();
    options.dataDir = DataDir() / "referred";
    options.attribution = {};
    options.attribution.deepLinkReferrer = "friend42";
    ASSERT_EQ(RunGame(options), 0);
    const auto sessions = OfKind(CachedClientEvents(options.dataDir), "session");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["event_data"].value("is_notification_login", false), true);
    EXPECT_EQ(sessions[0]["event_data"].value("notification_id", ""), "friend42");
}

// After the first won level the player answers the permission popup as --notification-answer says:
// allowed, the device's dialog grants it and the push token follows, masked; declined, no dialog shows
// and no token comes. Either way the quit's focus loss hands the reminders to the device, badges from 1.
TEST_F(GameRunnerTest, TheNotificationsLogFollowsThePermissionAskAndTheRemindersHandedOverAtQuit) {
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allow" : "deny");
        NextProcess();
        log.Clear();
        RunnerOptions options;
        options.dataDir = DataDir() / (allow ? "allowed" : "denied");
        options.now = RunnerOptions::ParseNow("2025-03-03T10:00:00");
        // The second level gives the token its answer's frame.
        options.bot.playLevels = 2;
        options.bot.allowNotifications = allow;
        options.notificationsLog = true;
        ASSERT_EQ(RunGame(options), 0);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("Notification: "))
                lines.push_back(
                    std::regex_replace(entry.message, std::regex(R"(^Notification: frame \d+ )"), ""));
        const auto position = [&](const std::string& start) {
            const auto found =
                std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); });
            return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
        };
        EXPECT_TRUE(log.Contains(allow ? "Bot: taps NotificationPermissionRequestPopup/AllowButton"
                                       : "Bot: taps NotificationPermissionRequestPopup/DenyButton"));
        if (allow) {
            EXPECT_GE(position("dialog Allowed"), 0) << ::testing::PrintToString(lines);
            EXPECT_LT(position("dialog Allowed"), position("permission Authorized"));
            EXPECT_LT(position("permission Authorized"), position("token ****"));
            const std::string token = Engine::PushMessagingService::Instance().Token();
            EXPECT_EQ(std::ranges::count(lines, "token " + Kelmwick::DaduzidozURE::Core::MaskToken(token)),
                      1);
            EXPECT_FALSE(log.Contains(token));
        } else {
            EXPECT_EQ(position("dialog"), -1);
            EXPECT_EQ(position("token"), -1);
        }
        // The quit: everything cancelled, then today's reminder and the next 13 days', the latest first.
        const int cancelled =
            static_cast<int>(lines.rend() - std::ranges::find(std::ranges::reverse_view(lines),
                                                              "Canceled all notifications.")) -
            1;
        ASSERT_GE(cancelled, 0);
        ASSERT_EQ(lines.size() - static_cast<size_t>(cancelled), 15u) << ::testing::PrintToString(lines);
        EXPECT_TRUE(lines.back().starts_with("scheduled id=")) << lines.back();
        EXPECT_NE(
            lines.back().find(
                " at=2025-03-03 19:00:00 data=\"ReminderNotification\" priority=10 badge=1 delayed=no "),
            std::string::npos)
            << lines.back();
        EXPECT_NE(lines[static_cast<size_t>(cancelled) + 1].find(" at=2025-03-16 19:00:00 "),
                  std::string::npos);
    }
}

// Without limits a run ends one second after the game leaves its loading state or shows a blocking
// popup; the limits end it at the first one reached.
TEST_F(GameRunnerTest, TheEndRuleStopsAtTheFirstLimitElseOneSecondAfterLoadingOrABlockingPopup) {
    struct Case {
        const char* name;
        std::optional<int> frames;
        std::optional<double> seconds;
        const char* remoteValues;
        bool offline;
        double stopAfterLoading;  // seconds after LoadingFinished; below 0: the fixed end below
        double stop;
    };
    for (const Case& c : {Case{"frames", 30, std::nullopt, nullptr, false, -1, 0.5},
                          Case{"seconds", std::nullopt, 0.75, nullptr, false, -1, 0.75},
                          Case{"the first of both", 90, 0.75, nullptr, false, -1, 0.75},
                          Case{"no limit", std::nullopt, std::nullopt, nullptr, false, 1.0, 0},
                          Case{"blocking popup", std::nullopt, std::nullopt, R"({"ForceUpdateBuildVersion":"99.0"})", false,
                               1.0, 0},
                          Case{"offline first start", std::nullopt, std::nullopt, nullptr, true, 1.0, 0}}) {
        SCOPED_TRACE(c.name);
        NextProcess();
        log.Clear();
        const auto folder = DataDir() / c.name;
        std::filesystem::create_directories(folder);
        RunnerOptions options;
        options.frames = c.frames;
        options.seconds = c.seconds;
        options.analytics.offline = c.offline;
        if (c.remoteValues != nullptr) {
            options.remoteValues = folder / "remote.json";
            ASSERT_TRUE(Engine::FileSystem::WriteAllText(options.remoteValues, c.remoteValues));
        }
        options.dataDir = folder;
        const int code = RunGame(options);
        if (c.stopAfterLoading < 0) {
            EXPECT_NEAR(StoppedAfterSeconds(), c.stop, 1e-3);
            continue;
        }
        EXPECT_EQ(code, 0);
        ASSERT_TRUE(loadingFinishedAt);
        EXPECT_NEAR(StoppedAfterSeconds() - *loadingFinishedAt, c.stopAfterLoading, 0.02);
        if (c.offline) {
            EXPECT_GE(*loadingFinishedAt, 10.0);
        }
        if (c.remoteValues != nullptr) {
            EXPECT_NE(LastLine().find("state Loading"), std::string::npos) << LastLine();
        }
    }
}

// A run cut before loading finished says so, instead of values that are not yet the player's (gold 0,
// hints 0 before the first start's grant) and read like a wiped save.
TEST_F(GameRunnerTest, ARunCutBeforeLoadingFinishedSaysThatNothingWasLoaded) {
    EXPECT_EQ(RunGame(120), 1);
    EXPECT_EQ(LastLine(), "Game ended: state Loading, before loading finished: nothing was loaded");
}

// A broken --remote-values file costs one error line, naming the file and what is wrong; the game starts
// on the values it had.
TEST_F(GameRunnerTest, AMalformedRemoteValuesFileGivesOneLineNamingTheFileAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lives": 4,)", "is not valid JSON (parse error at line 1, column 13: "},
        {"[1, 2]", "is not a JSON object: its top level is of type array"},
    };
    for (const auto& [text, what] : cases) {
        SCOPED_TRACE(text);
        NextProcess();
        log.Clear();
        RunnerOptions options;
        options.remoteValues = DataDir() / "remote.json";
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(options.remoteValues, text));
        EXPECT_EQ(RunGame(options), 0);
        const std::string line =
            "Remote config fetch failed, the values in use stay: The remote configuration file " +
            std::filesystem::absolute(options.remoteValues).string() + " " + what;
        std::vector<std::string> errors;
        for (const auto& entry : log.Entries())
            if (entry.channel == Engine::LogChannel::Error) errors.push_back(entry.message);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors.front().find(line), std::string::npos) << errors.front() << "\n  lacks: " << line;
    }
}

// An application older than the remote minimum version stays behind the update popup: the run ends a
// second after it is current, with exit code 0.
TEST_F(GameRunnerTest, AnOutdatedApplicationStaysOnTheUpdatePopupAndTheRunEndsASecondLater) {
    const auto remote = DataDir() / "remote.json";
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(remote, R"({"ForceUpdateBuildVersion": "99.0"})"));
    RunnerOptions options;
    options.remoteValues = remote;
    options.uiDump = UiDumpMode::Active;
    ASSERT_EQ(RunGame(options), 0);
    ASSERT_TRUE(loadingFinishedAt);
    EXPECT_NEAR(StoppedAfterSeconds() - *loadingFinishedAt, GameRunner::kSettleSeconds, 0.02);
    const auto entries = log.Entries();
    const auto dump = std::find_if(entries.begin(), entries.end(),
                                   [](const auto& entry) { return entry.message.starts_with("Interface"); });
    ASSERT_NE(dump, entries.end());
    EXPECT_NE(dump->message.find("current: UpdateRequiredPopup\n"), std::string::npos) << dump->message;
    EXPECT_NE(dump->message.find("Window(UpdateRequiredPopup, visible)"), std::string::npos) << dump->message;
    EXPECT_NE(LastLine().find("state Loading"), std::string::npos) << LastLine();
}

// The update check compares the version of the game's settings: a requirement of exactly that version
// lets the game start, and the version is printed at start.
TEST_F(GameRunnerTest, TheUpdateCheckComparesTheVersionOfTheGamesSettings) {
    const auto settings = Engine::Resources::LoadJson(Engine::Application::kSettingsAsset);
    ASSERT_TRUE(settings);
    const std::string version = settings->at("version").get<std::string>();
    ASSERT_NE(version, "1.0.0") << "the engine's default would hide the fault";
    const auto remote = DataDir() / "remote.json";
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(remote, R"({"ForceUpdateBuildVersion": ")" + version + "\"}"));
    RunnerOptions options;
    options.remoteValues = remote;
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal, "Application version: " + version));
    EXPECT_EQ(LastLine().find("state Loading"), std::string::npos) << LastLine();
}

// --now sets the device's local time; the clock then moves with the frames, so a run started just
// before midnight crosses it once, and its first open is that day.
TEST_F(GameRunnerTest, ARunStartedJustBeforeMidnightSeesMidnightOnce) {
    int midnights = 0;
    double midnightAt = 0.0;
    Engine::Subscription midnight = Vantor::Utils::Signals::Get<::Common::Midnight>().Subscribe([&] {
        ++midnights;
        midnightAt = Engine::Time::UnscaledTimeAsDouble();
    });
    RunnerOptions options;
    options.now = RunnerOptions::ParseNow("2027-01-01T23:59:45");
    options.seconds = 40.0;
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_EQ(midnights, 1);
    // The day clock announces a second after midnight, on whole seconds.
    EXPECT_GT(midnightAt, 15.0);
    EXPECT_LT(midnightAt, 17.5);
    EXPECT_NE(LastLine().find("first open 2027-01-01 23:59:4"), std::string::npos) << LastLine();
}

// With --fail-on-error the run's error lines (here a drive action that cannot act) fail a run that
// exits 0 without it; the last line gives the counts.
TEST_F(GameRunnerTest, FailOnErrorCountsTheRunsErrorLinesAndExceptionsAndFailsTheExitCode) {
    for (const bool failOnError : {false, true}) {
        SCOPED_TRACE(failOnError);
        NextProcess();
        log.Clear();
        RunnerOptions options;
        options.dataDir = DataDir() / (failOnError ? "checked" : "unchecked");
        options.failOnError = failOnError;
        // Home leaves the level, so the find has nothing to act on: an error line, and the drive goes on.
        options.drive = DriveAction::ParseList("home,find:1");
        const int code = RunGame(options);
        const size_t errors = log.Count(Engine::LogChannel::Error);
        const size_t exceptions = log.Count(Engine::LogChannel::Exception);
        ASSERT_GT(errors, 0u);
        if (!failOnError) {
            EXPECT_EQ(code, 0);
            EXPECT_FALSE(log.Contains("Log check:"));
            continue;
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(LastLine(), fmt::format("Log check: {} error lines, {} exceptions", errors, exceptions));
    }
}

TEST_F(GameRunnerTest, ASecondGameOnTheSameDataFolderStopsAtOnceWithTheReason) {
    auto held = Engine::DataFolderLock::Acquire(DataDir());
    ASSERT_TRUE(held) << held.Error();
    EXPECT_EQ(RunGame(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "another game process is using " + DataDir().string()));
    EXPECT_EQ(Engine::Time::FrameCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SaveDatabases"));
}

TEST_F(GameRunnerTest, AGameWithoutItsSettingsExitsWithTheReason) {
    Engine::TemporaryFolder emptyAssets("no-assets");
    Engine::Paths::SetAssetsPath(emptyAssets.Path());
    const int code = RunGame(std::nullopt);
    Engine::Paths::SetAssetsPath({});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The SDK does not start: the settings asset could not be loaded"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The game did not finish loading"));
    EXPECT_NEAR(StoppedAfterSeconds(), GameRunner::kMaxUnattendedSeconds, 0.02);
}

// Runs the game in a child process under a file-size limit; the child sends back its error lines.
TEST_F(GameRunnerTest, AFileSizeLimitFailsTheWritesWithErrorLinesInsteadOfKillingTheGame) {
    int lines[2];
    ASSERT_EQ(pipe(lines), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(lines[0]);
        const rlimit limit{0, 0};  // no file may grow
        setrlimit(RLIMIT_FSIZE, &limit);
        const int code = RunGame();
        std::string errors;
        for (const auto& entry : log.Entries())
            if (entry.channel == Engine::LogChannel::Error) errors += entry.message + "\n";
        if (write(lines[1], errors.data(), errors.size()) != static_cast<ssize_t>(errors.size())) _exit(3);
        _exit(code);
    }
    close(lines[1]);
    std::string errors;
    char buffer[4096];
    for (ssize_t n; (n = read(lines[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, static_cast<size_t>(n));
    close(lines[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    // The game still loads and plays; the saves it could not write make the exit code 1.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(errors.find("File too large"), std::string::npos) << errors;
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

class GameRunnerDriveTest : public GameRunnerTest {
protected:
    // The permission popup a win brings would come between a drive's actions.
    GameRunnerDriveTest() { notificationsGranted = true; }

    int Drive(const std::string& actions) {
        RunnerOptions options;
        options.drive = DriveAction::ParseList(actions);
        options.logLevel = Kelmwick::DaduzidozURE::Core::LogLevel::Info;
        return RunGame(options);
    }

    std::string DriveSummary() const {
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("Drive done: ")) return entry.message;
        ADD_FAILURE() << "no drive summary";
        return {};
    }

    static std::string Field(const std::string& summary, const std::string& pattern) {
        std::smatch match;
        if (!std::regex_search(summary, match, std::regex(pattern))) {
            ADD_FAILURE() << pattern << " not in: " << summary;
            return {};
        }
        return match[1];
    }

    bool Logged(const std::string& text) const { return log.Contains(text); }
    // How many level events the runs on the data folder left for the analytics client hold the text,
    // as "level id, session id, type/detail".
    long LevelEventsCached(const std::string& text) const {
        using namespace Kelmwick::Pondmetrics::Testing;
        return std::ranges::count_if(
            OfKind(CachedClientEvents(DataDir()), "level"), [&](const Engine::Json& event) {
                const Engine::Json& data = event["event_data"];
                const std::string line =
                    data.value("level_id", "") + " " + data.value("level_session_id", "") + " " +
                    data.value("progress_type", "") + "/" + data.value("progress_detail", "");
                return line.find(text) != std::string::npos;
            });
    }
    long LinesWith(const std::string& text) const {
        return std::ranges::count_if(
            log.Entries(), [&](const auto& entry) { return entry.message.find(text) != std::string::npos; });
    }

    // The interface dumps of the run in order: the drive's, then the one at its end.
    std::vector<std::string> Dumps() const {
        std::vector<std::string> dumps;
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("Interface")) dumps.push_back(entry.message);
        return dumps;
    }
};

// The three runs of a player who wins the first level, leaves the second in the middle, comes back
// to lose it, and starts the game once more.
TEST_F(GameRunnerDriveTest, AWonLevelThenAResumedOneThatPreFailsIsWrappedUpAtTheNextStart) {
    ASSERT_EQ(Drive("find-all,wait:1,home,start,touch,find:3,wait:100,home"), 0);
    std::string summary = DriveSummary();
    EXPECT_EQ(Field(summary, R"(; level (\S+) \()"), "B5-2");
    EXPECT_EQ(Field(summary, R"(found (\d+) of)"), "3");
    // The countdown runs from the touch: the three finds by touch, then the 100 s wait.
    const double timeLeft = std::stod(Field(summary, R"(time left ([0-9.]+) s)"));
    EXPECT_GT(timeLeft, 370.0);
    EXPECT_LT(timeLeft, 380.0);
    EXPECT_EQ(Field(summary, R"(gold (\d+),)"), "210");
    EXPECT_EQ(Field(summary, R"(, level (\d+)$)"), "2");
    EXPECT_EQ(LevelEventsCached("finish/success"), 1);
    EXPECT_NE(LastLine().find("state Menu"), std::string::npos) << LastLine();
    const std::string session = Field(summary, R"(\(session ([0-9a-f-]{36})\))");
    const std::string hints = Field(LastLine(), R"(hints (\d+),)");

    NextProcess();
    log.Clear();
    // The first wrong tap on level 2 shows the mistake tutorial, which the drive reads and taps away.
    // Each wrong tap lands on the map, never on the hint button or the tutorial's panel: five cost the
    // five mistakes.
    ASSERT_EQ(Drive("start,touch,mistake:5,wait:1"), 0);
    summary = DriveSummary();
    EXPECT_EQ(LevelEventsCached("fail/wrong_click"), 5);
    EXPECT_EQ(Field(LastLine(), R"(hints (\d+),)"), hints);
    EXPECT_EQ(Field(summary, R"(\(session ([0-9a-f-]{36})\))"), session);
    EXPECT_EQ(LevelEventsCached("B5-2 " + session + " start/continue"), 1);
    EXPECT_EQ(Field(summary, R"(found (\d+) of)"), "3");
    // Resumed with the time it had, less the wrong taps 1.1 s apart and the tutorial's reading.
    const double resumedTimeLeft = std::stod(Field(summary, R"(time left ([0-9.]+) s)"));
    EXPECT_LT(resumedTimeLeft, timeLeft - 5.0);
    EXPECT_GT(resumedTimeLeft, timeLeft - 10.0);
    EXPECT_EQ(Field(summary, R"(level status (\w+),)"), "PreFailed");
    EXPECT_EQ(Field(summary, R"(gameplay state (\w+),)"), "PreFail");
    EXPECT_EQ(Field(summary, R"(mistakes left (\d+),)"), "0");
    EXPECT_EQ(LevelEventsCached("fail/fail_life"), 1);

    NextProcess();
    log.Clear();
    RunnerOptions options;
    options.frames = 600;
    options.logLevel = Kelmwick::DaduzidozURE::Core::LogLevel::Info;
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_TRUE(Logged("Level wrap-up: the level left pre-failed is finished as failed"));
    EXPECT_EQ(LevelEventsCached("B5-2 " + session + " finish/fail"), 1);
    EXPECT_NE(LastLine().find("state Menu"), std::string::npos) << LastLine();

    NextProcess();
    log.Clear();
    ASSERT_EQ(Drive("wait:0"), 0);
    EXPECT_EQ(Field(DriveSummary(), R"(finish status (\w+),)"), "FinishFailed");
}

// Without the remote switch the success popup hides its next-level button: next is refused with an error
// line, and the popup stays.
TEST_F(GameRunnerDriveTest, NextIsRefusedWhileTheSuccessPopupHidesItsButton) {
    RunnerOptions options;
    options.drive = DriveAction::ParseList("find-all,wait:1,next,wait:1,dump");
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "Drive 'next': the next-level button is off (IsNextLevelButtonActive false)"));
    const std::vector<std::string> dumps = Dumps();
    ASSERT_FALSE(dumps.empty());
    EXPECT_NE(dumps.front().find("current: LevelSuccessPopup\n"), std::string::npos) << dumps.front();
}

// A swipe to the left from the middle of the home page moves the paged menu one page on.
TEST_F(GameRunnerDriveTest, ASwipeMovesThePagedMenuToTheNextPage) {
    RunnerOptions options;
    options.drive = DriveAction::ParseList(
        "find-all,wait:1,click:LevelSuccessPopup/ClaimButton,wait:9,dump,swipe:-700,wait:1,dump");
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    const std::vector<std::string> dumps = Dumps();
    ASSERT_GE(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("MainMenuScrollLayer(page 2 HomePanel)"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("MainMenuScrollLayer(page 3 ThirdDummyPanel)"), std::string::npos) << dumps[1];
}

// At the fail popup home and retry show only once the level is given up: the drive presses let-me-fail
// through the progress-lost warning (three objects found), then takes the way out. fail loses the level
// at once: the redirect popup, or out of lives the out-of-lives popup, whose close takes the level home.
TEST_F(GameRunnerDriveTest, HomeAndRetryAtTheFailPopupGoThroughLetMeFailAndFailEndsInTheRedirectPopup) {
    const auto lives = DataDir() / "lives.json";
    ASSERT_TRUE(
        Engine::FileSystem::WriteAllText(lives, R"({"IsPlayerHealthActive": true, "MaxPlayerHealth": 1})"));
    struct Case {
        const char* name;
        const char* drive;
        bool outOfLives;
        long letMeFails;
        const char* current;  // the window the dump shows ("-": none, the paged menu)
        const char* state;    // the application's at the end
    };
    const Case cases[] = {
        {"home", "start,find:3,mistake:5,wait:1,home,wait:1,dump", false, 2, "-", "Menu"},
        // In play, home goes through the level's settings popup.
        {"home in play", "start,find:3,home,wait:1,dump", false, 0, "-", "Menu"},
        {"retry", "start,find:3,mistake:5,wait:1,retry,wait:2,dump", false, 2, "GameplayWindow", "Gameplay"},
        {"fail", "start,find:3,fail,wait:1,dump,home", false, 0, "FinishFailRedirectPopup", "Menu"},
        {"fail out of lives", "start,find:3,fail,wait:1,dump,home", true, 0, "FinishFailOutOfLivesPopup",
         "Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextProcess();
        log.Clear();
        RunnerOptions options;
        options.dataDir = DataDir() / c.name;
        std::filesystem::create_directories(options.dataDir);
        options.drive = DriveAction::ParseList(std::string("find-all,wait:1,home,wait:5,") + c.drive);
        options.uiDump = UiDumpMode::Active;
        if (c.outOfLives) options.remoteValues = lives;
        ASSERT_EQ(RunGame(options), 0);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
        EXPECT_EQ(LinesWith("Drive: taps FinishFailPopup/CoinPlayOnPanel/LetMeFailButton"), c.letMeFails);
        const std::vector<std::string> dumps = Dumps();
        ASSERT_FALSE(dumps.empty());
        EXPECT_NE(dumps.front().find(std::string("current: ") + c.current + "\n"), std::string::npos)
            << dumps.front();
        EXPECT_EQ(Field(LastLine(), R"(^Game ended: state (\w+),)"), c.state);
    }
}

TEST_F(GameRunnerDriveTest, ActionsWithoutALevelOnScreenLeaveAnErrorLineAndTheDriveGoesOn) {
    // Lost during the opening zoom and left (the tutorial hides the level's settings): the tutorial of
    // the next start still runs from its first step.
    ASSERT_EQ(Drive("fail,wait:1,home,find:1,mistake:2,start,find:1,find-all,find:1"), 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Drive 'find:1': no level is on screen"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Drive 'mistake:2': no level is on screen"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Drive 'find:1': no object is left to find"));
    EXPECT_EQ(LevelEventsCached("finish/success"), 1);
    EXPECT_NE(DriveSummary().find("level 2"), std::string::npos) << DriveSummary();
}

// open:SCREEN opens a window by its id over whatever is on screen; an id the frame has no window for is
// refused with an error line, and the drive goes on.
TEST_F(GameRunnerDriveTest, OpenShowsAWindowByItsIdAndRefusesAnIdWithoutOne) {
    ASSERT_EQ(Drive("open:NoSuchPopup,open:CurrencyPanel,open:WheelPopup,wait:1,dump"), 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Drive 'open:NoSuchPopup': no screen has the id NoSuchPopup"));
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Drive 'open:CurrencyPanel': CurrencyPanel is a panel, not a window"));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 2u);
    const std::vector<std::string> dumps = Dumps();
    ASSERT_FALSE(dumps.empty());
    EXPECT_NE(dumps[0].find("current: WheelPopup\n"), std::string::npos) << dumps[0];
}

TEST_F(GameRunnerDriveTest, TheAudioLogListsTheSoundsOfTheRunAtItsEnd) {
    RunnerOptions options;
    options.drive = DriveAction::ParseList("find-all,wait:1,home");
    options.audioLog = true;
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_TRUE(Logged("Sounds started: "));
    EXPECT_TRUE(Logged("MusicController#0 InGameMusic volume 1"));
    EXPECT_TRUE(Logged("MusicController#0 MenuMusic volume 1"));
}

// The level-end popup over the darkening; home, where the level's coins fly into the gold counter first
// (the reward run holds the menu for a few seconds), then the forced popup comes over the home screen and
// its menu process blocks input until its close button is pressed.
TEST_F(GameRunnerDriveTest, AForcedPopupComesOverTheHomeScreenAfterAWinAndBlocksTheMenuUntilClosed) {
    RunnerOptions options;
    options.drive = DriveAction::ParseList(
        "find-all,wait:1,dump,click:LevelSuccessPopup/HomeButton,wait:5,dump,click:DailyRewardPopup/CloseButton,wait:1");
    options.forcePopup = UI::ScreenId::DailyRewardPopup;
    options.uiDump = UiDumpMode::Active;
    ASSERT_EQ(RunGame(options), 0);
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "Drive '"));
    const std::vector<std::string> dumps = Dumps();
    ASSERT_EQ(dumps.size(), 3u);

    const std::string& won = dumps[0];
    EXPECT_NE(won.find("current: LevelSuccessPopup\n"), std::string::npos) << won;
    EXPECT_NE(won.find("LevelSuccessPopup(gold "), std::string::npos) << won;
    const size_t darkening = won.find("DarkenBackground");
    ASSERT_NE(darkening, std::string::npos) << won;
    EXPECT_LT(darkening, won.find("LevelSuccessPopup [")) << "drawn below the popup";

    const std::string& home = dumps[1];
    for (const char* shown : {"current: DailyRewardPopup\n", "history: DailyRewardPopup\n",
                              "Panel(HomePanel, visible, page 2, selected", "Panel(CurrencyPanel, visible)",
                              "Panel(CollectionProgressPanel, visible)", "blockers: DailyRewardPopup\n"})
        EXPECT_NE(home.find(shown), std::string::npos) << shown << "\n" << home;

    const std::string& closed = dumps[2];
    for (const char* shown : {"current: -\n", "blockers: -\n", "state: Finished\n"})
        EXPECT_NE(closed.find(shown), std::string::npos) << shown << "\n" << closed;
    EXPECT_EQ(closed.find("DailyRewardPopup ["), std::string::npos) << "closed: no longer active";
}

// The ad manager's start with the consent it gave the network, the network's loads with theirs, and the
// level-end popup's interstitial, which the level gate refuses on the first levels.
TEST_F(GameRunnerDriveTest, TheAdLogShowsTheStartTheLoadsAndTheAnswerOfEachRequestInOrder) {
    RunnerOptions options;
    options.drive = DriveAction::ParseList("find-all,wait:1,home");
    options.adLog = true;
    ASSERT_EQ(RunGame(options), 0);
    const std::vector<std::string> lines = AdLines();
    const std::vector<std::string> expected{
        "ad manager started on the mediation platform, network consent on",
        "network load Interstitial unit interstitial_android_1 consent on",
        "network load Rewarded unit rewarded_android_1 consent on",
        "InterstitialLoadedSuccess (interstitial_ad_ready) placement default network ",
        "request interstitial origin finish_win_to_home screen level_success_popup: refused by the gates",
    };
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find_if(at, lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
        ASSERT_NE(at, lines.end()) << line << " (in order) in:\n" << ::testing::PrintToString(lines);
    }
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_search(line, std::regex(R"(^Ad: frame \d+ \S)"))) << line;
}

// The options win over the settings asset's simulation (fill 0.9); the run's seed reaches the network:
// the same seed draws the same fills and networks, another seed others. With the no-ads pack owned by
// the store account at its start, its restore lands before the first loads: only rewarded ads load.
TEST_F(GameRunnerTest, TheAdOptionsSteerTheNetworkOverTheSettingsAndTheSeedReachesItsDraws) {
    struct Case {
        const char* name;
        uint32_t seed;
        std::optional<double> fillRate;
        std::optional<AdOutcome> outcome;
        bool filled;
        bool sameAsFirst;
        bool ownsNoAds = false;
    };
    std::vector<std::string> first;
    for (const Case& c : {Case{"asset", 7, std::nullopt, std::nullopt, true, true},
                          Case{"fill 0", 7, 0.0, std::nullopt, false, false},
                          Case{"no fill", 7, std::nullopt, AdOutcome::no_fill, false, false},
                          Case{"asset again", 7, std::nullopt, std::nullopt, true, true},
                          Case{"another seed", 8, std::nullopt, std::nullopt, true, false},
                          Case{"no-ads pack", 7, std::nullopt, std::nullopt, true, false, true}}) {
        SCOPED_TRACE(c.name);
        NextProcess();
        log.Clear();
        RunnerOptions options;
        options.dataDir = DataDir() / c.name;
        options.seconds = 3.0;
        options.bot.seed = c.seed;
        options.adFillRate = c.fillRate;
        options.adOutcome = c.outcome;
        options.ownsNoAds = c.ownsNoAds;
        options.adLog = true;
        ASSERT_EQ(RunGame(options), 0);
        const std::vector<std::string> lines = AdLines();
        const auto count = [&](const char* text) {
            return std::count_if(lines.begin(), lines.end(),
                                 [&](const auto& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_GT(count("network load Rewarded"), 0);
        EXPECT_EQ(count("network load Interstitial") > 0, !c.ownsNoAds);
        EXPECT_EQ(count("network load Banner") > 0, !c.ownsNoAds);
        EXPECT_EQ(count("LoadedSuccess") > 0, c.filled) << ::testing::PrintToString(lines);
        if (!c.filled) {
            EXPECT_GT(count("LoadedFail"), 0);
            continue;
        }
        if (first.empty())
            first = lines;
        else
            EXPECT_EQ(lines == first, c.sameAsFirst) << ::testing::PrintToString(lines);
    }
}

// A kill in a child process ends it without the quit save; the next start finds the level as it was.
TEST_F(GameRunnerDriveTest, AKillAfterFindsKeepsThemForTheNextStart) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Drive("find:3,kill");
        _exit(7);  // a kill never returns
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The third find came after the tutorial's hint and info-panel steps had completed it, so the next
    // session opens in the menu, and its play button resumes the level.
    NextProcess();
    log.Clear();
    ASSERT_EQ(Drive("start"), 0);
    const std::string summary = DriveSummary();
    EXPECT_EQ(Field(summary, R"(; level (\S+) \()"), "B4-2");
    EXPECT_EQ(Field(summary, R"(found (\d+) of)"), "3");
}

}  // namespace
}  // namespace Game
