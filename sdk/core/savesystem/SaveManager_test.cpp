/*
 * Runs the save store against a real database in a temporary folder. A typical test sets static
 * members of the save classes, saves them, calls Restart() to put the statics back to their
 * defaults, then loads and compares, so a value that returns must have come from disk or from the
 * installed cloud controller. The fixtures build on each other: local storage first, then a
 * controllable cloud, then the store as a component driven by frame-loop steps. A restart also
 * ends the store and cloud set-up of the earlier run, which is why tests that go on using either
 * create or install it again. Some tests open the database themselves, and do so only after a
 * restart has closed it.
 */
#include "sdk/core/savesystem/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/storage/ObjectDatabase.h"
#include "engine/storage/SqliteConnection.h"
#include "sdk/core/cloudsave/ICloudStorageController.h"
#include "sdk/core/savesystem/DatabasePref.h"
#include "sdk/core/savesystem/FakeCloudStorageController.h"
#include "sdk/core/savesystem/SaveManagerState.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/savesystem/TestSaveClasses.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing {
namespace {

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogChannel;

// Adds to the shared fixture what the local tests need: the path of one user's database, a full
// set of member values and a raw look at the write-ahead log.
class SaveManagerTest : public SaveStoreTest {
protected:
    // Holds only while a test stays with the constant user id; the test that sets other ids builds
    // its paths by hand.
    fs::path DatabaseFile() const {
        return dataPath_ / "SaveDatabases" / ("default_" + Utilities::UserUtils::ConstantUserId());
    }

    // Gives the members values that differ from the initial ones checked later (Level 1, Name
    // "player", Consent "unknown"), so a leftover default cannot pass for a loaded value. The
    // members that must not be saved are set as well, or their return to 0 would prove nothing.
    // Only statics change here; nothing is stored until a save.
    static void SetProgress() {
        ProgressSave::Level = 42;
        ProgressSave::Name = "Ada";
        ProgressSave::Stars = {3, 2, 1};
        ProgressSave::DeviceOnly = true;
        ProgressSave::JsonProp = 7;
        ProgressSave::PlainProperty = 8;
        ProgressSave::Ignored = 9;
        ProgressSave::hidden = 10;
        ProgressSave::renamed = 11;
        KeyedSave::Consent = "accepted";
    }

    // The WAL's bytes: unchanged exactly when nothing was written. (Its size alone stops growing once
    // the WAL reaches its limit and is checkpointed, which the saves of every registered class reach.)
    std::string Wal() const {
        // A file that cannot be opened reads as an empty string, so a caller comparing two results
        // must first make sure that the earlier one is not empty.
        std::ifstream in(DatabaseFile().string() + "-wal", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// Follows two classes through save, mirror, restart and load, then looks at the stored records
// directly. KeyedSave differs from ProgressSave in two ways that matter here: it has a custom key
// and it is not mirrored.
TEST_F(SaveManagerTest, SaveableMembersRoundTripAndSurviveARestart) {
    SaveManager::LoadAllClasses();
    SetProgress();
    SaveManager::SaveClass<ProgressSave>();
    SaveManager::SaveClass<KeyedSave>();

    // The cloud mirror holds the synced, saveable members only.
    const auto mirror = SaveManager::LocalSaveData();
    // A fatal assertion, because the at() calls below would throw if the class were missing.
    ASSERT_TRUE(mirror.count("Tests.SaveStore.ProgressSave"));
    std::vector<std::string> keys;
    for (const auto& [key, text] : mirror.at("Tests.SaveStore.ProgressSave")) keys.push_back(key);
    // DeviceOnly is missing here and yet comes back from disk below: it is saved but not synced.
    // The member renamed appears under its stored name, Renamed.
    EXPECT_EQ(keys, (std::vector<std::string>{"JsonProp", "Level", "Name", "Renamed", "Stars"}));
    EXPECT_EQ(mirror.at("Tests.SaveStore.ProgressSave").at("Stars"), "[3,2,1]");
    EXPECT_FALSE(mirror.count("CustomKey"));

    Restart();
    // Checked before loading, to show that the restart really cleared the static and that the 42
    // below is read back.
    EXPECT_EQ(ProgressSave::Level, 1);
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 42);
    EXPECT_EQ(ProgressSave::Name.Get(), "Ada");
    EXPECT_EQ(ProgressSave::Stars.Get(), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(ProgressSave::DeviceOnly);
    EXPECT_EQ(ProgressSave::JsonProp, 7);
    EXPECT_EQ(ProgressSave::renamed, 11);
    EXPECT_EQ(ProgressSave::PlainProperty, 0);
    EXPECT_EQ(ProgressSave::Ignored, 0);
    EXPECT_EQ(ProgressSave::hidden, 0);
    EXPECT_EQ(KeyedSave::Consent.Get(), "accepted");

    // Records are keyed by user id, class key (a custom key when given) and server name.
    const std::string userId = Utilities::UserUtils::ConstantUserId();
    // Closes the store's database, so that the test can open the same file itself.
    Restart();
    Engine::Storage::ObjectDatabase database(DatabaseFile(), TestDatabaseKey(), DatabasePref::Schema());
    // The last part, prod, is the server name that TestSettings selects; another server name would
    // give another record for the same user and class.
    EXPECT_NE(database.Find(userId + "_Tests.SaveStore.ProgressSave_prod"), nullptr);
    auto keyed = database.Find(userId + "_CustomKey_prod");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->OwnerId(), userId);
    // Members are stored as JSON text, so the quotes belong to the stored string.
    EXPECT_EQ(keyed->Get("Consent"), "\"accepted\"");
}

// Takes the log's bytes as the measure of writing: equal bytes after further saves mean that those
// saves wrote nothing.
TEST_F(SaveManagerTest, UnchangedMembersAreNotWrittenAgain) {
    SaveManager::LoadAllClasses();
    SetProgress();
    SaveManager::SaveAllClasses(false);
    const std::string afterFirst = Wal();
    // Without this, two unreadable logs would compare equal and the test would pass without
    // checking anything.
    ASSERT_FALSE(afterFirst.empty());
    SaveManager::SaveClass<ProgressSave>();
    SaveManager::SaveAllClasses(false);
    KeyedSave::Consent = "accepted";  // the same text as before
    SaveManager::SaveClass<KeyedSave>();
    // Compared inside EXPECT_TRUE, so that a failure does not print the binary contents of the
    // log.
    EXPECT_TRUE(Wal() == afterFirst);
    // The counter-check: a real change must move the bytes, or the equality above would say
    // nothing.
    ProgressSave::Level = 43;
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_FALSE(Wal() == afterFirst);
}

// Covers the cases where the static, the record and the mirror drift apart without an assignment
// to the static, so a save that only asked whether a member had been assigned would miss them.
TEST_F(SaveManagerTest, ChangesThatNoTypedCopyHasSeenAreWritten) {
    SaveManager::LoadAllClasses();
    SetProgress();
    SaveManager::SaveClass<ProgressSave>();
    const std::string key = Utilities::UserUtils::ConstantUserId() + "_Tests.SaveStore.ProgressSave_prod";
    // A reference into the store's state, used only up to the next restart; after it the record is
    // looked up afresh.
    auto& entry = State().local.recordOfClass.at(typeid(ProgressSave));

    // Changed in place, past any setter.
    ProgressSave::Stars.Ref().push_back(0);
    // The list grew from 3,2,1 to 3,2,1,0 without being assigned, so the save has to notice the
    // new contents.
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(entry.record->Get("Stars"), "[3,2,1,0]");

    // Written by somebody else: the unchanged value goes back in, to the record and the mirror.
    State().local.databaseOfClass.at(typeid(ProgressSave))
        ->Write(entry.record, {{"Level", "5"}}, Engine::Storage::WriteMode::Synchronous);
    // The static still holds 42 while the record now says 5, so the save has to compare with the
    // record and not just with what it wrote last.
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(entry.record->Get("Level"), "42");

    // Deleted, then saved unchanged: stored again.
    SaveManager::DeleteField(typeid(ProgressSave), {"Name"});
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(SaveManager::LocalSaveData().at("Tests.SaveStore.ProgressSave").at("Name"), "\"Ada\"");
    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 42);
    EXPECT_EQ(ProgressSave::Name.Get(), "Ada");
    EXPECT_EQ(ProgressSave::Stars.Get(), (std::vector<int>{3, 2, 1, 0}));

    // A value stored in another spelling is stored in the usual one at the next save.
    Restart();
    {
        // The block closes this second database object before the store opens the same file below.
        Engine::Storage::ObjectDatabase database(DatabaseFile(), TestDatabaseKey(), DatabasePref::Schema());
        database.Write(database.Find(key), {{"Level", "12.0"}}, Engine::Storage::WriteMode::Synchronous);
    }
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 12);
    // The static is 12 from loading and has not changed since, yet the save must still replace the
    // stored text 12.0 with 12.
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(State().local.recordOfClass.at(typeid(ProgressSave)).record->Get("Level"), "12");
    EXPECT_EQ(SaveManager::LocalSaveData().at("Tests.SaveStore.ProgressSave").at("Level"), "12");
}

// Checks that a failed save does not mark its good members as written. Apples is not touched again
// after the failure, so the second save has to store it by itself.
TEST_F(SaveManagerTest, AMemberWhoseTextFailsHoldsNoOtherMemberBackFromTheNextSave) {
    SaveManager::LoadAllClasses();
    CheckedSave::Apples = 5;
    // At -1 the save of this class reports an error; at 3, further down, it goes through.
    CheckedSave::Balance = -1;
    {
        LogCapture log;
        SaveManager::SaveClass<CheckedSave>();
        EXPECT_TRUE(log.Contains(LogChannel::Error, "Could not save " + std::string(CheckedSave::FullName)));
    }
    CheckedSave::Balance = 3;
    SaveManager::SaveClass<CheckedSave>();
    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(CheckedSave::Apples, 5);
    EXPECT_EQ(CheckedSave::Balance, 3);
}

// Stores a different level under each id, then reads them all back, and finally looks at the file
// names in the folder.
TEST_F(SaveManagerTest, EveryUserIdHasADatabaseOfItsOwnThatFitsTheFileSystem) {
    // Ids that a simple name rule would mix up or misplace: a_b, a/b and the one with a zero byte
    // become one name if odd characters turn into underscores, and ../../escape would leave the
    // folder. The explicit length 3 keeps the zero byte in the string, since a plain literal would
    // end there. The three long ids exceed the 215 characters left by the limit checked below (255
    // - 32 = 223) once the 8 of default_ are taken off.
    const std::vector<std::string> ids = {"0f8fad5b-d9cb-469f-a165-70867728950e", "a_b", "a/b", std::string("a\0b", 3),
                                          "../../escape", "\xC3\xBC" "ber", std::string(239, 'x'), std::string(240, 'x'),
                                          std::string(4000, 'x')};
    LogCapture log;
    for (size_t i = 0; i < ids.size(); ++i) {
        Restart();
        // Set after the restart, which resets the user id, and before loading, because the id
        // decides which database is opened.
        Utilities::UserUtils::SetUserIdAndPassword(ids[i], "password");
        SaveManager::LoadAllClasses();
        // The nine ids get levels 100 to 108.
        ProgressSave::Level = static_cast<int>(100 + i);
        SaveManager::SaveClass<ProgressSave>();
    }
    // A second pass, begun only after all ids are written: if two ids shared a database, the later
    // level would have replaced the earlier one and show up here.
    for (size_t i = 0; i < ids.size(); ++i) {
        Restart();
        Utilities::UserUtils::SetUserIdAndPassword(ids[i], "password");
        SaveManager::LoadAllClasses();
        // Names a failing id by its length, which keeps zero bytes and thousands of characters out
        // of the message.
        EXPECT_EQ(ProgressSave::Level, static_cast<int>(100 + i)) << ids[i].size();
    }
    EXPECT_FALSE(log.Contains(LogChannel::Error, "Could not open"));

    // Ordinary ids keep their names; one database per id (beside the WAL it keeps between runs),
    // every name within the file system's limit with room for a companion's or a set-aside suffix.
    Restart();
    EXPECT_TRUE(fs::exists(dataPath_ / "SaveDatabases" / ("default_" + ids[0])));
    EXPECT_TRUE(fs::exists(dataPath_ / "SaveDatabases" / "default_a_b"));
    size_t files = 0;
    for (const auto& file : fs::directory_iterator(dataPath_ / "SaveDatabases")) {
        const std::string name = file.path().filename().string();
        if (name.ends_with("-wal")) continue;
        ++files;
        EXPECT_LE(name.size(), 255u - 32u);
    }
    // Fewer files would mean shared databases or one placed outside the folder; more would mean an
    // id with two.
    EXPECT_EQ(files, ids.size());
}

// Changes the database key between two runs, and checks that the store stays usable under the new
// one.
TEST_F(SaveManagerTest, RecordsUnderAnotherKeyFallBackToInitialValuesWithAnErrorLine) {
    SaveManager::LoadAllClasses();
    SetProgress();
    SaveManager::SaveAllClasses(false);

    // Seed 9 gives a key that starts at 9 * 31 = 279, cut to the byte 23, where the usual seed 3
    // starts at 93, so the two keys differ in every byte.
    Restart(/*keySeed=*/9);
    {
        LogCapture log;
        SaveManager::LoadAllClasses();
        EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot be read"));
    }
    EXPECT_EQ(ProgressSave::Level, 1);
    ProgressSave::Level = 5;
    SaveManager::SaveClass<ProgressSave>();
    // The seed has to be passed again, because Restart() falls back to 3 when called without one.
    Restart(9);
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 5);
}

// Damages the file itself rather than its contents, and expects the load to report it and go on
// with defaults.
TEST_F(SaveManagerTest, ATruncatedDatabaseFileFallsBackToInitialValuesWithAnErrorLine) {
    SaveManager::LoadAllClasses();
    SetProgress();
    for (int i = 0; i < 50; ++i) {
        // Neighbouring rounds use different letters (round 25 writes z, round 26 starts again at
        // a), so each save has a changed member to write.
        ProgressSave::Name = std::string(300, static_cast<char>('a' + i % 26));
        SaveManager::SaveAllClasses(false);
    }
    Restart();
    // The WAL kept at close is folded into the file, which is then cut.
    Engine::Storage::SqliteConnection(DatabaseFile()).Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // The cut comes after the checkpoint, because pages still held in the log could be read from
    // there and hide the damage.
    fs::resize_file(DatabaseFile(), fs::file_size(DatabaseFile()) / 3);
    LogCapture log;
    SaveManager::LoadAllClasses();
    EXPECT_TRUE(log.Contains(LogChannel::Error, "is damaged"));
    EXPECT_EQ(ProgressSave::Level, 1);
    // Both classes live in the one file, so both fall back.
    EXPECT_EQ(KeyedSave::Consent.Get(), "unknown");
}

// Checks that a bad stored member costs only itself: Level and Stars fall back while Name still
// loads from the same record.
TEST_F(SaveManagerTest, AStoredValueThatDoesNotParseKeepsTheInitialValue) {
    SaveManager::LoadAllClasses();
    SetProgress();
    SaveManager::SaveClass<ProgressSave>();
    const std::string key = Utilities::UserUtils::ConstantUserId() + "_Tests.SaveStore.ProgressSave_prod";
    Restart();
    {
        Engine::Storage::ObjectDatabase database(DatabaseFile(), TestDatabaseKey(), DatabasePref::Schema());
        // Two kinds of bad text: valid JSON of the wrong type for Level, and JSON that breaks off
        // for Stars.
        database.Write(database.Find(key), {{"Level", "\"forty\""}, {"Stars", "[1,"}}, Engine::Storage::WriteMode::Synchronous);
    }
    LogCapture log;
    SaveManager::LoadAllClasses();
    // Exactly one error for each bad member, and none for the good ones.
    EXPECT_EQ(log.Count(LogChannel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "| Load"));
    EXPECT_EQ(ProgressSave::Level, 1);
    EXPECT_TRUE(ProgressSave::Stars.Get().empty());
    EXPECT_EQ(ProgressSave::Name.Get(), "Ada");
}

// Saves two members by name, then deletes one of them, each time restarting to see what the record
// holds.
TEST_F(SaveManagerTest, NamedFieldsAreSavedLoadedAndDeleted) {
    SaveManager::LoadAllClasses();
    std::vector<std::string> saved;
    SaveManager::OnFieldSaved.Add([&saved](std::type_index, const std::string& name) { saved.push_back(name); });
    SetProgress();
    // Goes by the member's name in code, renamed, and the event reports that name too, although
    // the mirror lists it as Renamed.
    SaveManager::SaveField<ProgressSave>(false, {"Level", "renamed"});
    EXPECT_EQ(saved, (std::vector<std::string>{"Level", "renamed"}));

    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 42);
    EXPECT_EQ(ProgressSave::renamed, 11);
    EXPECT_EQ(ProgressSave::Name.Get(), "player");  // not named, so not saved

    SaveManager::DeleteField(typeid(ProgressSave), {"Level"});
    EXPECT_FALSE(SaveManager::LocalSaveData().at("Tests.SaveStore.ProgressSave").count("Level"));
    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 1);
    // Deleting Level left the other saved member in place.
    EXPECT_EQ(ProgressSave::renamed, 11);
}

// Shows that a save refused during a restore is dropped and not queued for later.
TEST_F(SaveManagerTest, ASaveDuringARestoreIsSkippedAndWritesAfterIt) {
    SaveManager::LoadAllClasses();
    ProgressSave::Level = 3;
    SaveManager::StartRestore();
    {
        LogCapture log;
        SaveManager::SaveClass<ProgressSave>();
        EXPECT_TRUE(log.Contains(LogChannel::Warning, "Tried to save Tests.SaveStore.ProgressSave while restoring. Skipping."));
    }
    SaveManager::FinishRestore();
    Restart();
    SaveManager::LoadAllClasses();
    // Finishing the restore wrote nothing, so the 3 was lost with the restart.
    EXPECT_EQ(ProgressSave::Level, 1);

    ProgressSave::Level = 3;
    SaveManager::SaveClass<ProgressSave>();
    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 3);
}

// Installs a controllable cloud for each test. The pointer is shared with the installed
// controller, so a test can plant data and read call counts while the store uses it.
class SaveManagerCloudTest : public SaveManagerTest {
protected:
    void SetUp() override {
        // The base set-up restarts the engine, so the controller has to go in after it.
        SaveManagerTest::SetUp();
        Install();
    }
    // Makes a new controller on each call, so the counts and data of an earlier run do not carry
    // over.
    void Install() {
        cloud_ = std::make_shared<FakeCloudStorageController>();
        CloudSave::ICloudStorageController::Install(cloud_);
    }
    std::shared_ptr<FakeCloudStorageController> cloud_;
};

// The cloud is read before the classes load, so the load itself picks up the synced values.
TEST_F(SaveManagerCloudTest, AFreshInstallTakesTheSyncedCloudValuesButKeepsDeviceLocalState) {
    cloud_->ownerDeviceId = "another-device";
    // The data maps class key to member to JSON text held as a string, which is why a text value
    // is quoted twice and Level is "77". It also holds members that are not synced, to show that
    // they are ignored.
    cloud_->data = R"({"Tests.SaveStore.ProgressSave":{"Level":"77","Name":"\"Cloudy\"","DeviceOnly":"true"},)"
                   R"("CustomKey":{"Consent":"\"from-other-device\""}})";
    ReadCloudAtCreation();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(cloud_->metadataCount, 1);
    // The data belonged to another device before; reading it hands the ownership to this one.
    EXPECT_EQ(cloud_->ownerDeviceId, FakeCloudStorageController::ThisDevice());
    EXPECT_EQ(ProgressSave::Level, 77);
    EXPECT_EQ(ProgressSave::Name.Get(), "Cloudy");
    EXPECT_FALSE(ProgressSave::DeviceOnly);
    EXPECT_EQ(KeyedSave::Consent.Get(), "unknown");
    EXPECT_TRUE(SaveManager::IsCloudChecked());
}

// The reverse order of the test above: the classes load first from disk, so the cloud data arrives
// as a restore over values already in use.
TEST_F(SaveManagerCloudTest, ARestoreOverwritesSyncedStaticsOnlyAndReachesTheRecordsWithTheNextSave) {
    SaveManager::LoadAllClasses();
    ProgressSave::Level = 2;
    ProgressSave::DeviceOnly = true;
    KeyedSave::Consent = "mine";
    SaveManager::SaveAllClasses(false);

    Restart();
    Install();
    cloud_->ownerDeviceId = "another-device";
    cloud_->data = R"({"Tests.SaveStore.ProgressSave":{"Level":"9","DeviceOnly":"false"},)"
                   R"("CustomKey":{"Consent":"\"theirs\""}})";
    int restores = 0;
    SaveManager::OnRestoreFinished.Add([&restores] { ++restores; });
    SaveManager::LoadAllClasses();
    ReadCloudAtCreation();
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(SaveManager::IsRestoring());
    EXPECT_EQ(ProgressSave::Level, 9);
    // The cloud says false, but the member is not synced, so the value loaded from disk stays.
    EXPECT_TRUE(ProgressSave::DeviceOnly);
    EXPECT_EQ(KeyedSave::Consent.Get(), "mine");

    // Level was stored as 2 before. The restart below installs no cloud data, so the 9 found after
    // it can only come from what this save wrote.
    SaveManager::SaveAllClasses(false);
    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 9);
}

TEST_F(SaveManagerCloudTest, OperationsAreKeptPerTypeAndLogged) {
    SaveManager::LoadAllClasses();
    // Subscribed before the read, so that the result of the Load operation reaches the store.
    SubscribeCloudController();
    SDKLog::SetLogLevel(LogLevel::Info, true);
    LogCapture log;
    ReadCloudAtCreation();
    EXPECT_TRUE(log.Contains("Cloud operation Load succeeded for key: SaveData"));
    EXPECT_EQ(SaveManager::CloudStorageOperationsLastErrorCode().at(CloudSave::CloudOperationType::Load),
              CloudSave::CloudStorageErrorCode::None);
    EXPECT_EQ(SaveManager::CloudStorageState(), CloudSave::CloudStorageInitializeState::Initialized);
    UnsubscribeCloudController();
}

TEST_F(SaveManagerCloudTest, WithTheStandByControllerEveryCloudStepFailsQuietlyAndLocalSavingGoesOn) {
    CloudSave::ICloudStorageController::Install(nullptr);
    LogCapture log;
    ReadCloudAtCreation();
    EXPECT_EQ(SaveManager::CloudStorageState(), CloudSave::CloudStorageInitializeState::Failed);
    EXPECT_EQ(SaveManager::CloudStorageInitializationErrorCode(), CloudSave::CloudStorageErrorCode::PlatformNotSupported);
    // Reported on the normal channel and not as a warning or an error, since a platform without
    // cloud saving is an ordinary case.
    EXPECT_TRUE(log.Contains(LogChannel::Normal, "Cloud save is not offered on this platform"));
    SaveManager::LoadAllClasses();
    ProgressSave::Level = 6;
    SaveManager::SaveClass<ProgressSave>();
    Restart();
    SaveManager::LoadAllClasses();
    EXPECT_EQ(ProgressSave::Level, 6);
}

class SaveManagerComponentTest : public SaveManagerCloudTest {
protected:
    // The component belongs to its game object; after a restart the pointer must not be used
    // again, and a new store is created.
    SaveManager* CreateStore() {
        auto* object = Engine::GameObject::Create("SaveManager");
        return object->AddComponent<SaveManager>();
    }
    static void StepSeconds(double seconds) {
        // Steps of 0.5 are exact in floating point, so the count does not drift: 6 seconds are 12
        // frames. A length between half seconds is rounded up, 1.2 becoming three frames.
        for (double t = 0; t < seconds; t += 0.5) Engine::FrameLoop::Step(0.5f);
    }
};

// First shows that events outside the chosen mode save nothing, then that a focus loss in focus
// mode saves both classes.
TEST_F(SaveManagerComponentTest, PauseAndFocusLossSaveEveryClassAsTheModeSays) {
    auto* store = CreateStore();
    ProgressSave::Level = 5;
    // With None, neither the pause nor the focus loss may save; with Focus, the pause may not
    // either. Level 5 is therefore gone after the restart.
    store->autoSaveMode = AutoSaveMode::None;
    Engine::FrameLoop::BroadcastPause(true);
    Engine::FrameLoop::BroadcastFocus(false);
    store->autoSaveMode = AutoSaveMode::Focus;
    Engine::FrameLoop::BroadcastPause(true);
    Restart();
    Install();
    auto* first = CreateStore();
    EXPECT_EQ(ProgressSave::Level, 1);

    auto* secondObject = Engine::GameObject::Create("SaveManager");  // only one store lives
    secondObject->AddComponent<SaveManager>();
    // The second component is looked for only after a frame has run.
    Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(secondObject->GetComponent<SaveManager>(), nullptr);
    EXPECT_EQ(SaveManager::Instance(), first);
    SaveManager::Instance()->autoSaveMode = AutoSaveMode::Focus;
    int beforeFocus = 0;
    SaveManager::OnBeforeSaveWhenLosingFocus.Add([&beforeFocus] { ++beforeFocus; });
    ProgressSave::Level = 6;
    KeyedSave::Consent = "given";
    Engine::FrameLoop::BroadcastFocus(false);
    EXPECT_EQ(beforeFocus, 1);
    Restart();
    Install();
    CreateStore();
    EXPECT_EQ(ProgressSave::Level, 6);
    EXPECT_EQ(KeyedSave::Consent.Get(), "given");
}

// On the clock of this test the save at second 6 uploads at once and the one at second 7 has to
// wait. It is still waiting at second 10 and has gone out by second 12.
TEST_F(SaveManagerComponentTest, ACloudSaveInsideTheCooldownIsDeferredToItsEnd) {
    Engine::Preferences::SetInt(SaveManager::kFirstFetchPreference, 0);
    CreateStore();  // reads the cloud at real time 0
    StepSeconds(6);
    ProgressSave::Level = 10;
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(cloud_->saveCount, 1);
    StepSeconds(1);
    ProgressSave::Level = 11;
    SaveManager::SaveClass<ProgressSave>();
    EXPECT_EQ(cloud_->saveCount, 1);
    StepSeconds(3);
    EXPECT_EQ(cloud_->saveCount, 1);
    StepSeconds(2);
    EXPECT_EQ(cloud_->saveCount, 2);
    // The deferred upload carries the value of the later save.
    EXPECT_NE(cloud_->data.find(R"("Level":"11")"), std::string::npos);
    // The waiting upload goes out once and is not repeated.
    StepSeconds(10);
    EXPECT_EQ(cloud_->saveCount, 2);
}

TEST_F(SaveManagerComponentTest, WithoutCloudStorageTheStoreSaysSoOnceAndAsksTheCloudNoMore) {
    CloudSave::ICloudStorageController::Install(nullptr);  // the stand-by controller: no cloud on this device
    SDKLog::SetLogLevel(LogLevel::Info, true);
    LogCapture log;
    CreateStore();
    // Three rounds of the events that could touch the cloud: time passing, a save, focus lost and
    // regained, and a network change.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(6);
        ProgressSave::Level = 10 + i;
        SaveManager::SaveClass<ProgressSave>();
        Engine::FrameLoop::BroadcastFocus(false);
        Engine::FrameLoop::BroadcastFocus(true);
        SaveManager::OnNetworkReachabilityChanged();
    }
    int notOffered = 0;
    std::vector<std::string> cloudCalls, complaints;
    for (const auto& entry : log.Entries()) {
        notOffered += entry.message.find("Cloud save is not offered on this platform") != std::string::npos ? 1 : 0;
        if (entry.message.find("Cloud operation") != std::string::npos) cloudCalls.push_back(entry.message);
        // Leaving out the first letter matches both Cloud and cloud.
        const bool aboutTheCloud = entry.message.find("loud") != std::string::npos;
        if (aboutTheCloud && (entry.channel == LogChannel::Warning || entry.channel == LogChannel::Error))
            complaints.push_back(entry.message);
    }
    EXPECT_EQ(notOffered, 1);
    EXPECT_LE(cloudCalls.size(), 1u) << "at most the initialisation at creation";
    // Compared with an empty list, so that a failure prints the messages themselves.
    EXPECT_EQ(complaints, std::vector<std::string>{});
    Restart();
    CreateStore();
    // The last round set 10 + 2, and local saving kept it.
    EXPECT_EQ(ProgressSave::Level, 12);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
