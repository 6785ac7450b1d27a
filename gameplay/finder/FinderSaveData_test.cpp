#include "gameplay/finder/FinderSaveData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

namespace {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

// Runs of the game on one device, the finder record loaded as the save store loads it at start-up.
class FinderSaveDataTest : public Store::Testing::SaveStoreTest {
protected:
    static void StartRun() {
        Engine::EnsureRegistered<FinderSaveData>();
        Store::SaveManager::LoadAllClasses();
    }
};

TEST_F(FinderSaveDataTest, AnUnlockIsStoredAtOnceByItselfAndSurvivesAKill) {
    StartRun();
    EXPECT_FALSE(FinderSaveData::Unlocked()) << "locked on a first run";
    FinderSaveData::SetUnlocked(true);
    EXPECT_EQ(Store::SaveManager::LocalSaveData().at(std::string(FinderSaveData::FullName)).at("_unlocked"), "true");

    Restart();  // killed: no whole-record save came
    StartRun();
    EXPECT_TRUE(FinderSaveData::Unlocked());

    FinderSaveData::SetUnlocked(false);
    Restart();
    StartRun();
    EXPECT_FALSE(FinderSaveData::Unlocked());
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
