/*
 * End-to-end tests that run the analytics client on real worker threads against a local ingestion
 * server. A click goes in through the static entry point, is cached on disk, is uploaded by the
 * client's loop, and is read back from the file in which the server records what it accepted. The
 * tests compare that record with the number of files left in the cache, and the consent tests also
 * look at the server's put count. Settings have to be in place before Boot, and frames must keep
 * stepping while a test waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics/core/Pondmetrics.h"
#include "analytics/events/data/UserData.h"
#include "engine/io/FileSystem.h"
#include "engine/routines/WorkerTasks.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "tools/ingestion/IngestionServer.h"

namespace Kelmwick::Pondmetrics::Core {
namespace {

using Tools::Ingestion::IngestionServer;
namespace Consent = DaduzidozURE::Core::DataCollection;

// The client on real worker threads against the local ingestion server.
class PondmetricsUploadTest : public DaduzidozURE::Core::Testing::SdkTest {
protected:
    // The inline switch is static and outlives a test, so TearDown turns it back on for whatever
    // runs next.
    void SetUp() override {
        SdkTest::SetUp();
        Engine::WorkerTasks::SetInline(false);
    }
    void TearDown() override {
        Engine::WorkerTasks::SetInline(true);
        SdkTest::TearDown();
    }

    void PointAt(IngestionServer& server) {
        Settings()->PondmetricsConfigUrl = server.ConfigUrl();
        Settings()->PondmetricsDevConfigUrl = server.ConfigUrl();
        // Every region leads to the same server, so the outcome does not depend on which region
        // the client uses.
        for (size_t i = 0; i < 3; ++i) Settings()->PondmetricsRegionEndpoints[IngestionServer::RegionName(i)] = server.Url();
    }
    static void GiveUserData() {
        Pondmetrics::SetUserData(std::make_shared<Data::HyperCasualUserData>(3),
                                 std::make_shared<Data::HyperCasualLiteUserData>(3));
    }
    void BootAgainst(IngestionServer& server) {
        PointAt(server);
        Boot();
        Step(3);
        GiveUserData();
    }
    // Frames with real time passing, so the upload loop on its thread gets its turns.
    void RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        // Running out of time is not reported, so callers check the result themselves afterwards.
        // A predicate that stays false turns this into a plain wait of the given length.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    static size_t CachedFiles() { return Pondmetrics::Instance()->Cacher().CachedFiles().size(); }
    // The clicks the server accepted (the SDK sends events of its own as well).
    int DeliveredClicks() const {
        // Before the record file can be read the count is simply 0, which lets RunUntil poll from
        // the start.
        const std::string text = Engine::FileSystem::ReadAllText(RecordFile()).ValueOr("");
        int count = 0;
        // The colon and opening quote tie the match to a JSON value that starts with button_.
        // Repeats count too, so a click delivered twice gives 2. Searching from at + 1 is what
        // moves past the current match.
        for (size_t at = text.find(":\"button_"); at != std::string::npos; at = text.find(":\"button_", at + 1)) ++count;
        return count;
    }
    std::filesystem::path RecordFile() const { return DataDir() / "accepted.jsonl"; }
    Tools::Ingestion::IngestionOptions Options() const {
        Tools::Ingestion::IngestionOptions options;
        options.batchTimeoutMs = 100;
        options.recordFile = RecordFile().string();
        return options;
    }
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    static void Click(int n) { ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "button_" + std::to_string(n))); }
};

TEST_F(PondmetricsUploadTest, CachedEventsReachTheStreamAndTheCacheEmpties) {
    IngestionServer server(Options());
    server.Start();
    BootAgainst(server);
    for (int i = 0; i < 25; ++i) Click(i);
    // Waits for both conditions, since acceptance by the server and an empty cache need not come
    // in the same frame. The >= lets a surplus end the wait, and the equality below then fails on
    // it.
    RunUntil([&] { return DeliveredClicks() >= 25 && CachedFiles() == 0; });
    EXPECT_EQ(DeliveredClicks(), 25);
    EXPECT_EQ(CachedFiles(), 0u);
    EXPECT_TRUE(log.Contains("All Records Successfully Sent : 11"));
}

// Spells out the steps of BootAgainst because the click has to fall between Boot and the user
// data.
TEST_F(PondmetricsUploadTest, AnEventSentInTheFirstFrameOfAFreshInstallReachesTheServer) {
    IngestionServer server(Options());
    server.Start();
    PointAt(server);
    Boot();
    Click(0);  // before the global fields and the user data exist
    Step(3);
    GiveUserData();
    RunUntil([&] { return DeliveredClicks() >= 1 && CachedFiles() == 0; });
    EXPECT_EQ(DeliveredClicks(), 1);
    EXPECT_EQ(CachedFiles(), 0u);
}

TEST_F(PondmetricsUploadTest, NothingLeavesWhileThePlayerHasNotAnsweredTheConsentPanel) {
    Engine::Testing::LoopbackHttpServer location;
    location.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"gdpr_applies":true,"country_code":"DE"})", "application/json");
    });
    location.Start();
    IngestionServer server(Options());
    server.Start();
    // The consent settings go in before BootAgainst, which boots the client.
    Settings()->ConsentRequirement = Consent::ConsentRequirement::GDPR;
    Settings()->PrivacyPolicyPanelTemplate = "PrivacyPolicyPanel";
    Settings()->SDKConfigs.GDPRLocationUrl = location.Url("/");
    BootAgainst(server);
    for (int i = 0; i < 5; ++i) Click(i);
    // Waits for initialization first, so that a put count of 0 is not just a client that has yet
    // to start.
    RunUntil([] { return Pondmetrics::Initialized(); });
    RunUntil([] { return false; }, 0.5);
    EXPECT_FALSE(DaduzidozURE::Core::DaduzidozURE::DataCollectionManager()->IsConsentCheckFinished());
    EXPECT_EQ(server.Summary().puts, 0);
    // Counts files rather than events, so it does not assume one file per click.
    EXPECT_GE(CachedFiles(), 1u);
}

TEST_F(PondmetricsUploadTest, AWithdrawalStopsTheNextPutAndTheEventsWait) {
    IngestionServer server(Options());
    server.Start();
    BootAgainst(server);
    Click(1);
    RunUntil([&] { return DeliveredClicks() == 1; });
    // Stops here unless uploading has worked once; otherwise the unchanged put count below would
    // prove nothing.
    ASSERT_EQ(DeliveredClicks(), 1);

    // The player takes the consent back: the GDPR applies and the answer is undecided again.
    Settings()->ConsentRequirement = Consent::ConsentRequirement::GDPR;
    Consent::DataCollectionManagerSave::GDPRComplianceResult.Set(static_cast<int32_t>(Consent::GDPRComplianceResult::Applies));
    Consent::DataCollectionManagerSave::ConsentStatus.Set(static_cast<int32_t>(Consent::GDPRConsentStatus::None));
    Step(2);
    // A baseline is needed because the first click has already caused puts.
    const int64_t putsBefore = server.Summary().puts;
    // These names also match the button_ prefix, so delivering all three would raise the count
    // from 1 to 4.
    for (int i = 0; i < 3; ++i) Click(100 + i);
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(server.Summary().puts, putsBefore);
    EXPECT_EQ(DeliveredClicks(), 1);
    EXPECT_GE(CachedFiles(), 1u);
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Core
