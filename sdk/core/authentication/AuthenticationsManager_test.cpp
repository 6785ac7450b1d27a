/*
 * Checks through the manager's public methods how platforms are chosen, how ids are stored and
 * when a login starts by itself. Many results are visible only as log lines, so the cases search
 * the captured log for exact texts. Two cases run on the stand-by platform; the last one registers
 * SignedInPlatform, which takes its place.
 */
#include "sdk/core/authentication/AuthenticationsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Authentication {
namespace {

// Adds nothing to the engine component; it exists to supply the handler pointer that the
// constructors take.
struct Host final : Engine::Component {};

// An installed login module whose player is already signed in.
class SignedInPlatform final : public AuthPlatformBase {
public:
    // Used both to register the module and to list it in the settings, so the two entries agree.
    static constexpr std::string_view Bundle = "test.auth.signedin";

    SignedInPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : AuthPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "SignedIn"; }
    AuthPlatform Platform() const override { return AuthPlatform::SocialNetwork; }
    bool IsLoggedIn() const override { return true; }
    std::string UserId() const override { return "social-7"; }
    std::string AccessToken() const override { return "access"; }
    // Finishes within the call, so the automatic login check is over by the time the manager's
    // Initialize returns.
    void Initialize(const DataCollection::UnifiedConsentStatus&) override { InitializeFinished(); }
    void Login(const std::string&) override {}
    void Logout() override {}
    void ClearStorage() override {}
    void GetUserInfo() override {}
    void GetFriends() override {}
    void SetRequestLimit(int) override {}
    void CallCustomApi(const std::string&, const Engine::Json&) override {}
    void RefreshCurrentAccessToken() override {}
    // The two picture methods return different bytes, so a call forwarded to the wrong one would
    // fail the comparison.
    void GetPictureTexture(const ImageCallback& onResult) override { onResult({1, 2, 3}); }
    void GetUrlTexture(const std::string&, const ImageCallback& onResult) override { onResult({4}); }
};

class AuthenticationsManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cases look for informational lines, so the log level has to let them through.
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
        settings = std::make_shared<Core::Settings>();
    }

    Host* host = nullptr;
    std::shared_ptr<Core::Settings> settings;
};

TEST_F(AuthenticationsManagerTest, WithoutModulesTheStandByPlatformIsUsed) {
    AuthenticationsManager manager(host, settings);
    // Holds because the test environment reports Android, the first platform asked about.
    EXPECT_TRUE(log.Contains("Authentication to use Dummy platform, since platform is Android"));
    EXPECT_TRUE(manager.HasPlatform(AuthPlatform::Dummy));
    manager.Initialize({}, false, Engine::DateTime());
    // The stand-by platform reports no login, so loggedInPlatform_ is still None.
    EXPECT_FALSE(manager.IsLoggedIn());
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::Dummy), "");
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::SocialNetwork), "");

    // No module provides this platform, so the request stops at the map lookup and only the error
    // is logged.
    manager.Login(AuthPlatform::SocialNetwork, "settings");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "There is not SocialNetwork Authentication platform. | Login"));
    manager.Login(AuthPlatform::Dummy, "settings");
    EXPECT_TRUE(log.Contains("Dummy Login triggered with settings params."));
}

TEST_F(AuthenticationsManagerTest, StoredIdLogsInAgainAutomaticallyOnlyWithAutoLogin) {
    // The key is written out in full, which also pins the storage format: "UserId" followed by the
    // lower-case platform name.
    ASSERT_TRUE(Engine::DeviceKeyValueStorage::BackedUp()->SetString("UserIddummy", "player-1"));
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::Dummy), "player-1");
    // Each round builds a new manager, because stored ids are read and handlers attached in
    // Initialize. Clearing the log keeps lines of one round from counting in the next.
    for (bool autoLogin : {false, true}) {
        log.Clear();
        settings->AutoLogin = autoLogin;
        AuthenticationsManager manager(host, settings);
        manager.Initialize({}, false, Engine::DateTime());
        EXPECT_EQ(log.Contains("Login triggered automatically for Dummy."), autoLogin);
        EXPECT_EQ(log.Contains("Dummy Login triggered with auto_login params."), autoLogin);
    }
}

TEST_F(AuthenticationsManagerTest, InstalledModuleReplacesTheStandByAndSignedInPlayerIsRecognised) {
    // Registration and the settings entry must both precede the manager, whose constructor does
    // the module search.
    ModuleRegistry::Register<AuthPlatformBase, SignedInPlatform, Engine::Component*,
                             std::shared_ptr<Core::Settings>>(ModuleType::Authentication,
                                                              std::string(SignedInPlatform::Bundle),
                                                              "Test.Auth.SignedInPlatform");
    settings->packageImportSettings.modules.push_back(
        {true, ModuleType::Authentication, {std::string(SignedInPlatform::Bundle)}});
    // Needed for the signed-in state: with AutoLogin off the open session is not taken over and
    // IsLoggedIn() would be false.
    settings->AutoLogin = true;
    AuthenticationsManager manager(host, settings);
    EXPECT_TRUE(log.Contains("Creating authentication platform with name SignedInPlatform."));
    EXPECT_FALSE(manager.HasPlatform(AuthPlatform::Dummy));

    manager.Initialize({}, false, Engine::DateTime());
    EXPECT_TRUE(manager.IsLoggedIn());
    // GetUserId reads device storage rather than the manager's copy, so this shows that the id was
    // really written.
    EXPECT_EQ(AuthenticationsManager::GetUserId(AuthPlatform::SocialNetwork), "social-7");

    // The platform already reports a session, so the manager warns and does not forward the
    // request.
    manager.Login(AuthPlatform::SocialNetwork, "settings");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning,
                             "User is already logged in with SocialNetwork | Login"));
    std::vector<uint8_t> picture;
    // The callback runs before the call returns, so it can capture the local vector by reference
    // and the result can be checked at once.
    manager.GetPictureTexture([&](const std::vector<uint8_t>& image) { picture = image; });
    EXPECT_EQ(picture, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Authentication
