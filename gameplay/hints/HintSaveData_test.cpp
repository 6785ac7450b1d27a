/*
 * Checks the saved hint flag across runs of the game, with Restart ending a run and StartRun
 * loading the records again. One test sees that a single write outlives a kill; the other puts
 * text that is no bool into the database between two runs and sees it reported and read as locked.
 */
#include "gameplay/hints/HintSaveData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/reflect/StaticClass.h"
#include "engine/storage/ObjectDatabase.h"
#include "sdk/core/savesystem/DatabasePref.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/utilities/UserUtils.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;
using Engine::LogChannel;

// Runs of the game on one device, the hint record loaded as the save store loads it at start-up.
class HintSaveDataTest : public Store::Testing::SaveStoreTest {
protected:
    // Registration comes first, since LoadAllClasses can only load a record class it knows of.
    void StartRun() {
        Engine::EnsureRegistered<HintSaveData>();
        Store::SaveManager::LoadAllClasses();
    }

    std::filesystem::path DatabaseFile() const {
        return dataPath_ / "SaveDatabases" /
               ("default_" + Kelmwick::DaduzidozURE::Core::Utilities::UserUtils::ConstantUserId());
    }
    // The key has the form user id, full class name and "prod", joined by underscores; it must
    // match the store's own key, or the raw write would miss the record.
    static std::string RecordKey() {
        return Kelmwick::DaduzidozURE::Core::Utilities::UserUtils::ConstantUserId() + "_" +
               std::string(HintSaveData::FullName) + "_prod";
    }
    // What the device holds for the flag, written past the game.
    void StoreRawFlag(const std::string& text) const {
        Engine::Storage::ObjectDatabase database(DatabaseFile(), Store::Testing::TestDatabaseKey(),
                                                 Store::DatabasePref::Schema());
        // Written synchronously, so the text is in place before the next run loads it.
        database.Write(database.Find(RecordKey()), {{"_unlocked", text}},
                       Engine::Storage::WriteMode::Synchronous);
    }
};

TEST_F(HintSaveDataTest, AnUnlockIsStoredAtOnceByItselfAndSurvivesAKill) {
    StartRun();
    EXPECT_FALSE(HintSaveData::Unlocked()) << "locked on a first run";
    HintSaveData::SetUnlocked(true);
    EXPECT_EQ(Store::SaveManager::LocalSaveData().at(std::string(HintSaveData::FullName)).at("_unlocked"),
              "true");

    Restart();  // killed: no whole-record save came
    StartRun();
    EXPECT_TRUE(HintSaveData::Unlocked());

    // The way back to locked must be stored at once as well, not just the unlock.
    HintSaveData::SetUnlocked(false);
    Restart();
    StartRun();
    EXPECT_FALSE(HintSaveData::Unlocked());
}

TEST_F(HintSaveDataTest, AStoredFlagThatIsNoBoolIsReportedAndReadsAsLocked) {
    for (const char* text : {R"("yes")", "1", "null", "{", ""}) {
        SCOPED_TRACE(text);
        Restart();
        StartRun();
        // Stores a valid true first, so the record exists and the false read later cannot be left
        // over from an earlier value.
        HintSaveData::SetUnlocked(true);
        Restart();
        StoreRawFlag(text);

        // The capture starts after the raw write, so only lines logged while loading count.
        const Engine::LogCapture log;
        StartRun();
        EXPECT_FALSE(HintSaveData::Unlocked());
        EXPECT_TRUE(
            log.Contains(LogChannel::Error, "Could not parse " + std::string(HintSaveData::FullName)));
    }
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::HintSystem
