/*
 * Runs the SDK facade inside a simulated frame loop and checks it mostly through the log lines its
 * managers and dummy platforms write. A typical test changes settings, clock or reachability,
 * calls Boot to create the component and its managers, then advances frames with Step or unscaled
 * time with StepRealSeconds. Log lines are looked up by frame, position or count, and a negative
 * frame or position means the line was not written. Anything read while booting has to be set
 * before Boot, whereas start delays can still be changed until the first Step. The last two groups
 * of tests do without the facade and check the first-session record and the delay mapping
 * directly.
 */
#include "sdk/core/DaduzidozURE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/DaduzidozURESave.h"
#include "sdk/core/ManagerStartDelay.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/analytics/AnalyticsPlatformBase.h"
#include "sdk/core/backend/BackendServiceManager.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/helpdesk/HelpDeskManager.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/native/NativeController.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/TimeManager.h"
#include "sdk/modules/ModuleList.h"

namespace Kelmwick::DaduzidozURE::Core {
namespace {

using Engine::NetworkReachability;

// Marks the frame in which the consent result arrives. The tests search for this exact text, so it
// has to match what the data collection manager logs.
constexpr std::string_view kConsentFinished = "DataCollectionManager consent check procedure completed";

// Adds to the shared SDK fixture a bounded wait for consent and a setup step that removes the
// analytics bundles.
class DaduzidozURETest : public Testing::SdkTest {
protected:
    // Steps until the consent check has finished; its frame.
    int StepUntilConsentFinished() {
        // The loop gives up after 60 frames, so a consent check that never finishes fails the test
        // instead of hanging it. In that case the result is negative, which is why callers assert
        // that it is greater than 0.
        for (int i = 0; i < 60 && FrameOf(kConsentFinished) < 0; ++i) Step();
        return FrameOf(kConsentFinished);
    }

    // The facade's analytics relays as the dummy analytics platform logs them: no analytics platform
    // module installed.
    void WithoutAnalyticsPlatforms() {
        // Has to run before Boot, because it edits the shared settings object that the managers
        // are then created from. The modules are registered first so that the registry has classes
        // to find.
        Modules::RegisterModules();
        auto settings = Settings();
        // Each analytics bundle is erased from every module entry, whatever the entry's type,
        // since one bundle can be listed under several. The entries themselves stay, only with
        // fewer bundles.
        for (const auto* entry : ModuleRegistry::FindModuleClasses<Analytics::AnalyticsPlatformBase>(
                 ModuleType::Analytic, *settings))
            for (auto& module : settings->packageImportSettings.modules)
                std::erase(module.packageBundle, entry->packageBundle);
    }
};

// Checks the whole start schedule: which frame each manager starts in, that it starts once, and
// the order within the log. The groups hold 1 + 8 + 4 + 1 + 4 managers, which makes the 18
// expected at both ends of the test; the remaining row is the consent result itself.
TEST_F(DaduzidozURETest, ManagersStartInTableOrderAtTheirMoments) {
    Boot();
    ASSERT_NE(DaduzidozURE::Instance(), nullptr);
    ASSERT_EQ(DaduzidozURE::Instance()->AllManagers().size(), 18u);
    const int consentFrame = StepUntilConsentFinished();
    ASSERT_GT(consentFrame, 0);
    // The ad manager starts one frame after consent, so the log is read only after some further
    // frames. The extra frames also give an unwanted second start time to show up in the counts.
    Step(5);

    struct Expected {
        const char* line;
        int frame;
    };
    // Each group in table order: the internet-moment managers first (the watch sees the connection
    // in its first pass, before the SDK-start managers are started), delay 0 in the first frame,
    // -1 one frame later, -3 three frames later; the consent-moment managers with the consent result.
    const std::vector<std::vector<Expected>> groups = {
        {{"Initializing Social Group Manager.", 1}},
        {{"Initializing Crash Monitoring Manager.", 1},
         {"Initializing Remote Config Manager.", 1},
         {"Initializing Offline Ad Manager.", 1},
         {"Initializing Audio Ad Manager.", 1},
         {"Initializing Backend Service Manager.", 1},
         {"Initializing Help Desk Manager.", 1},
         {"Initializing Social Service Manager.", 1},
         {"Initializing Web Indexing Manager.", 1}},
        {{"Initializing IAP Manager.", 2},
         {"DataCollectionManager, starting consent check", 2},
         {"Initializing Native Ad Manager.", 2},
         {"Initializing Pondmetrics Manager.", 2}},
        {{"Initializing App Tracking Manager.", 4}},
        {{kConsentFinished.data(), consentFrame},
         {"Initializing Analytics Manager.", consentFrame},
         {"Initializing Notification Manager.", consentFrame},
         {"Initializing Authentication Manager.", consentFrame},
         {"Initializing Ad Manager.", consentFrame + 1}},
    };
    // Starts below the first valid index, so a line at index 0 still passes. It is carried over
    // from group to group, which makes the table one strictly increasing sequence: the consent
    // result, for example, must be logged after the app tracking start in frame 4.
    int previous = -1;
    for (const auto& group : groups) {
        for (const auto& expected : group) {
            SCOPED_TRACE(expected.line);
            EXPECT_EQ(FrameOf(expected.line), expected.frame);
            EXPECT_EQ(CountOf(expected.line), 1);
            EXPECT_GT(IndexOf(expected.line), previous);
            previous = IndexOf(expected.line);
        }
    }
    EXPECT_EQ(CountOf("Started Marketing SDK initialization."), 18);
}

// With the time scale at 0 a wait on scaled time would never end, so a start here proves that the
// delay counts real seconds.
TEST_F(DaduzidozURETest, PositiveDelayWaitsRealSecondsWhileTimeIsStopped) {
    Boot();
    // Set between Boot and the first Step, because the delay is read when the managers are started
    // in the first frame.
    DaduzidozURE::HelpDesk()->InitializeDelay = 0.5f;
    Engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_EQ(CountOf("Initializing Help Desk Manager."), 0);
    // The checks sit on both sides of the 0.5 second delay: after 0.45 seconds nothing has
    // started, and a further 0.1 brings the total to 0.55, past the limit.
    StepRealSeconds(0.45f);
    EXPECT_EQ(CountOf("Initializing Help Desk Manager."), 0);
    StepRealSeconds(0.1f);
    EXPECT_EQ(CountOf("Initializing Help Desk Manager."), 1);
}

TEST_F(DaduzidozURETest, ConsentFinishingTwiceStartsConsentManagersOnceAndInformsAllTwice) {
    WithoutAnalyticsPlatforms();
    Boot();
    ASSERT_GT(StepUntilConsentFinished(), 0);
    // Two frames let the ad manager, due one frame after consent, start before the counts are
    // taken.
    Step(2);
    // Four platforms log the status they are handed: the analytics dummy, the analytics client's dummy
    // (its bundle is gone too), the offline ads' and the backend's.
    EXPECT_EQ(CountOf("Dummy DataSharableChanged triggered"), 4);
    // Raises the event directly instead of running a second check, so the facade's handler sees a
    // repeated result while its consent managers are already started.
    DaduzidozURE::DataCollectionManager()->OnConsentCheckFinished.Invoke();
    Step(3);
    EXPECT_EQ(CountOf(kConsentFinished), 2);
    // Again those four; the notification manager, started after the first result, runs on the local
    // and push modules, which take the status without a line.
    EXPECT_EQ(CountOf("Dummy DataSharableChanged triggered"), 8);
    for (const char* line : {"Initializing Analytics Manager.", "Initializing Notification Manager.",
                             "Initializing Authentication Manager.", "Initializing Ad Manager."})
        EXPECT_EQ(CountOf(line), 1) << line;
    // The status must reach every manager's field, including managers that log nothing when they
    // receive it.
    const auto status = DaduzidozURE::DataCollectionManager()->UnifiedConsentStatus();
    for (const auto* manager : DaduzidozURE::Instance()->AllManagers())
        EXPECT_EQ(manager->ConsentStatus, status);
}

TEST_F(DaduzidozURETest, NetworkWatchRunsOnUnscaledTimeAndInternetManagersStartOnce) {
    Boot();
    Step();
    EXPECT_TRUE(DaduzidozURE::IsConnectedToInternet());
    // The watch begins from NotReachable, so a device that is online from the start still produces
    // a change in the first frame. That change is what starts the internet managers.
    EXPECT_EQ(FrameOf("Changed network reachability from NotReachable to ReachableViaLocalAreaNetwork"), 1);

    // The debug console stops scaled time; the watch still sees the connection drop and return.
    Engine::Time::SetTimeScale(0.0f);
    Engine::Network::SetReachability(NetworkReachability::NotReachable);
    // The watch looks once per second, so 1.1 seconds is enough to include at least one check.
    StepRealSeconds(1.1f);
    EXPECT_FALSE(DaduzidozURE::IsConnectedToInternet());
    EXPECT_GE(FrameOf("Changed network reachability from ReachableViaLocalAreaNetwork to NotReachable"), 0);
    Engine::Network::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    StepRealSeconds(1.1f);
    EXPECT_TRUE(DaduzidozURE::IsConnectedToInternet());
    // The connection has now been gained twice, in frame 1 and again over the carrier network, yet
    // each internet manager may start only once.
    EXPECT_EQ(CountOf("Initializing IAP Manager."), 1);
    EXPECT_EQ(CountOf("Initializing Social Group Manager."), 1);
}

TEST_F(DaduzidozURETest, OfflineDeviceStartsInternetManagersOnlyOnceOnline) {
    Engine::Network::SetReachability(NetworkReachability::NotReachable);
    Boot();
    // Three seconds span several checks of the watch, none of which may start an internet manager.
    StepRealSeconds(3.0f);
    EXPECT_FALSE(DaduzidozURE::IsConnectedToInternet());
    EXPECT_EQ(CountOf("Initializing IAP Manager."), 0);
    EXPECT_EQ(CountOf("Initializing Social Group Manager."), 0);
    // Remote config belongs to the SDK-start group and so does not wait for a connection.
    EXPECT_EQ(CountOf("Initializing Remote Config Manager."), 1);

    Engine::Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepRealSeconds(1.1f);
    EXPECT_EQ(CountOf("Initializing Social Group Manager."), 1);
    // The social group manager has no delay and starts as soon as the connection is seen, while
    // the IAP manager waits one more frame. This step covers that frame.
    Step();
    EXPECT_EQ(CountOf("Initializing IAP Manager."), 1);
}

TEST_F(DaduzidozURETest, PauseReasonHoldsFiveUnscaledSecondsFromTheLatestReason) {
    Boot();
    Step();
    EXPECT_FALSE(DaduzidozURE::HasPauseReason());
    DaduzidozURE::BackendServiceManager()->SendPauseReason();
    // Checked before any Step: the reason counts from the call that announces it, not from the
    // next frame.
    EXPECT_TRUE(DaduzidozURE::HasPauseReason());
    Step();
    EXPECT_EQ(CountOf("Pause reason provided by BackendServiceManager"), 1);

    Engine::Time::SetTimeScale(0.0f);
    StepRealSeconds(3.0f);
    DaduzidozURE::Native()->ShowRateUsPopup();  // a second reason restarts the window
    // This is 7.5 seconds after the first reason but 4.5 after the second. A window still counted
    // from the first would have closed at 5 seconds, so a true result shows the restart. The next
    // 0.6 seconds bring the second window to 5.1 and close it.
    StepRealSeconds(4.5f);
    EXPECT_TRUE(DaduzidozURE::HasPauseReason());
    StepRealSeconds(0.6f);
    EXPECT_FALSE(DaduzidozURE::HasPauseReason());
    // One finish for two reasons: the second reason replaces the running wait rather than adding
    // another that would end on its own.
    EXPECT_EQ(CountOf("Pause wait routine finished."), 1);
}

TEST_F(DaduzidozURETest, FocusAndPauseReachThePreEventsFirstThenEveryManager) {
    Boot();
    Step();
    std::vector<bool> preFocus;
    // The handler writes to the same log as the managers, which gives the pre-event a position
    // that can be compared with theirs.
    DaduzidozURE::OnApplicationPreFocus.Add([&](bool focused) {
        preFocus.push_back(focused);
        Engine::Log::Info("pre-focus");
    });
    std::vector<bool> prePause;
    DaduzidozURE::OnApplicationPrePause.Add([&](bool paused) { prePause.push_back(paused); });
    Engine::FrameLoop::BroadcastFocus(false);
    Engine::FrameLoop::BroadcastPause(true);
    Step();
    EXPECT_EQ(preFocus, std::vector<bool>{false});
    EXPECT_EQ(prePause, std::vector<bool>{true});
    // The stand-by backend logs the focus it is handed.
    EXPECT_LT(IndexOf("pre-focus"), IndexOf("Dummy OnApplicationFocus triggered with False params."));
    // Needed beside the comparison above: a missing pre-focus line has a negative index and would
    // count as coming first.
    EXPECT_GE(IndexOf("pre-focus"), 0);
}

TEST_F(DaduzidozURETest, DeferredActionsRunAfterLoadingCompletesInRequestOrder) {
    Boot();
    Step();
    std::vector<int> ran;
    auto* manager = DaduzidozURE::HelpDesk();
    manager->RequestAddActionToQueue([&] { ran.push_back(1); });
    manager->RequestAddActionToQueue([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // No Step follows, so the queued actions have to run inside this call. Once loading is
    // complete, a new request runs at once, as the third one shows.
    DaduzidozURE::RemoteConfig()->SetLoadingCompleted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    manager->RequestAddActionToQueue([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DaduzidozURETest, LoadingCompletedRecordsANewExperimentAndActivatesTheClock) {
    WithoutAnalyticsPlatforms();
    Boot();
    ASSERT_GT(StepUntilConsentFinished(), 0);  // analytics starts with the consent result
    // The ID has to be in place before loading completes, because completion is the moment at
    // which it is compared and recorded.
    RemoteConfig::DaduzidozURERemoteConfigs::ExperimentID = "exp-7";
    DaduzidozURE::RemoteConfig()->SetLoadingCompleted();
    Step();
    EXPECT_EQ(DaduzidozURE::LastExperimentID(), "exp-7");
    EXPECT_GE(IndexOf("Dummy LogGenericEvent triggered with Experiment_exp-7 params."), 0);
    EXPECT_GE(IndexOf("Dummy SetUserProperty triggered with ExperimentID, exp-7 params."), 0);
    EXPECT_TRUE(Utilities::TimeManager::IsActivated());
}

TEST_F(DaduzidozURETest, AttributionDataTriggersTheOneRemoteFetch) {
    // With the analytics dummy and without the attribution module, whose dummy platform reports its
    // organic data on its start, three frames in.
    WithoutAnalyticsPlatforms();
    std::erase_if(Settings()->packageImportSettings.modules,
                  [](const SelectableObject& module) { return module.type == ModuleType::AppTracking; });
    Boot();
    // Four frames reach the app tracking manager's start, which its delay of -3 puts in frame 4.
    Step(4);
    EXPECT_GE(IndexOf("Dummy SetUserProperty triggered with campaign_name,  params."), 0);
    for (int i = 0; i < 30 && !DaduzidozURE::RemoteConfig()->IsRemoteFetched(); ++i) Step();
    ASSERT_TRUE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());
    Step();
    EXPECT_EQ(
        CountOf("Dummy SendEvent triggered with {\"event_name\":\"log\",\"event_schema_version\":1,"
                "\"log_type\":\"remote_fetch\",\"message\":{\"in_loading\":true,\"fetch_time\":0}} params."),
        1);
    // Together with the count above, this shows that the fetch was reported once on each analytics
    // route.
    EXPECT_EQ(CountOf("Dummy LogGenericEventWithValue triggered with RemoteConfig_Fetched"), 1);
}

TEST_F(DaduzidozURETest, FirstSessionIsRecordedOnceAndKeptAcrossRuns) {
    // Set before Boot, which records the first session. 2024-03-05 07:09 becomes the digits 24 03
    // 05 07 09, that is 2403050709. This is above 2147483647, so the value needs a 64-bit integer.
    Engine::Clock::SetFakeUtcNow(Engine::DateTime(2024, 3, 5, 7, 9, 0, Engine::DateTimeKind::Utc));
    Boot();
    EXPECT_TRUE(DaduzidozURE::IsFirstSession());
    EXPECT_TRUE(DaduzidozURE::FirstSessionFlagData());
    EXPECT_EQ(DaduzidozURE::FirstSessionTime(), 2403050709);
    EXPECT_EQ(DaduzidozURE::InstalledBuildNumber(), Settings()->AppVersion());
    DaduzidozURE::SetInstalledBuildNumber(99);  // written once: a later session keeps it
    Engine::Preferences::Save();

    Restart();
    Boot();
    EXPECT_FALSE(DaduzidozURE::IsFirstSession());
    EXPECT_EQ(DaduzidozURE::FirstSessionTime(), 2403050709);
    EXPECT_EQ(DaduzidozURE::FirstSessionDateTime(),
              Engine::DateTime(2024, 3, 5, 7, 9, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(DaduzidozURE::InstalledBuildNumber(), 99);
}

TEST_F(DaduzidozURETest, FinishedCloudRestoreEndsTheFirstSession) {
    Boot();
    ASSERT_TRUE(DaduzidozURE::IsFirstSession());
    // Raises the save manager's static event by hand, so no cloud save is involved. The flag has
    // to change within the call, without a frame passing.
    SaveSystem::SaveManager::OnRestoreFinished.Invoke();
    EXPECT_FALSE(DaduzidozURE::IsFirstSession());
}

TEST_F(DaduzidozURETest, SecondComponentDestroysItself) {
    Boot();
    auto* first = DaduzidozURE::Instance();
    auto* object = Engine::GameObject::Create("Second");
    object->AddComponent<DaduzidozURE>();
    Step();
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error,
                     "Can only have one Marketing SDK component at a time! Destroying second instance!"));
    EXPECT_EQ(DaduzidozURE::Instance(), first);
    // The rejected component must not create or start a second set of managers.
    EXPECT_EQ(CountOf("Initializing Remote Config Manager."), 1);
}

TEST_F(DaduzidozURETest, MissingSettingsLeaveTheSdkInert) {
    Engine::TemporaryFolder emptyAssets("no-assets");
    // The path changes before the reset, so that whatever is loaded afterwards looks in the empty
    // folder. The component is then added by hand instead of through Boot.
    Engine::Paths::SetAssetsPath(emptyAssets.Path());
    Engine::Resettables::ResetAll();
    Engine::GameObject::Create("SDK")->AddComponent<DaduzidozURE>();
    Step(3);
    // The assets path is global to the process, so it is put back for the tests that follow.
    Engine::Paths::SetAssetsPath({});
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "Could not find Marketing Settings file in Resources folder."));
    EXPECT_EQ(DaduzidozURE::Instance(), nullptr);
    EXPECT_EQ(DaduzidozURE::RemoteConfig(), nullptr);
    EXPECT_EQ(DaduzidozURE::AdminPanel(), nullptr);
}

TEST_F(DaduzidozURETest, InstalledModulesFollowThePackageSelection) {
    // Works without Boot, since the table is built from the settings and the package on first use.
    const auto& modules = DaduzidozURE::InstalledModules();
    ASSERT_TRUE(modules.contains(ModuleType::RemoteConfig));
    ASSERT_EQ(modules.at(ModuleType::RemoteConfig).size(), 1u);
    EXPECT_EQ(modules.at(ModuleType::RemoteConfig)[0].packageBundle,
              "com.kelmwick.daduzidozure.remoteconfig");
    EXPECT_FALSE(modules.contains(ModuleType::Core));  // listed in the package, not selected

    ProductionPackage package;
    package.moduleInfos = {{false, "A", "a.pkg", "", "", ModuleType::Ad, {}},
                           {false, "B", "b.pkg", "", "", ModuleType::Analytic, {}}};
    Core::Settings settings;
    settings.packageImportSettings.modules = {{true, ModuleType::Ad, {"a.pkg", "b.pkg"}},
                                              {false, ModuleType::Analytic, {"b.pkg"}},
                                              {true, ModuleType::Analytic, {"b.pkg"}}};
    // The kind comes from the settings entry, not from the package: B is declared as Analytic but
    // also appears under Ad, because the Ad entry lists b.pkg. The Analytic kind names b.pkg
    // twice, once with false and once with true, and yields a single B.
    const auto table = BuildInstalledModules(package, settings);
    ASSERT_EQ(table.at(ModuleType::Ad).size(), 2u);
    ASSERT_EQ(table.at(ModuleType::Analytic).size(), 1u);
    EXPECT_EQ(table.at(ModuleType::Analytic)[0].name, "B");
}

TEST(DaduzidozURESaveTest, InitialValuesComeFromTheOlderPreferences) {
    Engine::Testing::ResetEngine();
    Engine::TemporaryFolder data("sdk-save");
    Engine::Paths::SetPersistentDataPath(data.Path());
    Engine::Clock::SetFake(Engine::DateTime(2025, 1, 2, 3, 4, 0, Engine::DateTimeKind::Utc));
    using Engine::Preferences;
    // A null pointer leaves the key unset, which differs from "0", a stored false. In the second
    // case the user's 0 overrides the global 1, and in the third the server's 1 overrides the
    // user's 0.
    struct Case {
        const char* global;
        const char* perUser;
        const char* perServer;
        bool flag;
    };
    // The most specific key that exists decides.
    for (const Case& c : {Case{"1", nullptr, nullptr, true}, Case{"1", "0", nullptr, false},
                          Case{nullptr, "0", "1", true}, Case{nullptr, nullptr, nullptr, false}}) {
        // Keys left from the previous case would otherwise take part in the choice.
        Preferences::DeleteAll();
        if (c.global) Preferences::SetInt("DaduzidozURE_AnalyticsFirstSessionFlag", std::stoi(c.global));
        if (c.perUser) Preferences::SetInt("DaduzidozURE_AnalyticsFirstSessionFlag_u1", std::stoi(c.perUser));
        if (c.perServer)
            Preferences::SetInt("DaduzidozURE_AnalyticsFirstSessionFlag_u1_prod", std::stoi(c.perServer));
        DaduzidozURESave::ApplyLegacyPreferences("u1", "prod");
        // The last case expects false right after one that gave true, so applying the preferences
        // has to overwrite the flag even when no key exists.
        EXPECT_EQ(DaduzidozURESave::FirstSessionFlagData.Get(), c.flag);
    }
    const Engine::DateTime stored(2020, 6, 7, 8, 9, 0, Engine::DateTimeKind::Utc);
    // The older preference keeps the date as its tick count in decimal text, not as ISO 8601.
    Preferences::SetString("DaduzidozURE_FirstSessionDateTime", std::to_string(stored.Ticks()));
    Preferences::SetString("DaduzidozURE_FirstSessionTime", "2006070809");
    Preferences::SetString("DaduzidozURE_LastExperimentID", "exp-1");
    DaduzidozURESave::ApplyLegacyPreferences("u1", "prod");
    EXPECT_EQ(DaduzidozURESave::FirstSessionDateTime.Get(), stored);
    EXPECT_EQ(DaduzidozURESave::FirstSessionTime.Get(), 2006070809);
    EXPECT_EQ(DaduzidozURESave::LastExperimentID.Get(), "exp-1");

    // Unreadable values fall back: ticks to now, the digits to 0.
    Preferences::SetString("DaduzidozURE_FirstSessionDateTime", "soon");
    Preferences::SetString("DaduzidozURE_FirstSessionTime", "x");
    DaduzidozURESave::ApplyLegacyPreferences("u1", "prod");
    // The comparison holds because the clock is faked, so both readings give the same instant.
    EXPECT_EQ(DaduzidozURESave::FirstSessionDateTime.Get(), Engine::Clock::UtcNow());
    EXPECT_EQ(DaduzidozURESave::FirstSessionTime.Get(), 0);

    // The format omits a zero fraction together with its point and writes UTC as Z.
    EXPECT_EQ(IsoDateTimeConverter::ToJson(stored), Engine::Json("2020-06-07T08:09:00Z"));
    EXPECT_EQ(IsoDateTimeConverter::FromJson(IsoDateTimeConverter::ToJson(stored)), stored);
    EXPECT_THROW(IsoDateTimeConverter::FromJson(Engine::Json(12)), std::invalid_argument);
    Engine::Testing::ResetEngine();
    Engine::Paths::SetPersistentDataPath({});
}

TEST(ManagerStartDelayTest, DelaysMapToSecondsOrFramesRoundedHalfToEven) {
    using Kind = ManagerStartDelay::Kind;
    struct Case {
        float delay;
        Kind kind;
        int frames;
    };
    // Zero starts at once, a positive delay is in seconds, and a negative one is a number of
    // frames. The halves show the rounding: -2.5 gives 2 and -3.5 gives 4, where rounding away
    // from zero would give 3 and 4. -0.4 rounds to no frames and so counts as no delay, as does
    // NaN.
    for (const Case& c :
         {Case{0.0f, Kind::None, 0}, Case{-1.0f, Kind::Frames, 1}, Case{-3.0f, Kind::Frames, 3},
          Case{-2.5f, Kind::Frames, 2}, Case{-3.5f, Kind::Frames, 4}, Case{-0.4f, Kind::None, 0},
          Case{0.5f, Kind::RealSeconds, 0}, Case{std::nanf(""), Kind::None, 0}}) {
        SCOPED_TRACE(c.delay);
        const auto delay = ManagerStartDelay::From(c.delay);
        EXPECT_EQ(delay.kind, c.kind);
        EXPECT_EQ(delay.frames, c.frames);
    }
    EXPECT_FLOAT_EQ(ManagerStartDelay::From(0.5f).seconds, 0.5f);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core
