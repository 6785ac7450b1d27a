/*
 * Runs the auto-save inside a started SDK and checks which record writes a frame produces. A watch
 * on OnClassSaved gathers the writes, Step lets a frame end, and NextRun restarts to show what
 * really reached storage. The cases cover merged changes, changes made during a pass, direct field
 * writes, and items watched after Initialize.
 */
#include "core/save/SaveManagerHelper.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "composition/save/GameSaveClasses.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/ProfileSaveData.h"
#include "engine/objects/GameObject.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using GameSystem::SaveSystem::ProfileSaveData;
using GameSystem::SaveSystem::SaveManagerHelper;
using Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager;

// A game run on the test device: the SDK started with the game's records, and the auto-save. Only
// the writes of the two game records count (the SDK saves its own as it starts).
class AutoSaveTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartRun();
    }

    // The record classes are registered before Boot. The list is cleared and the watch attached
    // last, so writes made while starting are not counted.
    void StartRun() {
        GameSystem::SaveSystem::RegisterGameSaveClasses();
        Boot();
        Step();
        Engine::GameObject::Create("AutoSave")->AddComponent<SaveManagerHelper>();
        writes.clear();
        watch = SaveManager::OnClassSaved.Subscribe([this](std::type_index record, bool fromAllSave) {
            // Leaves out writes that belong to a save of everything, which would otherwise look
            // like work of the auto-save.
            if (!fromAllSave && (record == global || record == profile)) writes.push_back(record);
        });
    }

    // Drops the old watch before the restart; StartRun then makes a new auto-save and a new watch.
    void NextRun() {
        watch.Reset();
        Restart();
        StartRun();
    }

    const std::type_index global = typeid(GlobalSaveData);
    const std::type_index profile = typeid(ProfileSaveData);
    std::vector<std::type_index> writes;
    Engine::Subscription watch;
};

TEST_F(AutoSaveTest, ChangesWithinAFrameAreOneWritePerRecordAtTheFrameEnd) {
    for (int i = 0; i < 10; ++i) GlobalSaveData::SetLevelPlayed(i % 2 == 0);
    ProfileSaveData::SetPlayerFrameId(4);
    ProfileSaveData::SetPlayerSpriteId(1001);
    EXPECT_TRUE(writes.empty());

    Step();
    // Twelve setter calls end as two writes, ordered by which record changed first.
    EXPECT_EQ(writes, (std::vector<std::type_index>{global, profile}));

    Step();
    // A frame without changes adds no write.
    EXPECT_EQ(writes.size(), 2u);
    GlobalSaveData::SetIsGameplayFinished(true);
    Step();
    EXPECT_EQ(writes, (std::vector<std::type_index>{global, profile, global}));
}

TEST_F(AutoSaveTest, AChangeMadeWhileThePassWritesIsWrittenInTheSamePass) {
    // Runs while the global record is being saved, when the queue is already empty, so the pass
    // has to look at the queue again. It reacts to the global record alone, which ends the chain
    // after the profile.
    const auto chained = SaveManager::OnClassSaved.Subscribe([](std::type_index record, bool) {
        if (record == typeid(GlobalSaveData)) ProfileSaveData::SetIsProfileCreated(true);
    });
    GlobalSaveData::SetLevelPlayed(true);
    Step();
    EXPECT_EQ(writes, (std::vector<std::type_index>{global, profile}));
}

TEST_F(AutoSaveTest, ADirectFieldWriteAloneIsNotSavedButGoesWithTheRecordsNextWrite) {
    // Assigning the field bypasses the setters and so announces nothing, even over three frames.
    GlobalSaveData::IsMusicEnabled = false;
    Step(3);
    EXPECT_TRUE(writes.empty());

    // This setter announces the record, and the write takes the whole record, including the music
    // flag changed above.
    GlobalSaveData::SetCurrentLevelFinishStatus(GameSystem::LevelSystem::LevelFinishStatus::PreFailed);
    Step();
    NextRun();
    EXPECT_FALSE(GlobalSaveData::IsMusicEnabled.Get());
    EXPECT_EQ(GlobalSaveData::CurrentLevelFinishStatus(), GameSystem::LevelSystem::LevelFinishStatus::PreFailed);
}

TEST_F(AutoSaveTest, ANewAutoSaveAfterAReloadKeepsWriting) {
    // The new run's auto-save has to subscribe for itself; the change below shows that it does.
    NextRun();
    GlobalSaveData::SetLevelPlayed(true);
    Step();
    EXPECT_EQ(writes, std::vector<std::type_index>{global});
}

TEST_F(AutoSaveTest, WatchedItemsAutoSaveAlsoOnceTheirObjectIsReplaced) {
    GlobalSaveData::Initialize();
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(200);
    GlobalSaveData::Hint = GameSystem::Items::HintItem(2);
    Step();
    EXPECT_TRUE(writes.empty());  // a replacement alone raises nothing

    // The item assigned after Initialize must be watched like the one it replaced, or this change
    // would go unsaved.
    GlobalSaveData::Gold.Ref().Add(15, nullptr);
    Step();
    EXPECT_EQ(writes, std::vector<std::type_index>{global});

    NextRun();  // no pause, no quit: only the auto-save wrote
    // 200 + 15 = 215. The hint count was stored by the same write, though its own replacement
    // raised nothing.
    EXPECT_EQ(GlobalSaveData::Gold->Amount(), 215);
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 2);
}

TEST_F(AutoSaveTest, ItemsStopAutoSavingOnDestroyAndAfterAReset) {
    GlobalSaveData::Initialize();
    GlobalSaveData::Destroy();
    // The amount still changes after Destroy, but no longer leads to a write.
    GlobalSaveData::Star.Ref().SetAmount(3);
    Step();
    EXPECT_TRUE(writes.empty());

    GlobalSaveData::Initialize();
    // The restart ends the watching begun by Initialize, and this run does not call it again, so
    // the change below stays unannounced.
    NextRun();
    GlobalSaveData::Star.Ref().SetAmount(4);
    Step();
    EXPECT_TRUE(writes.empty());
}

}  // namespace
