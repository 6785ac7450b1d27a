#include "analytics/core/Pondmetrics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics/events/data/InteractionRecords.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "analytics/testing/CachedClientEvents.h"
#include "engine/events/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/WorkerTasks.h"
#include "engine/time/Clock.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/utilities/DeviceUtils.h"
#include "sdk/core/utilities/UserUtils.h"
#include "tools/ingestion/IngestionServer.h"

namespace Kelmwick::Pondmetrics::Core {
namespace {

using ::Kelmwick::Pondmetrics::Testing::CachedClientEvents;
using ::Kelmwick::Pondmetrics::Testing::OfKind;
using Tools::Ingestion::IngestionServer;

class GameUserData final : public Data::UserData {
public:
    GameUserData() : UserData("test_game", 1, Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {}
};
class GameLiteUserData final : public Data::UserDataLite {
public:
    GameLiteUserData()
        : UserDataLite("test_game_lite", 1, Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {}
};

class PondmetricsTest : public DaduzidozURE::Core::Testing::SdkTest {
protected:
    // The SDK builds the client through its module platform.
    void BootClient() {
        Boot();
        Step(3);
        ASSERT_NE(Pondmetrics::Instance(), nullptr);
    }
    static void GiveUserData() {
        Pondmetrics::SetUserData(std::make_shared<GameUserData>(), std::make_shared<GameLiteUserData>());
    }
    void PointAt(const IngestionServer& server, std::map<std::string, std::string> endpoints = {}) {
        Settings()->PondmetricsConfigUrl = server.ConfigUrl();
        Settings()->PondmetricsDevConfigUrl = server.ConfigUrl();
        if (endpoints.empty())
            for (size_t i = 0; i < 3; ++i) endpoints[IngestionServer::RegionName(i)] = server.Url();
        Settings()->PondmetricsRegionEndpoints = endpoints;
    }
    // Frames with real time passing, so that work on worker threads (the configuration fetch, the
    // pings) is done within the frames however fast they run.
    void StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(PondmetricsTest,
       EventsSentBeforeTheGlobalFieldsAndTheUserDataWaitAndAreCachedInOrderWithTheirOwnMoment) {
    Boot();  // no frame yet: the global fields are built in the first one
    const int64_t firstAt = Data::GlobalData::UnixSecondsNow();
    EXPECT_TRUE(Pondmetrics::SendClickEvent("home", "first"));
    EXPECT_FALSE(Pondmetrics::SendClickEvent("home", ""));  // a broken field rule is refused when sent
    EXPECT_TRUE(log.Contains("Cannot marshal type string - path: button_name"));
    Step(3);
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(5));
    const int64_t secondAt = Data::GlobalData::UnixSecondsNow();
    int cachedCalls = 0;
    EXPECT_TRUE(Pondmetrics::SendEvent(Data::ClickData("home", "second"), [&cachedCalls] { ++cachedCalls; }));
    EXPECT_EQ(CachedClientEvents().size(), 0u) << "the global fields are set, the user data not";
    EXPECT_EQ(cachedCalls, 0);

    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(60));
    GiveUserData();
    EXPECT_TRUE(Pondmetrics::Instance()->Pending().Empty());
    EXPECT_EQ(cachedCalls, 1);
    const auto clicks = OfKind(CachedClientEvents(), "click");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0]["event_data"]["button_name"], "first");
    EXPECT_EQ(clicks[1]["event_data"]["button_name"], "second");
    EXPECT_EQ(clicks[0]["event_ts"], std::to_string(firstAt));
    EXPECT_EQ(clicks[1]["event_ts"], std::to_string(secondAt));
    EXPECT_GE(clicks[1]["session_time"].get<int64_t>() - clicks[0]["session_time"].get<int64_t>(), 5);
    EXPECT_LT(clicks[1]["session_time"].get<int64_t>(), 60) << "the session time of the moment it was sent";
    EXPECT_NE(clicks[0]["event_uuid"], clicks[1]["event_uuid"]);
    for (const auto& click : clicks) {
        EXPECT_EQ(click["session_id"], 1);
        EXPECT_EQ(click["user_id"], DaduzidozURE::Core::Utilities::UserUtils::UserId());
        EXPECT_EQ(click["user_data_app_name"], "test_game_lite");
    }

    EXPECT_TRUE(Pondmetrics::SendClickEvent("home", "third"));  // built at once from now on
    EXPECT_EQ(OfKind(CachedClientEvents(), "click").size(), 3u);
}

// The announcement names exactly the envelopes in the cache: a postponed event when it is built, a
// refused one never.
TEST_F(PondmetricsTest, EveryEnvelopeWrittenToTheCacheIsAnnouncedOnceWhenWritten) {
    std::vector<std::pair<std::string, std::string>> announced;
    const Engine::Subscription heard =
        Pondmetrics::OnEventCached.Subscribe([&](const Engine::Json& envelope) {
            announced.emplace_back(envelope.value("event_name", ""), envelope.value("event_uuid", ""));
        });
    BootClient();
    ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "first"));
    EXPECT_FALSE(Pondmetrics::SendClickEvent("home", ""));
    EXPECT_TRUE(announced.empty()) << "waiting for the user data";
    GiveUserData();
    Pondmetrics::SendTutorialEvent(1, "tap", "intro");
    std::vector<std::pair<std::string, std::string>> expected;
    for (const char* name : {"sign_up", "click", "tutorial"})
        for (const auto& event : OfKind(CachedClientEvents(), name))
            expected.emplace_back(name, event["event_uuid"].get<std::string>());
    ASSERT_EQ(expected.size(), 3u) << "the SDK's own sign-up, the click, the tutorial step";
    EXPECT_EQ(announced, expected);
}

TEST_F(PondmetricsTest, EventsStillWaitingAtTheQuitAreReportedLost) {
    BootClient();
    ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "play"));
    const size_t waiting = Pondmetrics::Instance()->Pending().Size();
    Engine::FrameLoop::BroadcastQuit();
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Warning, "Events lost at quit: " + std::to_string(waiting) + " "));
}

TEST_F(PondmetricsTest, ASecondComponentRemovesItselfAndTheFirstKeepsWorking) {
    BootClient();
    auto* first = Pondmetrics::Instance();
    Engine::GameObject::Create("Pondmetrics")->AddComponent<Pondmetrics>();
    Step();
    EXPECT_TRUE(
        log.Contains("Can only have one Pondmetrics SDK component at a time! Destroying second instance!"));
    EXPECT_EQ(Pondmetrics::Instance(), first);
    GiveUserData();
    EXPECT_TRUE(Pondmetrics::SendClickEvent("home", "play"));
}

TEST_F(PondmetricsTest, TheLaunchCountGrowsByOnePerRunAndSessionsFollow) {
    for (int run = 1; run <= 3; ++run) {
        BootClient();
        EXPECT_EQ(Pondmetrics::Instance()->Sessions().SessionIdRenewalIntervalInSeconds, 60);
        EXPECT_EQ(const_cast<Utilities::SessionHelper&>(Pondmetrics::Instance()->Sessions()).SessionCount(),
                  run);
        Restart();
    }
}

TEST_F(PondmetricsTest, ABTestEntriesAreKeyedByArrivalAndUpdatedInPlace) {
    BootClient();
    GiveUserData();
    const Data::ABTestData first{false, 7, "color", "red"};
    const Data::ABTestData second{true, 9, "size", "big"};
    // Same id and name as the first entry, with a new variant. It has to change ab_test_1 to blue
    // and keep its place, not add an ab_test_3.
    const Data::ABTestData update{false, 7, "color", "blue"};
    Pondmetrics::AddOrUpdateABTestData(&first);
    Pondmetrics::AddOrUpdateABTestData(&second);
    Pondmetrics::AddOrUpdateABTestData(&update);
    // A null entry is ignored; the object expected below closes after ab_test_2.
    Pondmetrics::AddOrUpdateABTestData(nullptr);
    log.Clear();
    // The envelope is checked through its debug log text, so both the SDK setting and the client's
    // own log level go down to debug. Clearing the log first keeps earlier output out of the
    // search.
    Settings()->LogLevel = DaduzidozURE::Core::LogLevel::Debug;
    PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Debug, true);
    ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "play"));
    EXPECT_TRUE(log.Contains(
        R"("ab_test_obj":{"ab_test_1":{"is_for_new_user":false,"test_id":7,"test_name":"color","test_variant":"blue"},)"
        R"("ab_test_2":{"is_for_new_user":true,"test_id":9,"test_name":"size","test_variant":"big"}})"));
}

TEST_F(PondmetricsTest, InitializationFetchesOnceAndReportsTheOutcomeToEveryCaller) {
    IngestionServer server({});
    server.Start();
    PointAt(server);
    Engine::WorkerTasks::SetInline(false);
    BootClient();
    std::vector<bool> answers;
    Pondmetrics::Initialize([&](bool ok) { answers.push_back(ok); });
    // Stops as soon as the status leaves None, so that the next call arrives while the fetch is
    // still under way.
    StepUntil([] { return Pondmetrics::Status() != InitializationStatus::None; });
    Pondmetrics::Initialize([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(log.Contains("Initialization in progress"));
    StepUntil([] { return Pondmetrics::Initialized(); });
    ASSERT_TRUE(Pondmetrics::Initialized());
    Pondmetrics::Initialize([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});  // the start-up's own call answers the adapter
    EXPECT_EQ(DaduzidozURE::Core::Utilities::DeviceUtils::IPAddress(), "127.0.0.1");
    // The switch is static and would otherwise carry over into later tests.
    Engine::WorkerTasks::SetInline(true);
}

TEST_F(PondmetricsTest, AnUnknownRegionFailsTheInitializationInsteadOfLeavingItInProgress) {
    IngestionServer server({});
    server.Start();
    // The region looked for starts with "local-", as the expected message shows, and the only
    // endpoint offered is for "elsewhere", so the lookup finds nothing.
    PointAt(server, {{"elsewhere", server.Url()}});
    BootClient();
    std::vector<bool> answers;
    StepUntil([] { return Pondmetrics::Status() == InitializationStatus::Failed; });
    EXPECT_EQ(Pondmetrics::Status(), InitializationStatus::Failed);
    // A call made after the failure is answered before it returns: no frame is stepped between it
    // and the check.
    Pondmetrics::Initialize([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("SDK initialization failed"));
    EXPECT_TRUE(log.Contains("Client initialization failed: No endpoint for the region 'local-"));
}

TEST_F(PondmetricsTest, AConfigurationArrivingAfterTheQuitStartsNoUploadLoop) {
    Tools::Ingestion::IngestionOptions options;
    // The ping delay keeps the initialization busy for a while, so that the quit below comes
    // first.
    options.pingDelaysMs = {50};
    IngestionServer server(options);
    server.Start();
    PointAt(server, {{IngestionServer::RegionName(0), server.Url()}});
    Engine::WorkerTasks::SetInline(false);
    BootClient();
    Engine::FrameLoop::BroadcastQuit();
    // The initialization may still succeed after the quit; what must not follow is an upload.
    StepUntil([] { return Pondmetrics::Status() == InitializationStatus::Successful; }, 2000);
    EXPECT_EQ(Pondmetrics::Status(), InitializationStatus::Successful);
    GiveUserData();
    ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "play"));
    // Gives an upload loop frames in which it could send the accepted click; zero puts at the
    // server show that none ran.
    Step(30);
    EXPECT_EQ(server.Summary().puts, 0);
    Engine::WorkerTasks::SetInline(true);
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Core
