/*
 * Drives the manager with real purchase and notification managers but no installed modules, so the
 * stand-by platform answers inside the calls themselves. The results are read from event counters,
 * callbacks and the captured log, with no waiting.
 */
#include "sdk/core/backend/BackendServiceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::BackendService {
namespace {

struct Host final : Engine::Component {};

class BackendServiceManagerTest : public Engine::Testing::EngineTest {
protected:
    // The managers need the host and the settings, and the backend takes raw pointers to the other
    // two, so it comes last. The log level is set before them so that the creation line is written
    // under it.
    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
        settings = std::make_shared<Core::Settings>();
        iap = std::make_unique<IAP::IAPManager>(host, settings, nullptr);
        notification = std::make_unique<Notification::NotificationManager>(host, settings);
        backend = std::make_unique<BackendServiceManager>(host, settings, iap.get(), notification.get());
    }

    Host* host = nullptr;
    std::shared_ptr<Core::Settings> settings;
    std::unique_ptr<IAP::IAPManager> iap;
    std::unique_ptr<Notification::NotificationManager> notification;
    // Declared last and so destroyed first, while the notification manager its destructor uses is
    // still alive.
    std::unique_ptr<BackendServiceManager> backend;
};

TEST_F(BackendServiceManagerTest, StandByInitialisesOnceNeverConnectsAndAnswersEmpty) {
    int initialized = 0;
    int connected = 0;
    backend->OnInitialized.Add([&] { ++initialized; });
    backend->OnConnected.Add([&](const std::string&, bool, bool) { ++connected; });
    EXPECT_TRUE(log.Contains("Backend Service Manager created."));

    backend->Initialize({}, true, Engine::DateTime());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(backend->IsInitialized());
    EXPECT_FALSE(backend->IsAdmin());
    EXPECT_EQ(backend->AuthorizationToken(), "");
    EXPECT_EQ(backend->Region(), "");
    // Without a push module the notification manager has no token to pass on.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning,
                             "Failed to send messaging id because of registration token is empty!"));

    // Turns true only if the event fires with an empty set, which shows that the level sent below
    // is not echoed back.
    bool updated = false;
    backend->OnUserDataUpdated.Add([&](const UserData& data) { updated = data.empty(); });
    backend->SyncData({{"level", "12"}});
    EXPECT_TRUE(updated);
    // The start values differ from the expected answers, "unset" against "" and later an array
    // against an object, so the checks fail if a callback never runs.
    std::string name = "unset";
    backend->SetUsername("Ada", [&](const std::string& answer) { name = answer; });
    EXPECT_EQ(name, "");
    Engine::Json answer = Engine::Json::array();
    backend->SendQuery("top", Engine::Json::object(), [&](const Engine::Json& result) { answer = result; });
    EXPECT_EQ(answer, Engine::Json::object());
    backend->CancelAllQueries();
    EXPECT_TRUE(log.Contains("Dummy CancelAllQueries triggered without params."));
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(initialized, 1);
}

TEST_F(BackendServiceManagerTest, PushTokenReachesTheBackendButNeverTheLogInFull) {
    // Raising the event by hand is enough, since the constructor has already hooked the handler
    // and a non-empty token is passed on without waiting for initialisation. Of this token only
    // the last four characters, 5678, may show in the log.
    notification->OnTokenReceived.Invoke("push-token-secret-5678");
    EXPECT_TRUE(log.Contains("Dummy SetMessagingId triggered with ****5678 params."));
    EXPECT_FALSE(log.Contains("push-token-secret"));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::BackendService
