/*
 * Checks the preferences through their static interface against real files in a temporary folder
 * made for each test. Resettables::ResetAll() stands in for a restart: it drops the open store, so
 * the next preference call reads the file again. That first call is also when a damaged file is
 * moved aside, which is why the tests write their file and start capturing the log before it. The
 * last test covers the device storages, which keep their files in the same folder but need no
 * Save.
 */
#include "engine/io/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/log/Log.h"

namespace Engine {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path has to be in place before the first preference call, since the store takes it
        // once, when it is created.
        Paths::SetPersistentDataPath(folder_.Path());
        Resettables::ResetAll();
    }
    // Runs before folder_ is destroyed, so the store is dropped while its folder still exists.
    void TearDown() override { Resettables::ResetAll(); }

    std::filesystem::path File() const { return folder_ / std::string(Preferences::kFileName); }
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    TemporaryFolder folder_{"prefs"};
};

TEST_F(PreferencesTest, ValuesKeepTheirType) {
    Preferences::SetInt("SaveManager_LastSaveMethodType", 1);
    Preferences::SetFloat("Volume", 0.25f);
    Preferences::SetString("UserId", "abc");
    EXPECT_EQ(Preferences::GetInt("SaveManager_LastSaveMethodType"), 1);
    // A stored int 1 is not converted to "1" or 1.0f; a read as another type gives the default
    // passed in, just as a missing key does.
    EXPECT_EQ(Preferences::GetString("SaveManager_LastSaveMethodType", "none"), "none");
    EXPECT_EQ(Preferences::GetFloat("SaveManager_LastSaveMethodType", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
    EXPECT_EQ(Preferences::GetString("UserId"), "abc");
    EXPECT_EQ(Preferences::GetInt("Missing", 5), 5);

    Preferences::SetString("Volume", "loud");  // a set replaces the type too
    EXPECT_EQ(Preferences::GetFloat("Volume", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::GetString("Volume"), "loud");

    Preferences::DeleteKey("UserId");
    EXPECT_FALSE(Preferences::HasKey("UserId"));
    EXPECT_TRUE(Preferences::HasKey("Volume"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(PreferencesTest, ChangesReachTheFileOnSaveAndSurviveARestart) {
    const auto setAll = [] {
        Preferences::SetInt("Max", std::numeric_limits<int32_t>::max());
        Preferences::SetInt("Min", std::numeric_limits<int32_t>::min());
        Preferences::SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        Preferences::SetFloat("Inf", -std::numeric_limits<float>::infinity());
        Preferences::SetFloat("Tiny", 1.0e-38f);
        Preferences::SetString("Name", "Zo\xC3\xAB \"q\"\n");
        Preferences::SetFloat("Whole", 2.0f);  // must come back as a float, not an int
    };
    setAll();
    // Setting values touches memory only, so no file exists before the first Save.
    EXPECT_FALSE(std::filesystem::exists(File()));
    Resettables::ResetAll();  // unsaved changes are lost, as in a crash
    EXPECT_FALSE(Preferences::HasKey("Max"));

    setAll();
    ASSERT_TRUE(Preferences::Save());
    Resettables::ResetAll();

    EXPECT_EQ(Preferences::GetInt("Max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Preferences::GetInt("Min"), std::numeric_limits<int32_t>::min());
    // NaN compares unequal to itself, so an equality check would fail even on a correct round
    // trip.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("NaN")));
    EXPECT_EQ(Preferences::GetFloat("Inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetFloat("Tiny"), 1.0e-38f);
    EXPECT_EQ(Preferences::GetString("Name"), "Zo\xC3\xAB \"q\"\n");
    EXPECT_EQ(Preferences::GetFloat("Whole", -1.0f), 2.0f);
    // The default of -1 shows that 2.0f was stored under its float type: had it come back as an
    // int, this read would give 2.
    EXPECT_EQ(Preferences::GetInt("Whole", -1), -1);
}

TEST_F(PreferencesTest, SaveWritesOnlyWhenSomethingChanged) {
    Preferences::SetInt("A", 1);
    ASSERT_TRUE(Preferences::Save());
    // With the file gone, its presence after a Save tells whether that Save wrote anything.
    std::filesystem::remove(File());
    Preferences::SetInt("A", 1);  // same value: nothing to write
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Removing a key that exists counts as a change, so this Save writes the file again although
    // no values are left.
    Preferences::DeleteKey("A");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheGameStartsEmpty) {
    // The text breaks off after "B", so the parse fails as a whole and the complete entry for "A"
    // is not rescued either.
    WriteFile("{\"A\": {\"int\": 3}, \"B\": ");
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("A", -1), -1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "could not be read"));
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".corrupt"));
    // The store stays usable after the damaged file was moved aside: a new value is saved under
    // the original name and read back after a reset.
    Preferences::SetInt("A", 4);
    ASSERT_TRUE(Preferences::Save());
    Resettables::ResetAll();
    EXPECT_EQ(Preferences::GetInt("A"), 4);
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAsideUnderItsOwnName) {
    // Three kinds of damage: text cut short, arrays nested 100,000 deep, and valid JSON whose top
    // level is an array instead of an object.
    const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::string> damaged = {"{\"A\": ", tooDeep, "[1, 2]"};
    for (const std::string& text : damaged) {
        // Drops the store of the previous round, so that the read below opens the file just
        // written.
        Resettables::ResetAll();
        WriteFile(text);
        LogCapture log;
        EXPECT_EQ(Preferences::GetInt("A", -1), -1);
        EXPECT_TRUE(log.Contains(LogChannel::Error, "could not be read"));
        // The damaged file has left its original name, which frees that name for the next round.
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
    // The first file keeps the plain ".corrupt" name and later ones get "-2" and "-3", so no
    // earlier copy is overwritten. The contents or sizes show which file went where.
    std::ifstream first(File().string() + ".corrupt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), damaged[0]);
    EXPECT_EQ(std::filesystem::file_size(File().string() + ".corrupt-2"), tooDeep.size());
    EXPECT_EQ(std::filesystem::file_size(File().string() + ".corrupt-3"), damaged[2].size());
}

TEST_F(PreferencesTest, AFileThatCanBeNeitherReadNorMovedAsideIsNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    // The text is cut short and cannot be parsed. The folder then loses its write permission,
    // which a rename inside it needs, so moving the file aside fails too.
    WriteFile("{\"A\": ");
    ::chmod(folder_.Path().c_str(), 0500);
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("A", -1), -1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "nor moved aside"));
    ::chmod(folder_.Path().c_str(), 0700);
    // The folder is writable again by now, so the refused Save comes from what the store
    // remembered when it opened the file, not from the permissions.
    Preferences::SetInt("A", 4);
    EXPECT_FALSE(Preferences::Save());
    std::ifstream kept(File());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"A\": ");
}

TEST_F(PreferencesTest, AnInterruptedWriteLeavesNoTemporaryFileBehind) {
    // Has the form of a leftover temporary file: a leading dot, the file's name, ".tmp-" and two
    // numbers, here this process's id and 7.
    const auto leftover = folder_ / (".Preferences.json.tmp-" + std::to_string(::getpid()) + "-7");
    // Each name misses that form in one way: a single number, an extra ending, another file's
    // name, no leading dot. A looser match would delete files that belong to something else.
    const std::vector<std::string> notOurs = {".Preferences.json.tmp-12", ".Preferences.json.tmp-1-2.bak",
                                              ".Other.json.tmp-1-2", "Preferences.json.tmp-1-2"};
    std::ofstream(leftover) << "{\"A\": {\"in";
    for (const auto& name : notOurs) std::ofstream(folder_ / name) << "x";
    LogCapture log;
    // The first read opens the store, and the leftover is removed at that point. Its half-written
    // value is not taken over, so "A" gives the default.
    EXPECT_EQ(Preferences::GetInt("A", -1), -1);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "removed 1 temporary file"));
    for (const auto& name : notOurs) EXPECT_TRUE(std::filesystem::exists(folder_ / name)) << name;
}

TEST_F(PreferencesTest, EntriesOfTheWrongShapeAreDroppedOneByOne) {
    // "Big" is above the int32 maximum of 2147483647, "Odd" has text where a number belongs, "Two"
    // names two types, "Bare" names none, and "many" is not one of the texts accepted for a float.
    WriteFile(R"({"Good": {"int": 3}, "Big": {"int": 3000000000}, "Odd": {"int": "3"},
                 "Two": {"int": 1, "float": 2}, "Bare": 5, "Text": {"string": "t"},
                 "F": {"float": "Infinity"}, "Bad": {"float": "many"}})");
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("Good"), 3);
    EXPECT_EQ(Preferences::GetString("Text"), "t");
    EXPECT_EQ(Preferences::GetFloat("F"), std::numeric_limits<float>::infinity());
    // Each bad entry is dropped with an error line naming its key, while the good entries around
    // it still load.
    for (const char* dropped : {"Big", "Odd", "Two", "Bare", "Bad"}) {
        EXPECT_FALSE(Preferences::HasKey(dropped)) << dropped;
        EXPECT_TRUE(log.Contains(LogChannel::Error, std::string("entry '") + dropped + "'")) << dropped;
    }
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheChangesPending) {
    Paths::SetPersistentDataPath(folder_ / "blocked");
    Resettables::ResetAll();
    // A regular file now has the name of the data folder, so nothing can be created beneath it and
    // the write has to fail, even for root.
    std::ofstream(folder_ / "blocked") << "a file where the folder should be";
    Preferences::SetString("Key", "value");
    LogCapture log;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Preferences could not be saved"));
    EXPECT_TRUE(Preferences::Store()->IsDirty());
    EXPECT_EQ(Preferences::GetString("Key"), "value");
}

TEST_F(PreferencesTest, ResetReopensFromTheCurrentDataFolder) {
    Preferences::SetInt("Here", 1);
    ASSERT_TRUE(Preferences::Save());
    TemporaryFolder other("prefs-other");
    Paths::SetPersistentDataPath(other.Path());
    Resettables::ResetAll();
    EXPECT_FALSE(Preferences::HasKey("Here"));
    // Back in the first folder, the saved value is still there: the change of folder neither moved
    // nor cleared the old file.
    Paths::SetPersistentDataPath(folder_.Path());
    Resettables::ResetAll();
    EXPECT_EQ(Preferences::GetInt("Here"), 1);
}

TEST_F(PreferencesTest, DeviceStoragesWriteThroughAndCanBeMadeToFail) {
    auto backedUp = DeviceKeyValueStorage::BackedUp();
    auto keychain = DeviceKeyValueStorage::Keychain();
    ASSERT_TRUE(backedUp->SetString("UserId", "enc-id"));
    ASSERT_TRUE(backedUp->Synchronize());
    EXPECT_EQ(backedUp->SynchronizeCount(), 1u);
    // The outer result reports success and the inner optional is empty, which is how a missing key
    // differs from a failed read.
    EXPECT_EQ(keychain->GetString("UserId").Value(), std::nullopt);  // separate stores

    Resettables::ResetAll();  // the next run reads what the last one wrote, without any Save
    EXPECT_EQ(DeviceKeyValueStorage::BackedUp()->GetString("UserId").Value(), "enc-id");
    // The count belongs to the current run, so it starts from zero after the reset although the
    // stored value survived.
    EXPECT_EQ(DeviceKeyValueStorage::BackedUp()->SynchronizeCount(), 0u);
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / std::string(DeviceKeyValueStorage::kBackedUpFileName)).c_str(), &info), 0);
    // The mask leaves just the permission bits: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto storage = DeviceKeyValueStorage::BackedUp();
    storage->SetFailing(true);
    // While failing is switched on, the outer result itself is false, unlike the successful but
    // empty answer for a missing key.
    EXPECT_FALSE(storage->GetString("UserId"));
    EXPECT_FALSE(storage->SetString("UserId", "x"));
    EXPECT_FALSE(storage->DeleteKey("UserId"));
    EXPECT_FALSE(storage->Synchronize());
    storage->SetFailing(false);
    ASSERT_TRUE(storage->DeleteKey("UserId"));
    EXPECT_EQ(storage->GetString("UserId").Value(), std::nullopt);
    EXPECT_FALSE(Preferences::HasKey("UserId"));  // device stores are not preferences
}

}  // namespace Engine
