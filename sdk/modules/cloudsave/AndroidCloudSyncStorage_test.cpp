/*
 * Drives the cloud-save module through CloudSyncStorageController and checks three things against
 * each other: what the callbacks report, what the game services then hold, and what was logged.
 * Requests are answered only as time is stepped, so the fixture's helpers start an operation, step
 * one second and hand back the captured answer. Saved games of other devices are written straight
 * to the service, past the controller and its device check. Tests that load or save sign in first,
 * because the module is not ready before that. The ownership rules, the mapping of statuses to
 * errors and the failed or impossible sign-ins each have their own tests.
 */
#include "sdk/modules/cloudsave/AndroidCloudSyncStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/core/cloudsave/CloudMetadata.h"
#include "sdk/core/cloudsave/CloudSyncStorageController.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage {
namespace {

using namespace Core::CloudSave;
using Engine::GameServices;
using Engine::SavedGameRequestStatus;

// The three arguments of a load callback, kept together so that a test can check them after the
// step.
struct LoadAnswer {
    std::string data;
    std::string deviceId;
    CloudStorageError error;
};

class AndroidCloudSyncStorageTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        AndroidCloudSyncStorage::RegisterModule();
        // The controller member is constructed before SetUp runs, so the module registration and
        // this switch have to be in place before a test first uses the storage. With the switch
        // off, the storage neither records the device nor follows the sign-ins.
        settings->IsActiveCloudSaveForAllSave = true;
        services.SetAvailable(true);
        // Short enough for the one-second steps below: a save opens, reads and commits, about 0.3
        // s even if each request waits the full latency.
        services.SetLatency(0.1);
    }

    bool Initialize() {
        // Stays false when no answer comes within the step, so a silent service counts as a failed
        // initialisation.
        bool initialized = false;
        controller.Initialize([&initialized](bool ok, const CloudStorageError&) { initialized = ok; });
        StepSeconds(1);
        return initialized;
    }
    LoadAnswer Load() {
        LoadAnswer answer;
        controller.LoadFromCloud(
            "SaveData", [&answer](const std::string& d, const std::string& id, const CloudStorageError& e) {
                answer = {d, id, e};
            });
        // The callback writes to a local by reference, so it has to run during this step, before
        // the function returns. The same holds for the other helpers.
        StepSeconds(1);
        return answer;
    }
    CloudStorageError Save(const std::string& value, bool checkDevice) {
        // Seeded with an error, so that a callback that never comes cannot pass for a successful
        // save.
        CloudStorageError error{CloudStorageErrorCode::Generic, "no answer", ""};
        controller.SaveToCloud("SaveData", value, checkDevice,
                               [&error](bool, const CloudStorageError& e) { error = e; });
        StepSeconds(1);
        return error;
    }
    CloudStorageError UpdateMetadata() {
        CloudStorageError error{CloudStorageErrorCode::Generic, "no answer", ""};
        // Starts as true against the seeded Generic error, a contradiction that makes the check
        // below fail if the callback never runs.
        bool success = true;
        controller.UpdateMetadata("SaveData", [&](bool ok, const CloudStorageError& e) {
            error = e;
            success = ok;
        });
        StepSeconds(1);
        // Success needs both no error code and no message. With nothing stored, the answer has the
        // code None but the message "No data found to update metadata", so the flag must be false.
        EXPECT_EQ(success, error.ErrorCode == CloudStorageErrorCode::None && error.Message.empty());
        return error;
    }
    // A saved game as another device (or a damaged client) left it.
    void PutSavedGame(const std::string& description, std::string_view data) {
        // The lambda copies the string view but not its characters, so the caller's text has to
        // live until the open is answered.
        services.OpenSavedGame("SaveData", [this, description, data](SavedGameRequestStatus,
                                                                     const Engine::SavedGameMetadata& game) {
            services.CommitSavedGame(game, description, {data.begin(), data.end()}, {});
        });
        // Flushes the requests at once, so the saved game is in place without moving the clock.
        services.CompletePendingRequests();
    }
    std::string Data() const {
        const auto game = services.FindSavedGame("SaveData");
        return game ? std::string(game->data.begin(), game->data.end()) : "<none>";
    }
    CloudMetadata Owner() const {
        // Call this only when a saved game exists, since the lookup result is dereferenced
        // directly.
        return CloudMetadata::Parse(services.FindSavedGame("SaveData")->metadata.description);
    }
    static double UnixMs() {
        // The unit of the metadata's Timestamp, so the two can be compared without conversion.
        return static_cast<double>((Engine::Clock::UtcNow().Ticks() - Engine::DateTime::UnixEpoch.Ticks()) /
                                   Engine::TimeSpan::TicksPerMillisecond);
    }
    static std::string ThisDevice() { return Engine::Platform::DeviceUniqueIdentifier(); }

    // Has to stay above the controller, which is initialised from it; members are constructed in
    // the order of declaration.
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    GameServices& services = GameServices::Instance();
    CloudSyncStorageController controller{settings};
};

TEST_F(AndroidCloudSyncStorageTest, TheModuleSignsInAndKeepsTheSavedGameWithThisDeviceAsItsOwner) {
    ASSERT_NE(dynamic_cast<AndroidCloudSyncStorage*>(&controller.Storage()), nullptr);
    ASSERT_TRUE(Initialize());
    EXPECT_TRUE(services.IsActivated());
    EXPECT_TRUE(services.IsDebugLogEnabled());  // the SDK logs at Debug

    const LoadAnswer empty = Load();
    EXPECT_EQ(empty.data, "");
    EXPECT_EQ(empty.deviceId, ThisDevice());
    // An empty cloud is not a failure: the code is None, and only the message and the platform
    // code EmptyData tell it from a loaded text.
    EXPECT_EQ(empty.error.ToString(), "[None] No data found:EmptyData");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "No data found for key: SaveData"));
    EXPECT_EQ(UpdateMetadata().ToString(), "[None] No data found to update metadata:EmptyData");

    Engine::Platform::Device().model = "Phone X";
    const double before = UnixMs();
    EXPECT_EQ(Save(R"({"Level":"3"})", true).ErrorCode, CloudStorageErrorCode::None);
    const double after = UnixMs();
    EXPECT_EQ(Data(), R"({"Level":"3"})");
    const CloudMetadata owner = Owner();
    EXPECT_EQ(owner.DeviceId, ThisDevice());
    EXPECT_EQ(owner.DeviceName, "Headless Device");  // the model as the storage was made
    EXPECT_EQ(owner.UserIdentifier, Core::Utilities::UserUtils::ConstantUserId());
    EXPECT_GE(owner.Timestamp, before);
    EXPECT_LE(owner.Timestamp, after);
    // In seconds the present time is about 1.7e9, a thousand times less, so this bound catches a
    // wrong unit. Through the two checks above it covers the stored timestamp too.
    EXPECT_GT(before, 1.7e12);  // milliseconds, not seconds

    const LoadAnswer loaded = Load();
    EXPECT_EQ(loaded.data, R"({"Level":"3"})");
    EXPECT_EQ(loaded.deviceId, ThisDevice());
    EXPECT_EQ(loaded.error.ErrorCode, CloudStorageErrorCode::None);
}

TEST_F(AndroidCloudSyncStorageTest, TheDeviceCheckKeepsAnotherDevicesSavedGameUntilThisDeviceTakesItOver) {
    ASSERT_TRUE(Initialize());
    PutSavedGame(CloudMetadata{1, "other", "Other Phone", "someone"}.ToJsonText(), "theirs");
    // Loading is never refused for ownership; the caller gets the other device's id and decides.
    EXPECT_EQ(Load().deviceId, "other");

    const CloudStorageError refused = Save("mine", true);
    EXPECT_EQ(refused.ErrorCode, CloudStorageErrorCode::DeviceIdMismatch);
    // The refusal comes after the read and before the commit, so the stored text is untouched.
    EXPECT_EQ(Data(), "theirs");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "[GameServices] Device ID mismatch. Current: " +
                                                              ThisDevice() + ", Saved: other"));

    // Takes the saved game over by committing the text just read with this device as the owner.
    // That is why "theirs" stays, and why the same checked save that was refused above now
    // succeeds.
    EXPECT_EQ(UpdateMetadata().ErrorCode, CloudStorageErrorCode::None);
    EXPECT_EQ(Data(), "theirs");
    EXPECT_EQ(Owner().DeviceId, ThisDevice());
    EXPECT_EQ(Save("mine", true).ErrorCode, CloudStorageErrorCode::None);
    EXPECT_EQ(Data(), "mine");

    // Gives the saved game back to the other device, so that the next save succeeds because the
    // check is off and not because this device already owns it.
    PutSavedGame(CloudMetadata{1, "other", "Other Phone", "someone"}.ToJsonText(), "theirs again");
    EXPECT_EQ(Save("mine without the check", false).ErrorCode, CloudStorageErrorCode::None);
    EXPECT_EQ(Data(), "mine without the check");
    EXPECT_EQ(Owner().DeviceId, ThisDevice());
}

// One description left on a saved game; `warns` says whether loading it must log that it does not
// parse.
struct DescriptionCase {
    const char* name;
    const char* description;
    bool warns;
};

class AndroidCloudSyncStorageDescriptionTest : public AndroidCloudSyncStorageTest,
                                               public ::testing::WithParamInterface<DescriptionCase> {};

// No owner: the load names this device and a save with the device check goes on. A description
// that does not parse counts as none, so that it never blocks the cloud copy for good.
TEST_P(AndroidCloudSyncStorageDescriptionTest,
       ASavedGameWithoutAReadableOwnerLoadsAsThisDevicesAndTakesSaves) {
    ASSERT_TRUE(Initialize());
    PutSavedGame(GetParam().description, "old");
    const LoadAnswer loaded = Load();
    EXPECT_EQ(loaded.data, "old");
    EXPECT_EQ(loaded.deviceId, ThisDevice());
    EXPECT_EQ(loaded.error.ErrorCode, CloudStorageErrorCode::None);
    EXPECT_EQ(log.Contains(Engine::LogChannel::Warning, "does not parse"), GetParam().warns);
    EXPECT_EQ(Save("new", true).ErrorCode, CloudStorageErrorCode::None);
    EXPECT_EQ(Data(), "new");
    EXPECT_EQ(Owner().DeviceId, ThisDevice());
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

// "[1,2]" is valid JSON but no object, and a DeviceId of 7 is no string, so both warn. An empty
// description and one without a DeviceId merely name no owner and stay quiet. The names become
// part of the test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Descriptions, AndroidCloudSyncStorageDescriptionTest,
                         ::testing::Values(DescriptionCase{"Empty", "", false},
                                           DescriptionCase{"NotJson", "written by an old client", true},
                                           DescriptionCase{"NotAnObject", "[1,2]", true},
                                           DescriptionCase{"WrongType", R"({"DeviceId":7})", true},
                                           DescriptionCase{"NoDevice", R"({"DeviceName":"x"})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AndroidCloudSyncStorageTest, RequestStatusesMapToStorageErrors) {
    struct Case {
        SavedGameRequestStatus status;
        CloudStorageErrorCode code;
    };
    // NotAvailable stands for the statuses without a code of their own, which fall back to
    // Generic.
    for (const Case& c :
         {Case{SavedGameRequestStatus::BadInputError, CloudStorageErrorCode::InvalidParameter},
          Case{SavedGameRequestStatus::AuthenticationError, CloudStorageErrorCode::AccountUnavailable},
          Case{SavedGameRequestStatus::InternalError, CloudStorageErrorCode::ServiceUnavailable},
          Case{SavedGameRequestStatus::TimeoutError, CloudStorageErrorCode::NetworkError},
          Case{SavedGameRequestStatus::NotAvailable, CloudStorageErrorCode::Generic}}) {
        const CloudStorageError error =
            AndroidCloudSyncStorage::ErrorOf(c.status, "Failed to read game data");
        EXPECT_EQ(error.ErrorCode, c.code) << Engine::ToString(c.status);
        EXPECT_EQ(error.Message, "Failed to read game data: " + Engine::ToString(c.status));
        EXPECT_EQ(error.PlatformErrorCode, std::to_string(static_cast<int>(c.status)));
    }
    EXPECT_EQ(AndroidCloudSyncStorage::ErrorOf(SavedGameRequestStatus::Success, "x").ErrorCode,
              CloudStorageErrorCode::None);

    // A request the service refuses fails at the open, before any read or write.
    ASSERT_TRUE(Initialize());
    // Set after the sign-in, so that only the saved-game request fails. The open reports Generic
    // whatever the status: the TimeoutError that maps to NetworkError in the table above does not
    // do so here.
    services.SetRequestFailure(SavedGameRequestStatus::TimeoutError);
    EXPECT_EQ(Load().error.ToString(), "[Generic] Failed to open saved game metadata: TimeoutError");
    EXPECT_TRUE(log.Contains(
        Engine::LogChannel::Error,
        "[GameServices] Error opening saved game metadata for key: SaveData, status: TimeoutError"));
}

TEST_F(AndroidCloudSyncStorageTest, ADeviceWithoutGameServicesHasNoCloudAndSaysSoWithoutAnErrorLine) {
    // Undoes the fixture's setting before the controller is initialised, so the module finds no
    // services from the start.
    services.SetAvailable(false);
    CloudStorageError error;
    controller.Initialize([&error](bool, const CloudStorageError& e) { error = e; });
    StepSeconds(1);
    EXPECT_EQ(error.ErrorCode, CloudStorageErrorCode::PlatformNotSupported);
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(services.CallLog().Count(), 0u);  // no sign-in tried
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

TEST_F(AndroidCloudSyncStorageTest, AFailedSilentSignInFailsTheInitialisationAndALaterSignInMakesItReady) {
    // Affects only the silent sign-in that Initialize tries; the later Authenticate is still free
    // to succeed.
    services.SetSilentSignInResult(Engine::GameServicesSignInStatus::Canceled);
    CloudStorageError error;
    controller.Initialize([&error](bool, const CloudStorageError& e) { error = e; });
    StepSeconds(1);
    EXPECT_EQ(error.ToString(), "[AccountUnavailable] Game services authentication failed:Canceled");
    EXPECT_FALSE(controller.IsInitialized());

    std::vector<std::string> reports;
    // Added after the failed initialisation, so the list holds only what the later sign-in causes.
    controller.OnCloudOperation.Add([&reports](const CloudOperationEventArgs& args) {
        reports.push_back(Engine::ToString(args.OperationType) + (args.Success ? " ok" : " failed"));
    });
    bool signedIn = false;
    controller.Authenticate([&signedIn](bool ok, const CloudStorageError&) { signedIn = ok; });
    StepSeconds(1);
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(controller.IsAuthenticated());
    EXPECT_TRUE(controller.IsInitialized());
    // The sign-in itself finishes the initialisation and is reported as such, without a second
    // call to Initialize.
    EXPECT_EQ(reports, std::vector<std::string>{"Initialize ok"});
    EXPECT_EQ(Save("after sign-in", true).ErrorCode, CloudStorageErrorCode::None);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage
