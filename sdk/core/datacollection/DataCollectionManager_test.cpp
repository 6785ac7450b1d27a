/*
 * Runs DataCollectionManager through whole consent checks on a fake engine, with the location
 * lookup answered by a loopback HTTP server. Each test adjusts the shared settings, the server's
 * answer or the simulated services, then calls CreateAndStart and steps frames until the awaited
 * state or event arrives. The fixture subscribes to the manager's events and records them, so
 * tests can assert how often something was reported as well as the final state. Restart plays a
 * second start of the game on the same device: engine and manager are rebuilt, while the settings
 * and the server live on. Settings must be changed before the manager is created.
 */
#include "sdk/core/datacollection/DataCollectionManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/services/ConsentFormService.h"
#include "engine/services/TrackingPermissionService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/time/Clock.h"
#include "sdk/core/datacollection/DataCollectionManagerSave.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/SecurityUtils.h"
#include "sdk/modules/ModuleList.h"

namespace ConsentTests {

using namespace Kelmwick::DaduzidozURE::Core;
using namespace Kelmwick::DaduzidozURE::Core::DataCollection;
using Engine::LogChannel;

// An empty component: the manager needs some Component as its host, and nothing in these tests
// depends on its behaviour.
struct Host : Engine::Component {};

// The maker's location endpoint, on loopback. Each test says how it answers.
class LocationServer {
public:
    // The route is registered before the server starts, so the first request already finds it. The
    // handler reads the fields on each request, which lets a test change the answer between two
    // lookups.
    LocationServer() {
        server_.Routes().Get("/location", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the delay, so a request whose client gives up waiting is still a hit.
            ++hits;
            if (delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds.load()));
            res.status = status;
            res.set_content(body, "application/json");
        });
        server_.Start();
    }
    std::string Url() const { return server_.Url("/location"); }

    // Runs up over the whole test, restarts included. Tests therefore compare with an earlier
    // value or expect the total over several runs.
    std::atomic<int> hits = 0;
    std::atomic<int> status = 200;
    std::atomic<double> delaySeconds = 0;
    std::string body = R"({"gdpr_applies":false,"country_code":"US"})";  // set before the lookup starts

private:
    // Declared last, so it is destroyed first, while the fields its handler reads still exist.
    Engine::Testing::LoopbackHttpServer server_;
};

class ConsentTest : public Engine::Testing::EngineTest {
protected:
    // Fills in the settings before StartRun hands them to the save store and the secrets. Tests
    // edit this same object afterwards, before Create, and the manager sees the edits because it
    // shares the pointer.
    void SetUp() override {
        EngineTest::SetUp();
        Kelmwick::DaduzidozURE::Modules::RegisterModules();
        settings = std::make_shared<Settings>();
        settings->SaveDatabaseKey.assign(Settings::kSaveDatabaseKeySize, 7);
        settings->SelectedKelmwickBackendServerName = "prod";
        settings->LogLevel = LogLevel::Info;
        // The default for the tests; those about the other steps set None, which takes the
        // location lookup and the panel out of the way.
        settings->ConsentRequirement = ConsentRequirement::GDPR;
        settings->PrivacyPolicyPanelTemplate = "PrivacyPolicyPanel";
        settings->SDKConfigs.GDPRLocationUrl = server.Url();
        settings->SDKConfigs.TermsOfUseURL = "https://example.org/terms";
        StartRun();
    }

    // The manager goes first because it was given a host component that belongs to the engine
    // being torn down.
    void TearDown() override {
        manager.reset();
        EngineTest::TearDown();
    }

    // A start of the game on this device: the store loads what the last run saved.
    void StartRun() {
        // Settings and secrets are put in place before the SaveManager component is created, so
        // they are there when it starts up.
        SaveSystem::SaveManager::SetSettings(settings);
        Utilities::SecurityUtils::SetSecrets(Utilities::SecurityUtils::SecretsFrom(*settings));
        Engine::GameObject::Create("SaveManager")->AddComponent<SaveSystem::SaveManager>();
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
    }

    // Ends one run and starts the next. The manager is dropped before the engine reset, for the
    // same reason as in TearDown, and the fake clock is set again because the reset covers the
    // engine's state. Finish count, form results and tracking answers start empty; server.hits and
    // panelClosings carry on.
    void Restart() {
        manager.reset();
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
        finished = 0;
        cmpResults.clear();
        attResults.clear();
        StartRun();
    }

    // Subscribes before Initialize is called, so events raised during Initialize are recorded too.
    // Tests that need only later events add their own handler after the check has finished.
    DataCollectionManager& Create() {
        manager = std::make_unique<DataCollectionManager>(host, settings);
        manager->OnConsentCheckFinished.Add([this] { ++finished; });
        manager->OnCMPConsentResultChanged.Add(
            [this](const CMPConsentResult& result, const std::string& screen) { cmpResults.push_back({result, screen}); });
        manager->OnATTDialogResult.Add([this](ATTStatus status) { attResults.push_back(status); });
        manager->OnConsentPanelClosed.Add([this](bool accepted) { panelClosings.push_back(accepted); });
        return *manager;
    }

    DataCollectionManager& CreateAndStart() {
        Create().Initialize({}, false, Engine::DateTime());
        return *manager;
    }

    // Steps frames (and lets the HTTP worker run) until the condition holds or the time runs out.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        // Measured on the real steady clock: the engine's clock is faked, while the HTTP exchange
        // takes real time. The condition is tested before the deadline, so one that already holds
        // returns true without stepping a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool Finished() const { return finished > 0; }
    // Null while no panel is open. Tests fetch it anew for each use, since pressing accept or
    // reject destroys the panel.
    PrivacyPolicyPanel* Panel() const { return manager->PrivacyPolicyPanelInstance(); }

    struct CmpEvent {
        CMPConsentResult result;
        std::string screen;
    };

    LocationServer server;
    std::shared_ptr<Settings> settings;
    Host* host = nullptr;
    // Members declared below are destroyed before this one, yet its handlers write to them;
    // TearDown has already emptied it by then.
    std::unique_ptr<DataCollectionManager> manager;
    int finished = 0;
    std::vector<CmpEvent> cmpResults;
    std::vector<ATTStatus> attResults;
    std::vector<bool> panelClosings;
};

// With no requirement the status is Accepted from the start and the compliance result stays
// Unknown, as no lookup decides it.
TEST_F(ConsentTest, WithoutARequirementDataIsSharableAndTheCheckGoesStraightToTheForm) {
    settings->ConsentRequirement = ConsentRequirement::None;
    auto& consent = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(consent.GDPRConsentStatus(), GDPRConsentStatus::Accepted);
    EXPECT_EQ(consent.GDPRComplianceResult(), GDPRComplianceResult::Unknown);
    EXPECT_TRUE(consent.IsDataSharable());
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_EQ(cmpResults.size(), 1u);
    EXPECT_EQ(cmpResults[0].result, (CMPConsentResult{false, true}));  // the service says not required
    EXPECT_EQ(attResults, std::vector<ATTStatus>{ATTStatus::NotAvailable});
    EXPECT_TRUE(consent.UnifiedConsentStatus().dataSharable);
    // Extra frames after the end give a second announcement the chance to show up, which the count
    // of 1 then rules out.
    StepFrames(5);
    EXPECT_EQ(finished, 1);
}

// Covers both halves of a rejection: the state right after the button, and the same state read
// back by a new run.
TEST_F(ConsentTest, WhereTheGdprAppliesThePanelDecidesAndARejectionIsKept) {
    server.body = R"({"gdpr_applies":true,"country_code":"DE"})";
    auto& consent = CreateAndStart();
    // The panel appears only after the lookup has answered, so frames must be stepped first.
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
    EXPECT_TRUE(Panel()->IsGDPRPanelShown());
    EXPECT_EQ(Panel()->GDPRTitleText(), "Thanks for Playing\n" + Engine::Application::ProductName());
    // Not decided yet: nothing may be shared.
    EXPECT_TRUE(consent.GDPRApplies());
    EXPECT_FALSE(consent.IsDataSharable());
    EXPECT_FALSE(consent.IsConsentCheckFinished());

    Panel()->TermsOfUseButtonPressed();
    EXPECT_EQ(Engine::UrlOpener::OpenedUrls().back(), "https://example.org/terms");
    Panel()->RejectButtonPressed();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    // One entry, false: the panel closed once, by the reject button.
    EXPECT_EQ(panelClosings, std::vector<bool>{false});
    EXPECT_EQ(consent.GDPRConsentStatus(), GDPRConsentStatus::Rejected);
    EXPECT_FALSE(consent.IsDataSharable());
    EXPECT_EQ(cmpResults.size(), 1u);  // the consent form step still ran
    EXPECT_FALSE(consent.UnifiedConsentStatus().dataSharable);

    Restart();
    auto& later = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    // This run pressed no button, so the value can only come from the save.
    EXPECT_EQ(later.GDPRConsentStatus(), GDPRConsentStatus::Rejected);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(server.hits, 1);  // decided and looked up: no new lookup
}

// Uses the server's default answer, gdpr_applies false, which settles the status as NotRequired.
// That counts as a decision, so the second run leaves the hit count at 1.
TEST_F(ConsentTest, WhereTheGdprDoesNotApplyNothingIsAskedAndLaterStartsSkipTheLookup) {
    auto& consent = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(consent.GDPRConsentStatus(), GDPRConsentStatus::NotRequired);
    EXPECT_EQ(consent.GDPRComplianceResult(), GDPRComplianceResult::DoesNotApply);
    EXPECT_TRUE(consent.IsDataSharable());
    EXPECT_TRUE(log.Contains("GDPR compliance result received DoesNotApply"));

    Restart();
    auto& later = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(later.GDPRConsentStatus(), GDPRConsentStatus::NotRequired);
    EXPECT_EQ(server.hits, 1);
}

// Three ways to fail: an error status, a body that is not JSON, and an answer that comes too late.
// Each must end the check without a panel and without storing a decision.
TEST_F(ConsentTest, AFailedLookupLeavesTheDecisionOpenForTheNextStart) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        double delay;
    };
    // The late case carries a valid "applies" body on purpose. Had the manager accepted it, the
    // result would be Applies and a panel would open, so Unknown proves that the 3.5 seconds
    // outran the lookup's time limit.
    for (const Case& c : {Case{"not found", 404, "Not Found", 0}, Case{"unparsable", 200, "<html>oops</html>", 0},
                          Case{"time-out", 200, R"({"gdpr_applies":true,"country_code":"DE"})", 3.5}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Puts the saved fields back to 0, so that no case starts from what an earlier one stored.
        DataCollectionManagerSave::Descriptor().ResetToDefaults();
        server.status = c.status;
        server.body = c.body;
        server.delaySeconds = c.delay;
        const int hitsBefore = server.hits;
        auto& consent = CreateAndStart();
        // Allows 8 seconds in place of 5, because the late case spends real time waiting before it
        // fails.
        ASSERT_TRUE(StepUntil([&] { return Finished(); }, 8.0));
        // Exactly one more request: a failed lookup is not repeated within the same run.
        EXPECT_EQ(server.hits, hitsBefore + 1);
        EXPECT_EQ(consent.GDPRComplianceResult(), GDPRComplianceResult::Unknown);
        EXPECT_EQ(consent.GDPRConsentStatus(), GDPRConsentStatus::None);
        EXPECT_EQ(Panel(), nullptr);
        // Unlike an undecided player for whom the GDPR is known to apply, an unknown result leaves
        // data sharable.
        EXPECT_TRUE(consent.IsDataSharable());
        EXPECT_TRUE(log.Contains(LogChannel::Error, "StartRequestLocationInfo"));
        // Without this, the next case could pass on the error logged by this one.
        log.Clear();
    }
    server.delaySeconds = 0;
    server.status = 200;
    server.body = R"({"gdpr_applies":false,"country_code":"US"})";
    // No reset to defaults here: this run starts from what the failed time-out run left in the
    // save.
    Restart();
    const int hitsBefore = server.hits;
    auto& again = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(server.hits, hitsBefore + 1);  // undecided: the next start asks again
    EXPECT_EQ(again.GDPRConsentStatus(), GDPRConsentStatus::NotRequired);
}

// Here the panel does not wait for the lookup, and the lookup's answer does not end the check;
// only the player's button does.
TEST_F(ConsentTest, APrivacyPolicyRequirementWaitsForThePanelAlone) {
    settings->ConsentRequirement = ConsentRequirement::PrivacyPolicy;
    server.body = R"({"gdpr_applies":true,"country_code":"FR"})";
    auto& consent = CreateAndStart();
    // Checked without stepping a frame: the panel is already open when Initialize returns.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->IsPrivacyPolicyPanelShown());
    ASSERT_TRUE(StepUntil([&] { return consent.GDPRComplianceResult() == GDPRComplianceResult::Applies; }));
    // The lookup has answered by now, so these frames show that its result alone finishes nothing.
    StepFrames(10);
    EXPECT_FALSE(Finished());
    consent.ShowPrivacyPolicyConsentPanel();  // a second request while one is open is ignored
    Panel()->AcceptButtonPressed();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    // A single entry also proves that the second request opened no further panel.
    EXPECT_EQ(panelClosings, std::vector<bool>{true});
    EXPECT_EQ(consent.GDPRConsentStatus(), GDPRConsentStatus::Accepted);
    EXPECT_TRUE(consent.IsDataSharable());
}

// The simulated service demands a form and the player declines it, giving {true, false}: required,
// not given, hence not sharable. The second half changes the answer through the privacy options.
TEST_F(ConsentTest, TheConsentFormAnswerDecidesTheConsentManagementResult) {
    settings->ConsentRequirement = ConsentRequirement::None;
    settings->ConsentSimulation.consentFormStatus = "Required";
    settings->ConsentSimulation.consentFormAccepts = false;
    settings->ConsentSimulation.privacyOptionsRequired = true;
    auto& consent = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(Engine::ConsentFormService::Instance().FormsShown(), 1);
    ASSERT_EQ(cmpResults.size(), 1u);
    EXPECT_EQ(cmpResults[0].result, (CMPConsentResult{true, false}));
    EXPECT_FALSE(consent.CMPConsentResult().DataSharable());
    EXPECT_TRUE(consent.IsPrivacyOptionsRequired());

    // A later change from the privacy options carries the screen it came from.
    std::vector<UnifiedConsentStatus> changes;
    // Added after the check, so the list holds just the change made through the privacy options.
    consent.OnAnyConsentStatusChanged.Add([&](const UnifiedConsentStatus& status) { changes.push_back(status); });
    Engine::ConsentFormService::Instance().SetPlayerAccepts(true);
    consent.ShowPrivacyOptions("settings_popup");
    ASSERT_TRUE(StepUntil([&] { return cmpResults.size() == 2; }));
    EXPECT_EQ(cmpResults[1].screen, "settings_popup");
    EXPECT_EQ(cmpResults[1].result, (CMPConsentResult{true, true}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].cmpConsentResult.isConsentGiven);
    // The later change reports a new result but does not announce the end of the check again.
    EXPECT_EQ(finished, 1);
}

// The error is logged, yet one form result is still reported, and that lets the check go on to its
// end.
TEST_F(ConsentTest, AConsentServiceErrorStillLetsTheCheckFinish) {
    settings->ConsentRequirement = ConsentRequirement::None;
    settings->ConsentSimulation.consentInfoUpdateFails = true;
    CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(cmpResults.size(), 1u);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Consent information update failed"));
}

// Runs the same flow on two system versions: on 17.2 the dialog is shown once and its answer
// reported; on 14.4 no dialog appears and NotAvailable is reported.
TEST_F(ConsentTest, TheTrackingPermissionIsAskedOnlyWhereThePlatformHasIt) {
    settings->ConsentRequirement = ConsentRequirement::None;
    settings->ConsentSimulation.trackingPermissionStatus = "Denied";
    Engine::Platform::Device().platform = Engine::RuntimePlatform::IPhone;
    Engine::Platform::Device().operatingSystem = "iOS 17.2";
    auto& consent = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(consent.ATTConsentRequired());
    EXPECT_EQ(Engine::TrackingPermissionService::Instance().DialogsShown(), 1);
    EXPECT_EQ(attResults, std::vector<ATTStatus>{ATTStatus::Denied});
    EXPECT_EQ(consent.UnifiedConsentStatus().attConsentStatus, ATTStatus::Denied);

    // The device is described again below because the engine was reset. The dialog count starts
    // over as well, which is why 0 is expected after the earlier 1.
    Restart();
    // Set to Authorized so that a service asked by mistake would give an answer other than the
    // expected NotAvailable.
    settings->ConsentSimulation.trackingPermissionStatus = "Authorized";
    Engine::Platform::Device().platform = Engine::RuntimePlatform::IPhone;
    Engine::Platform::Device().operatingSystem = "iOS 14.4";  // before the permission existed
    auto& older = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_FALSE(older.ATTConsentRequired());
    EXPECT_EQ(Engine::TrackingPermissionService::Instance().DialogsShown(), 0);
    EXPECT_EQ(attResults, std::vector<ATTStatus>{ATTStatus::NotAvailable});
}

// Accepts first, then reopens the panel and rejects: the later decision replaces the earlier one,
// while the end of the check stays announced once.
TEST_F(ConsentTest, FinishingIsAnnouncedOnceEvenWhenThePanelIsOpenedAgain) {
    server.body = R"({"gdpr_applies":true,"country_code":"DE"})";
    auto& consent = CreateAndStart();
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
    Panel()->AcceptButtonPressed();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    std::vector<GDPRConsentStatus> statusChanges;
    // Added after the acceptance, so the only change it may see is the rejection.
    consent.OnConsentStatusChanged.Add([&](GDPRConsentStatus status) { statusChanges.push_back(status); });

    consent.ShowGDPRConsentPanel();
    ASSERT_NE(Panel(), nullptr);
    Panel()->RejectButtonPressed();
    StepFrames(10);
    EXPECT_EQ(statusChanges, std::vector<GDPRConsentStatus>{GDPRConsentStatus::Rejected});
    EXPECT_FALSE(consent.IsDataSharable());
    EXPECT_EQ(finished, 1);
    // The reopened panel runs the consent form step again: the late result and the step both report.
    EXPECT_EQ(cmpResults.size(), 3u);
}

}  // namespace ConsentTests
