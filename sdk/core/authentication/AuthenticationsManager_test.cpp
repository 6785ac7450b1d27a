#include "sdk/core/authentication/AuthenticationsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {
namespace {

struct Host final : Engine::Component {};

class AuthenticationsManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
        settings = std::make_shared<Core::Settings>();
    }

    Host* host = nullptr;
    std::shared_ptr<Core::Settings> settings;
};

TEST_F(AuthenticationsManagerTest, WithoutModulesTheStandByPlatformIsUsed) {
    AuthenticationsManager manager(host, settings);
    EXPECT_TRUE(log.Contains("Authentication to use Dummy platform, since platform is Android"));
    EXPECT_TRUE(manager.HasPlatform(AuthPlatform::Dummy));
    manager.Initialize({}, false, Engine::DateTime());
    EXPECT_FALSE(manager.IsLoggedIn());
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::Dummy), "");
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::SocialNetwork), "");

    manager.Login(AuthPlatform::SocialNetwork, "settings");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "There is not SocialNetwork Authentication platform. | Login"));
    manager.Login(AuthPlatform::Dummy, "settings");
    EXPECT_TRUE(log.Contains("Dummy Login triggered with settings params."));
}

TEST_F(AuthenticationsManagerTest, StoredIdLogsInAgainAutomaticallyOnlyWithAutoLogin) {
    ASSERT_TRUE(Engine::DeviceKeyValueStorage::BackedUp()->SetString("UserIddummy", "player-1"));
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::Dummy), "player-1");
    for (bool autoLogin : {false, true}) {
        log.Clear();
        settings->AutoLogin = autoLogin;
        AuthenticationsManager manager(host, settings);
        manager.Initialize({}, false, Engine::DateTime());
        EXPECT_EQ(log.Contains("Login triggered automatically for Dummy."), autoLogin);
        EXPECT_EQ(log.Contains("Dummy Login triggered with auto_login params."), autoLogin);
    }
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
