// How often a launch makes the disk sync: each sync costs milliseconds on a phone's flash, so a
// launch that syncs file by file is slow to start and to quit. Counted through DiskSync, which sees
// our own atomic writes and every sync of the save database.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/io/Preferences.h"
#include "engine/io/SyncRecorder.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "sdk/core/SdkScene.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core {
namespace {

class LaunchSyncsTest : public Testing::SdkTest {
protected:
    // What the game runner does when the player quits.
    static void Quit() {
        Engine::FrameLoop::BroadcastQuit();
        ASSERT_TRUE(Engine::Preferences::Save());
        Engine::Runtime::ResetWorld();
    }

    // Files of the stand-ins for the device's own services (its two key-value storages, the remote
    // configuration's cache), whose writes a phone makes outside the game's process.
    static bool IsDeviceServiceFile(const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        return name.find(Engine::DeviceKeyValueStorage::kBackedUpFileName) != std::string::npos ||
               name.find(Engine::DeviceKeyValueStorage::kKeychainFileName) != std::string::npos ||
               file.parent_path().filename() == "RemoteConfig" ||
               file.parent_path().filename() == "SimulatedAttribution" ||
               file.parent_path().filename() == "SimulatedDevice";
    }

    // The syncs of the game's own files; a folder sync counts for the file synced just before it.
    static size_t GameSyncs(const Engine::SyncRecorder& syncs) {
        size_t count = 0;
        bool lastFileIsDevice = false;
        for (const auto& entry : syncs.Entries()) {
            if (entry.kind == Engine::SyncKind::File) lastFileIsDevice = IsDeviceServiceFile(entry.path);
            if (!lastFileIsDevice) ++count;
        }
        return count;
    }

    static std::string Listing(const Engine::SyncRecorder& syncs) {
        std::string listing;
        for (const auto& entry : syncs.Entries())
            listing +=
                (entry.kind == Engine::SyncKind::File ? "file   " : "folder ") + entry.path.string() + "\n";
        return listing;
    }
};

// A first launch syncs twenty times, each for something a player relies on, eleven of them for the
// game's own files and nine for the stand-ins of the device's services:
// - (device) the new user id in the two device storages: a file each, then their folder once (3);
//   the id is what finds the player's save, and the preferences take it from there until saved;
// - the first write to the new database's WAL: its header, which must be on disk before any frame,
//   and its folder, which makes the names of the WAL and of the database durable before a checkpoint
//   writes into the database (2);
// - (device) the activated remote configuration: its file and its folder (2);
// - (device) the attribution service's install marker: its file and its folder (2);
// - (device) the notification centre with the default channel registered: its file and its folder (2);
// - the first records of every save class pass the WAL's limit once: its checkpoint syncs the WAL, the
//   database and the WAL's new header (3);
// - the store catalogue with the store's answer: its file and its folder (2);
// - the preferences at quit: file and folder (2);
// - the close of the new database, which makes the quit's save survive a power cut: its WAL, then
//   the database's own header (2).
// No rollback journal: creating the database through one cost three more.
// The database keeps its WAL between runs (checkpointed as it grows), and every later launch counts
// itself in it, so its exit syncs that WAL once and nothing more: the unchanged preferences are not
// written again, and the kept WAL's name needs no folder sync.
TEST_F(LaunchSyncsTest, AFirstLaunchSyncsOnlyWhatMustSurviveAndALaterExitOnlyItsWal) {
    Engine::SyncRecorder syncs;
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    Step(30);
    Quit();
    EXPECT_LE(syncs.Count(), 20u) << Listing(syncs);
    EXPECT_LE(GameSyncs(syncs), 11u) << Listing(syncs);
    EXPECT_EQ(Listing(syncs).find("-journal"), std::string::npos) << Listing(syncs);

    Restart();
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    Step(30);
    syncs.Clear();
    Quit();
    EXPECT_LE(syncs.Count(), 1u) << Listing(syncs);
    EXPECT_EQ(Listing(syncs).find(Engine::Preferences::kFileName), std::string::npos) << Listing(syncs);
}

// A first launch killed before its quit left the new id in the storages only (or, when neither took
// it, in the preferences saved at once): the next launch finds the same id, and so the same save.
TEST_F(LaunchSyncsTest, AFirstLaunchKilledBeforeItsQuitKeepsItsUserId) {
    for (const bool storagesFail : {false, true}) {
        SCOPED_TRACE(storagesFail ? "storages failing" : "storages working");
        Engine::DeviceKeyValueStorage::BackedUp()->SetFailing(storagesFail);
        Engine::DeviceKeyValueStorage::Keychain()->SetFailing(storagesFail);
        ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
        const std::string id = Utilities::UserUtils::ConstantUserId();
        Restart();
        ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
        EXPECT_EQ(Utilities::UserUtils::ConstantUserId(), id);
        Restart();
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
    }
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core
