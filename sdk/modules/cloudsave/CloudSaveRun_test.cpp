// Whole runs of the SDK with the game services on: the save store mirrors into the cloud saved game
// in a shared folder, the quit sends what the cooldown still held back, and a second device restores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/StaticClass.h"
#include "engine/services/GameServices.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/cloudsave/CloudMetadata.h"
#include "sdk/core/cloudsave/CloudSyncStorageController.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/savesystem/TestSaveClasses.h"

namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage {
namespace {

using Core::SaveSystem::SaveManager;
using Core::SaveSystem::Testing::ProgressSave;

class CloudSaveRunTest : public Core::Testing::SdkTest {
protected:
    // One run of the game on a device: the cloud folder shared, the data folder its own.
    void StartRun(const std::string& deviceId, float secondsAfterStart = 12, float latencySeconds = 0.2f) {
        Engine::EnsureRegistered<ProgressSave>();
        Engine::Platform::Device().uniqueIdentifier = deviceId;
        auto& services = Engine::GameServices::Instance();
        services.SetAvailable(true);
        services.SetSavedGamesFolder(cloud_.Path());
        services.SetLatency(latencySeconds);
        ASSERT_TRUE(Core::SdkScene::RunStartUp(600, FrameStep()));
        // By default past the read at the start and the second one after the cooldown that ends the
        // first read of the installation.
        StepRealSeconds(secondsAfterStart);
    }

    // As the device ends the application, then the process.
    void EndRun() {
        Engine::FrameLoop::BroadcastFocus(false);
        Engine::FrameLoop::BroadcastPause(true);
        Engine::FrameLoop::BroadcastQuit();
        Engine::Runtime::ResetWorld();
    }

    std::string CloudText() const {
        const auto game = Engine::GameServices::Instance().FindSavedGame(SaveManager::kCloudSaveKey);
        return game ? std::string(game->data.begin(), game->data.end()) : "";
    }
    std::string CloudOwner() const {
        const auto game = Engine::GameServices::Instance().FindSavedGame(SaveManager::kCloudSaveKey);
        return game ? Core::CloudSave::CloudMetadata::Parse(game->metadata.description).DeviceId : "";
    }

    // Error lines about the cloud or the game services (other suites of this executable register
    // remote-configuration classes of their own, which the start-up complains about).
    std::vector<std::string> CloudErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            const bool aboutTheCloud = entry.message.find("loud") != std::string::npos ||
                                       entry.message.find("GameServices") != std::string::npos ||
                                       entry.message.find("saved game") != std::string::npos;
            if (aboutTheCloud && entry.channel == Engine::LogChannel::Error) lines.push_back(entry.message);
        }
        return lines;
    }

    Engine::TemporaryFolder cloud_{"cloud-saves"};
};

TEST_F(CloudSaveRunTest, TheStoreTalksToTheModuleInstalledBeforeItStarted) {
    StartRun("first");
    auto* controller = dynamic_cast<Core::CloudSave::CloudSyncStorageController*>(
        &Core::CloudSave::ICloudStorageController::Current());
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(dynamic_cast<AndroidCloudSyncStorage*>(&controller->Storage()), nullptr);
    EXPECT_TRUE(SaveManager::IsCloudChecked());
    EXPECT_EQ(SaveManager::CloudStorageState(), Core::CloudSave::CloudStorageInitializeState::Initialized);
    // The reachability news of the start does not start a second read while the first runs.
    EXPECT_EQ(CountOf("already initializing"), 0);
    EXPECT_EQ(CloudErrorLines(), std::vector<std::string>{});
}

TEST_F(CloudSaveRunTest, AQuitOneSecondAfterASaveStillWritesTheCloudCopy) {
    StartRun("first");
    ProgressSave::Level = 10;
    SaveManager::SaveClass<ProgressSave>();
    StepRealSeconds(1);
    ASSERT_NE(CloudText().find(R"("Level":"10")"), std::string::npos) << CloudText();

    ProgressSave::Level = 11;
    SaveManager::SaveClass<ProgressSave>();  // inside the cooldown: deferred
    StepRealSeconds(1);
    EXPECT_EQ(CloudText().find(R"("Level":"11")"), std::string::npos);
    Engine::FrameLoop::BroadcastQuit();
    EXPECT_NE(CloudText().find(R"("Level":"11")"), std::string::npos) << CloudText();

    // A save after the store's own quit (the game's last write) goes out at once too.
    ProgressSave::Level = 12;
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_NE(CloudText().find(R"("Level":"12")"), std::string::npos) << CloudText();
    EXPECT_EQ(CloudErrorLines(), std::vector<std::string>{});
}

TEST_F(CloudSaveRunTest, ARunQuittingBeforeTheFirstReadOfTheInstallationEndsStillWritesTheCloudCopy) {
    StartRun("first", 1);
    ProgressSave::Level = 7;
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(CloudText(), "");
    EndRun();
    EXPECT_NE(CloudText().find(R"("Level":"7")"), std::string::npos) << CloudText();
    EXPECT_EQ(CloudOwner(), "first");
}

TEST_F(CloudSaveRunTest, ASecondDeviceRestoresTheCloudCopyAndBecomesItsOwner) {
    StartRun("first");
    ProgressSave::Level = 3;
    ProgressSave::Name = "Ada";
    SaveManager::SaveClass<ProgressSave>();
    EndRun();
    ASSERT_EQ(CloudOwner(), "first");

    Restart();
    Engine::TemporaryFolder secondDevice("second-device");
    Engine::Paths::SetPersistentDataPath(secondDevice.Path());
    StartRun("second");
    EXPECT_EQ(ProgressSave::Level, 3);
    EXPECT_EQ(ProgressSave::Name.Get(), "Ada");
    EXPECT_EQ(CloudOwner(), "second");
    EXPECT_EQ(CountOf("Update metadata success"), 1);
    EXPECT_EQ(CountOf("Restoring has started!"), 1);
    EXPECT_EQ(CloudErrorLines(), std::vector<std::string>{});

    // The saves of the second device, the owner now, reach the cloud.
    ProgressSave::Level = 4;
    SaveManager::SaveClass<ProgressSave>();
    EndRun();
    EXPECT_NE(CloudText().find(R"("Level":"4")"), std::string::npos) << CloudText();
    Engine::Paths::SetPersistentDataPath(DataDir());
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage
