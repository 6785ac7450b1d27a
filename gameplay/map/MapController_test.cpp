#include "gameplay/map/MapController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/tuning/RevovaZevuviRemoteConfig.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

namespace {

using SaveSystem::RevovaZevuviSaveData;

class MapControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level->levelId = "T1-1";
        for (const char* id : {"T1-1_Zibbet_01", "T1-1_Zibbet_02", "T1-1_Cat_01"})
            level->levelObjects.emplace_back(id, ObjectType::Zibbet, Engine::Vector3{}, Engine::Vector3{}, "", "");
        map = Engine::GameObject::Create("Map")->AddComponent<MapController>();
        root = Engine::GameObject::Create("Items")->GetTransform();
        map->OnUserDidCorrect.Add(this, "correct", [this] { ++corrects; });
        map->OnMapCompleted.Add(this, "completed", [this] { ++completions; });
        map->OnUserDidMistake.Add(this, "mistake", [this] { ++mistakes; });
    }

    static std::vector<std::string> Ids(const std::vector<SelectableItem*>& views) {
        std::vector<std::string> ids;
        for (const SelectableItem* view : views) ids.push_back(view->id);
        return ids;
    }

    std::shared_ptr<LevelSystem::LevelDataSO> level = std::make_shared<LevelSystem::LevelDataSO>();
    MapController* map = nullptr;
    Engine::Transform* root = nullptr;
    int corrects = 0;
    int completions = 0;
    int mistakes = 0;
};

TEST_F(MapControllerTest, SavedFindsComeBackUnlessTheSavedProgressIsVoid) {
    struct Case {
        bool live;
        bool timed;
        int mistakesLeft;
        float timeLeft;
        bool restored;
    };
    for (const Case& c : {Case{true, true, 2, 30.0f, true}, Case{true, true, 0, 30.0f, false},
                          Case{true, true, 2, 0.0f, false}, Case{false, true, 0, 30.0f, true},
                          Case{true, false, 2, -1.0f, true}, Case{false, false, 0, 0.0f, true}}) {
        RevovaZevuviRemoteConfig::LiveGameplayActive = c.live;
        RevovaZevuviRemoteConfig::TimedGameplayActive = c.timed;
        RevovaZevuviSaveData::CurrentMistakeCount = c.mistakesLeft;
        RevovaZevuviSaveData::SetCurrentRemainingTime(c.timeLeft);
        RevovaZevuviSaveData::SaveSelectableItem("T1-1_Zibbet_02", true, true);
        map->Prepare(level, root);
        const auto expectedFound = c.restored ? std::vector<std::string>{"T1-1_Zibbet_02"} : std::vector<std::string>{};
        EXPECT_EQ(Ids(map->SelectedItems()), expectedFound) << c.mistakesLeft << " " << c.timeLeft;
        EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("T1-1_Zibbet_02") != nullptr, c.restored);
        EXPECT_EQ(map->SelectableItems().size() + map->SelectedItems().size(), 3u);
        EXPECT_EQ(root->Children().size(), 3u);
        map->Dispose();
        EXPECT_TRUE(root->Children().empty());
    }
}

TEST_F(MapControllerTest, FindsAreSavedReportedAndCompleteTheMapOnce) {
    RevovaZevuviSaveData::CurrentMistakeCount = 5;
    RevovaZevuviSaveData::SetCurrentRemainingTime(60.0f);
    map->Prepare(level, root);
    EXPECT_NE(map->GetSelectableItem("T1-1_Cat_01"), nullptr);
    EXPECT_TRUE(map->Find("T1-1_Cat_01"));
    EXPECT_EQ(map->GetSelectableItem("T1-1_Cat_01"), nullptr);
    EXPECT_FALSE(map->Find("T1-1_Cat_01"));
    EXPECT_FALSE(map->Find("T1-1_Dog_01"));
    EXPECT_TRUE(map->FindNext());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(map->FindNext());
    EXPECT_FALSE(map->FindNext());
    EXPECT_EQ(corrects, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Ids(map->SelectedItems()), (std::vector<std::string>{"T1-1_Cat_01", "T1-1_Zibbet_01", "T1-1_Zibbet_02"}));
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), 3);
    map->Mistake();
    EXPECT_EQ(mistakes, 1);
}

TEST_F(MapControllerTest, ViewsGoneWithTheirLevelAreSkipped) {
    RevovaZevuviSaveData::CurrentMistakeCount = 5;
    RevovaZevuviSaveData::SetCurrentRemainingTime(60.0f);
    map->Prepare(level, root);
    Engine::DestroyImmediate(root->GetGameObject());
    EXPECT_EQ(map->GetSelectableItem("T1-1_Cat_01"), nullptr);
    EXPECT_FALSE(map->FindNext());
    map->Dispose();
    EXPECT_TRUE(map->SelectableItems().empty());
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::MapSystem
