#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics/core/Pondmetrics.h"
#include "analytics/events/data/UserData.h"
#include "engine/routines/WorkerTasks.h"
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
    void SetUp() override {
        SdkTest::SetUp();
        Engine::WorkerTasks::SetInline(false);
    }
    void TearDown() override {
        Engine::WorkerTasks::SetInline(true);
        SdkTest::TearDown();
    }

    void BootAgainst(IngestionServer& server) {
        Settings()->PondmetricsConfigUrl = server.ConfigUrl();
        Settings()->PondmetricsDevConfigUrl = server.ConfigUrl();
        for (size_t i = 0; i < 3; ++i) Settings()->PondmetricsRegionEndpoints[IngestionServer::RegionName(i)] = server.Url();
        Boot();
        Step(3);
        Pondmetrics::SetUserData(std::make_shared<Data::HyperCasualUserData>(3),
                                 std::make_shared<Data::HyperCasualLiteUserData>(3));
    }
    // Frames with real time passing, so the upload loop on its thread gets its turns.
    void RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The player's answer to the consent form, as the consent manager keeps it.
    static void Answer(Consent::GDPRConsentStatus status) {
        Consent::DataCollectionManagerSave::ConsentStatus.Set(static_cast<int32_t>(status));
    }
    static size_t CachedFiles() { return Pondmetrics::Instance()->Cacher().CachedFiles().size(); }
    static void Click(int n) { ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "button_" + std::to_string(n))); }
};

TEST_F(PondmetricsUploadTest, CachedEventsReachTheStreamAndTheCacheEmpties) {
    Tools::Ingestion::IngestionOptions options;
    options.batchTimeoutMs = 100;
    IngestionServer server(options);
    server.Start();
    BootAgainst(server);
    for (int i = 0; i < 25; ++i) Click(i);
    RunUntil([&] { return server.Summary().recordsAccepted >= 25 && CachedFiles() == 0; });
    EXPECT_EQ(server.Summary().recordsAccepted, 25);
    EXPECT_EQ(server.Summary().eventIds.size(), 25u);
    EXPECT_EQ(CachedFiles(), 0u);
    EXPECT_TRUE(log.Contains("All Records Successfully Sent : 10"));
}

TEST_F(PondmetricsUploadTest, NothingLeavesBeforeConsentAndAWithdrawalStopsTheNextPut) {
    Tools::Ingestion::IngestionOptions options;
    options.batchTimeoutMs = 100;
    IngestionServer server(options);
    server.Start();
    Settings()->ConsentRequirement = Consent::ConsentRequirement::GDPR;
    Consent::DataCollectionManagerSave::GDPRComplianceResult.Set(static_cast<int32_t>(Consent::GDPRComplianceResult::Applies));
    BootAgainst(server);
    auto* consent = DaduzidozURE::Core::DaduzidozURE::DataCollectionManager();
    ASSERT_NE(consent, nullptr);
    Answer(Consent::GDPRConsentStatus::None);
    for (int i = 0; i < 5; ++i) Click(i);
    RunUntil([] { return Pondmetrics::Initialized(); });
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(server.Summary().puts, 0);  // undecided: cached only

    Answer(Consent::GDPRConsentStatus::Accepted);
    RunUntil([&] { return server.Summary().recordsAccepted >= 5; });
    EXPECT_EQ(server.Summary().recordsAccepted, 5);

    Answer(Consent::GDPRConsentStatus::Rejected);
    Step(2);
    for (int i = 0; i < 3; ++i) Click(100 + i);
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(server.Summary().recordsAccepted, 5);
    EXPECT_GE(CachedFiles(), 1u);
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Core
