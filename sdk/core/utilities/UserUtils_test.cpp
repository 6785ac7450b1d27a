/*
 * Checks the user id, password, advertising id and GDPR location lookup on the save store fixture,
 * where Restart imitates a new run. The id tests follow an id through restarts, deleted
 * preferences and failed decryption, comparing what UserUtils returns with what the storages hold.
 * The location tests put a loopback HTTP server behind the lookup and step the frame loop by hand
 * until the callback has run. Secrets, preferences and save fields are reached statically, so the
 * order of setup, Restart and first read decides what a test sees.
 */
#include "sdk/core/utilities/UserUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/crypto/Guid.h"
#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/utilities/SecurityUtils.h"
#include "sdk/core/utilities/UserUtilsSave.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {
namespace {

using SaveSystem::SaveManager;

class UserUtilsTest : public SaveSystem::Testing::SaveStoreTest {};

TEST_F(UserUtilsTest, AFreshInstallationWorksWithATemporaryIdUntilARestoreChecksIt) {
    SaveManager::LoadAllClasses();
    const std::string temp = UserUtils::UserId();
    EXPECT_TRUE(Engine::Crypto::Guid::IsValid(temp));
    EXPECT_EQ(UserUtils::UserId(), temp);
    EXPECT_NE(UserUtils::ConstantUserId(), temp);  // the store asked for the constant id first
    EXPECT_TRUE(UserUtils::IsOldUserUsingTempUserId());

    int changed = 0;
    const auto listener = UserUtils::OnUserIdChangedTempToConstant.Add([&changed] { ++changed; });
    // The restore runs twice on purpose: the first StartRestore switches the ids and raises the
    // event, the second finds the id already checked, so the count stays at 1.
    SaveManager::StartRestore();
    SaveManager::FinishRestore();
    SaveManager::StartRestore();
    SaveManager::FinishRestore();
    UserUtils::OnUserIdChangedTempToConstant.Remove(listener);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(UserUtils::UserId(), UserUtils::ConstantUserId());

    // The constant id outlives the run: kept encrypted in the preferences and both device storages.
    const std::string constant = UserUtils::ConstantUserId();
    Restart();
    EXPECT_EQ(UserUtils::ConstantUserId(), constant);
    Restart();
    // With the preferences gone, the id can come only from the device storages, and it must still
    // be the same one.
    Engine::Preferences::DeleteAll();  // a reinstallation keeps the backed-up storages
    EXPECT_EQ(UserUtils::ConstantUserId(), constant);
    EXPECT_EQ(SecurityUtils::Decrypt(UserUtils::EncryptedUserId(), SecurityUtils::Secrets().userIdPassPhrase), constant);
}

TEST_F(UserUtilsTest, ATemporaryIdMadeFirstBecomesTheConstantIdAndCountsAsCheckedAtTheNextRead) {
    // Loads the starting values of this one class, since LoadAllClasses would ask for the constant
    // id before a temporary one exists.
    SaveManager::EnsureInitialValues<UserUtilsSave>();
    const std::string temp = UserUtils::UserId();
    // With a temporary id present and no stored one, the constant id takes over its value. The
    // flag stays false until the next UserId call sets it.
    EXPECT_EQ(UserUtils::ConstantUserId(), temp);
    EXPECT_FALSE(UserUtilsSave::IsCheckedUserId);
    EXPECT_EQ(UserUtils::UserId(), temp);
    EXPECT_TRUE(UserUtilsSave::IsCheckedUserId);
}

TEST_F(UserUtilsTest, TheLegacyUserIdIsKeptAndItsPreferenceDeleted) {
    const std::string legacy = SecurityUtils::Encrypt("legacy-user-42", SecurityUtils::Secrets().userIdPassPhrase);
    Engine::Preferences::SetString("UserId", legacy);
    EXPECT_EQ(UserUtils::ConstantUserId(), "legacy-user-42");
    EXPECT_FALSE(Engine::Preferences::HasKey("UserId"));
    // The encrypted texts can be compared directly: the cipher has no random part, so the same id
    // and pass phrase give the same text.
    EXPECT_EQ(UserUtils::EncryptedUserId(), legacy);
    auto stored = Engine::DeviceKeyValueStorage::Keychain()->GetString("UserId");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.Value(), legacy);
}

// The encrypted id and password as the preferences and both device storages hold them.
struct StoredIdentity {
    // In each array, index 0 is the user id and index 1 the password.
    std::string preferences[2], backedUp[2], keychain[2];

    static StoredIdentity Read() {
        const auto stored = [](const std::shared_ptr<Engine::DeviceKeyValueStorage>& storage, const char* key) {
            auto value = storage->GetString(key);
            // A missing value becomes an empty text and a failed read becomes "unreadable", so the
            // two cannot pass for each other in a comparison.
            return value ? value.Value().value_or("") : "unreadable";
        };
        const auto backedUp = Engine::DeviceKeyValueStorage::BackedUp();
        const auto keychain = Engine::DeviceKeyValueStorage::Keychain();
        return {{UserUtils::EncryptedUserId(), UserUtils::EncryptedUserPassword()},
                {stored(backedUp, "UserId"), stored(backedUp, "UserPassword")},
                {stored(keychain, "UserId"), stored(keychain, "UserPassword")}};
    }
    bool operator==(const StoredIdentity&) const = default;
};

TEST_F(UserUtilsTest, AnIdentityThatCannotBeDecryptedIsLeftInPlaceUntilARunWithTheRightPassPhrase) {
    auto secrets = SaveSystem::Testing::TestSecrets();
    secrets.userIdPassPhrase = "another-user-id-phrase-25";
    secrets.userPasswordPassPhrase = "another-password-phr";
    SecurityUtils::SetSecrets(secrets);
    // Fixed texts: a wrong key fails to decrypt them every time (a random one passes the padding
    // check now and then).
    const std::string id = "player-id-7";
    const std::string password = "player-password-7";
    UserUtils::SetUserIdAndPassword(id, password);
    const StoredIdentity before = StoredIdentity::Read();
    // Without these checks, two sets of empty values would compare equal below and the test would
    // prove nothing.
    ASSERT_FALSE(before.preferences[0].empty());
    ASSERT_FALSE(before.keychain[1].empty());

    for (int run = 0; run < 2; ++run) {
        Restart();  // the test pass phrases: neither value decrypts
        Engine::LogCapture log;
        const std::string unstoredId = UserUtils::ConstantUserId();
        EXPECT_TRUE(Engine::Crypto::Guid::IsValid(unstoredId));
        EXPECT_NE(unstoredId, id);
        EXPECT_NE(UserUtils::UserPassword(), password);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The stored user id cannot be decrypted"));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "A stored backend password cannot be decrypted"));
        Engine::Preferences::Save();
        EXPECT_EQ(StoredIdentity::Read(), before);
    }

    Restart();
    // The phrases must be set after Restart, which brings back the test ones, and before the first
    // read of the id or password.
    SecurityUtils::SetSecrets(secrets);
    EXPECT_EQ(UserUtils::ConstantUserId(), id);
    EXPECT_EQ(UserUtils::UserPassword(), password);
}

TEST_F(UserUtilsTest, TheResetLeavesNoListenerBehind) {
    int calls = 0;
    // Neither listener is removed here, because Restart has to drop both. One that survived would
    // count any event raised below.
    UserUtils::OnUserIdChangedTempToConstant.Add([&calls] { ++calls; });
    UserUtils::OnLocationInfoRequested.Add([&calls](bool, const std::optional<std::string>&) { ++calls; });
    Restart();
    SaveManager::LoadAllClasses();
    UserUtils::CheckUserId();
    UserUtils::RequestLocationInfo({});  // no location address: answered at once
    EXPECT_EQ(calls, 0);
}

TEST_F(UserUtilsTest, ThePasswordIsMadeOnceFromTheAlphabetAndKeptEncrypted) {
    const std::string password = UserUtils::UserPassword();
    ASSERT_EQ(password.size(), 24u);
    // Accepts the digits, a to x and A to Z, which is 10 + 24 + 26 = 60 characters; y and z would
    // fail here.
    for (char c : password) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'x') || (c >= 'A' && c <= 'Z')) << c;
    }
    EXPECT_EQ(UserUtils::EncryptedUserPassword().find(password), std::string::npos);
    Restart();
    EXPECT_EQ(UserUtils::UserPassword(), password);

    // A pair set from outside replaces the generated one and must be stored, not just cached, to
    // survive the Restart.
    UserUtils::SetUserIdAndPassword("server-id", "server-password");
    Restart();
    EXPECT_EQ(UserUtils::ConstantUserId(), "server-id");
    EXPECT_EQ(UserUtils::UserPassword(), "server-password");
    UserUtils::ResetUserIdAndPassword();
    Restart();
    EXPECT_NE(UserUtils::ConstantUserId(), "server-id");
}

TEST_F(UserUtilsTest, AdvertisingIdFollowsTheLimitFlagAndAMissingAnswer) {
    std::pair<std::string, bool> got;
    auto remember = [&got](const std::string& id, bool limit) { got = {id, limit}; };
    UserUtils::GetAdvertisingId(remember);
    EXPECT_EQ(got, std::make_pair(std::string("38400000-8cf0-11bd-b23e-10b96e40000d"), false));
    // The device still has its id, but with tracking switched off the callback gets the empty GUID
    // and a limit flag of true.
    Engine::Platform::Device().advertisingId->trackingEnabled = false;
    UserUtils::GetAdvertisingId(remember);
    EXPECT_EQ(got, std::make_pair(std::string(Engine::Crypto::Guid::kEmpty), true));
    Engine::Platform::Device().advertisingId.reset();
    Engine::LogCapture log;
    UserUtils::GetAdvertisingId(remember);
    EXPECT_EQ(got, std::make_pair(std::string(Engine::Crypto::Guid::kEmpty), true));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "appInfo NULL"));
    EXPECT_TRUE(UserUtils::LimitAdTracking());
}

// A loopback location endpoint whose answers the test scripts.
class LocationServer {
public:
    LocationServer() {
        // The handler runs off the test thread, hence the atomic status and hits; answer is a
        // plain string, so the tests change it only between lookups.
        server_.Routes().Get("/gdpr", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.status = status;
            response.set_content(answer, "application/json");
        });
        server_.Start();
    }
    std::string Url() const { return server_.Url("/gdpr"); }

    std::string answer;
    std::atomic<int> status = 200;
    std::atomic<int> hits = 0;

private:
    // Declared last and so destroyed first, before the fields that its handler uses through this.
    Engine::Testing::LoopbackHttpServer server_;
};

class LocationLookupTest : public UserUtilsTest {
protected:
    void SetUp() override {
        UserUtilsTest::SetUp();
        SaveManager::CurrentSettings()->SDKConfigs.GDPRLocationUrl = server_.Url();
        SaveManager::LoadAllClasses();
    }
    // Asks and steps frames until the answer has come back to the main thread.
    std::optional<std::pair<bool, std::optional<std::string>>> Ask() {
        // Two layers of optional: the outer one is empty until the callback runs, the inner one is
        // empty when the lookup gave no country.
        std::optional<std::pair<bool, std::optional<std::string>>> answer;
        UserUtils::RequestLocationInfo(
            [&answer](bool gdpr, std::optional<std::string> country) { answer = std::make_pair(gdpr, country); });
        // Gives up after 400 rounds, at least 400 x 5 ms = 2 s of waiting; a lookup answered at
        // once skips the loop. The sleep leaves the server time to reply, and the step lets the
        // answer reach this thread.
        for (int i = 0; i < 400 && !answer; ++i) {
            Engine::FrameLoop::Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answer;
    }
    LocationServer server_;
};

TEST_F(LocationLookupTest, AnEmptyAnswerFailsAndTheNextRequestAsksAgain) {
    server_.answer = "";
    auto first = Ask();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, std::make_pair(false, std::optional<std::string>()));
    server_.answer = R"({"gdpr_applies":true,"country_code":"DE"})";
    auto second = Ask();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, std::make_pair(true, std::optional<std::string>("DE")));
    EXPECT_EQ(server_.hits, 2);
    EXPECT_TRUE(UserUtilsSave::GdprApplies);
    EXPECT_EQ(UserUtilsSave::CountryCode.Get(), "DE");

    // Done: later requests are answered at once without asking the endpoint.
    auto third = Ask();
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, *second);
    EXPECT_EQ(server_.hits, 2);
}

TEST_F(LocationLookupTest, AnAnswerThatDoesNotParseOrAServerErrorIsAFailedLookup) {
    server_.answer = "<html>maintenance</html>";
    Engine::LogCapture log;
    auto first = Ask();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, std::make_pair(false, std::optional<std::string>()));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "StartRequestLocationInfo"));

    // The body is valid this time, so the 503 alone must make the lookup fail; GdprApplies staying
    // false shows that the body was not used.
    server_.status = 503;
    server_.answer = R"({"gdpr_applies":true,"country_code":"DE"})";
    auto second = Ask();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, std::make_pair(false, std::optional<std::string>()));
    EXPECT_FALSE(UserUtilsSave::GdprApplies);

    server_.status = 200;
    server_.answer = R"({"gdpr_applies":false,"country_code":"US"})";
    auto third = Ask();
    ASSERT_TRUE(third);
    // The flag is false here as in the failures above; the country is what marks a lookup that
    // worked.
    EXPECT_EQ(*third, std::make_pair(false, std::optional<std::string>("US")));
    EXPECT_EQ(server_.hits, 3);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
