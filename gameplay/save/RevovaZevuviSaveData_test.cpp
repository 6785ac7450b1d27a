/*
 * Exercises the level save record in two settings: operations on its static members, and a kill
 * followed by a new run with the save store started. Lists are compared by id and order, while
 * stored forms are read as JSON text through the class descriptor. Where two lists must share a
 * record, pointers are compared instead of contents. The tests count on the members holding their
 * defaults at the start.
 */
#include "gameplay/save/RevovaZevuviSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "composition/save/GameSaveClasses.h"
#include "engine/reflect/TypeName.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/level/sequential/SequentialLevelSaveData.h"
#include "sdk/core/SdkTestFixture.h"

namespace {

using GameSystem::LevelSystem::Sequential::SequentialLevelSaveData;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;

// Keeps list order and repeats, so one comparison catches a missing, doubled or misplaced record.
// Each entry is dereferenced, so the list must hold no null.
std::vector<std::string> Ids(const RevovaZevuviSaveData::SelectableItemList& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
}

// The key must be a member's exact stored key, because the lookup result is dereferenced without a
// check.
std::string Stored(std::string_view key) {
    return RevovaZevuviSaveData::Descriptor().FindByKey(key)->ToJsonText();
}

class RevovaZevuviSaveDataTest : public Engine::Testing::EngineTest {};

// The member order is part of what is checked: SelectedItems relinks its records to those of
// SelectableItems, so SelectableItems must come first.
TEST_F(RevovaZevuviSaveDataTest, MembersAreStoredUnderTheirNamesInOrderWithAFirstRunsValues) {
    // Records are stored under the class's full name: it must follow the C++ name.
    EXPECT_EQ(RevovaZevuviSaveData::Descriptor().FullName(),
              Engine::DottedTypeName(typeid(RevovaZevuviSaveData)));
    EXPECT_EQ(SequentialLevelSaveData::Descriptor().FullName(),
              Engine::DottedTypeName(typeid(SequentialLevelSaveData)));
    std::vector<std::string> keys;
    for (const auto* member : RevovaZevuviSaveData::Descriptor().Members()) keys.push_back(member->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "CurrentMistakeCount", "_currentRemainingTime", "IsTutorialCompleted", "RocketUsed",
                        "ZoomCount", "CurrentLevelSessionId", "SelectableItems", "SelectedItems",
                        "PreviousItems", "Collections", "AdaptiveTutorials", "FoundedTargets"}));
    // Paired with the keys by index: entry 5, the session id, is a quoted empty JSON string, and
    // entry 11, FoundedTargets, is an object because the map is keyed by type name. The float
    // keeps its decimal point, hence 0.0 beside the integers' 0.
    const std::vector<std::string> firstRun = {"0",  "0.0", "false", "false", "0",  R"("")",
                                               "[]", "[]",  "[]",    "[]",    "[]", "{}"};
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Stored(keys[i]), firstRun[i]) << keys[i];
}

TEST_F(RevovaZevuviSaveDataTest, AnObjectHintedThenFoundIsOneRecordInBothListsFoundOnce) {
    // SaveSelectableItem takes no time argument; the record's levelTime comes from this static, so
    // it is set before each save whose time matters.
    SequentialLevelSaveData::LevelTime = 7;
    RevovaZevuviSaveData::SaveSelectableItem("B1-1_Cat_02", false, true);
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), 0);
    // The hint was saved at 7 and the find at 12. The record must end with 12, the time of its
    // last write, and not keep the time of its first touch.
    SequentialLevelSaveData::LevelTime = 12;
    RevovaZevuviSaveData::SaveSelectableItem("B1-1_Cat_02", true, true);
    // Found again (a hint on a found object, a replayed find): no second entry.
    RevovaZevuviSaveData::SaveSelectableItem("B1-1_Cat_02", true, true);

    ASSERT_EQ(RevovaZevuviSaveData::SelectableItems->size(), 1u);
    const auto record = RevovaZevuviSaveData::GetSelectableItem("B1-1_Cat_02");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isSelected);
    EXPECT_TRUE(record->isHinted);
    EXPECT_EQ(record->levelTime, 12);
    ASSERT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), 1);
    // Comparing shared pointers compares addresses, so an equal copy in SelectedItems would fail
    // here.
    EXPECT_EQ(RevovaZevuviSaveData::SelectedItems->front(), record);
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("b1-1_cat_02"), nullptr);  // ids match exactly
}

// Objects are touched as Zibbet_03, Zibbet_01, Frog_02 but found as Frog_02, Zibbet_03, Zibbet_01.
// The two orders differ so that the expected result can only come from the order of finding.
TEST_F(RevovaZevuviSaveDataTest, ClearingMovesTheFindsInOrderAndASecondClearEmptiesThePreviousOnes) {
    for (const char* id : {"L_Zibbet_03", "L_Zibbet_01", "L_Frog_02"})
        RevovaZevuviSaveData::SaveSelectableItem(id, false, true);
    for (const char* id : {"L_Frog_02", "L_Zibbet_03", "L_Zibbet_01"})
        RevovaZevuviSaveData::SaveSelectableItem(id, true, true);

    RevovaZevuviSaveData::ClearSelectableItems();
    EXPECT_EQ(Ids(RevovaZevuviSaveData::PreviousItems),
              (std::vector<std::string>{"L_Frog_02", "L_Zibbet_03", "L_Zibbet_01"}));
    EXPECT_TRUE(RevovaZevuviSaveData::SelectableItems->empty());
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), 0);

    // SelectedItems is already empty, so the copy made into PreviousItems is empty too. The finds
    // of a finished level must therefore be read before a second clear.
    RevovaZevuviSaveData::ClearSelectableItems();
    EXPECT_TRUE(RevovaZevuviSaveData::PreviousItems->empty());
}

// Both objects are saved as found so that each has an entry in both lists. The second one shows
// that only the matching id is taken out.
TEST_F(RevovaZevuviSaveDataTest, RemovingAnObjectTakesEveryRecordOfItsIdFromBothLists) {
    RevovaZevuviSaveData::SaveSelectableItem("L_Cat_01", true, true);
    RevovaZevuviSaveData::SaveSelectableItem("L_Cat_02", true, true);
    RevovaZevuviSaveData::RemoveSelectableItem("L_Cat_01");
    EXPECT_EQ(Ids(RevovaZevuviSaveData::SelectableItems), std::vector<std::string>{"L_Cat_02"});
    EXPECT_EQ(Ids(RevovaZevuviSaveData::SelectedItems), std::vector<std::string>{"L_Cat_02"});
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("L_Cat_01"), nullptr);
}

TEST_F(RevovaZevuviSaveDataTest, TutorialsCollectionsAndTargetsKeepOneEntryEachAndTheirStoredNames) {
    EXPECT_FALSE(RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::Pan));
    // Three identical saves must leave one entry, whose type is stored as the enum's number, 1 for
    // Pan.
    for (int i = 0; i < 3; ++i) RevovaZevuviSaveData::SaveAdaptiveTutorial(AdaptiveTutorialType::Pan, true);
    EXPECT_TRUE(RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::Pan));
    EXPECT_EQ(Stored("AdaptiveTutorials"), R"([{"type":1,"isShown":true}])");

    RevovaZevuviSaveData::SaveCollection("Cat", true, false, 2);
    // Saving the same id again updates the entry already there. The returned pointer is the list's
    // own record, which the lookup below must give back.
    const auto cat = RevovaZevuviSaveData::SaveCollection("Cat", true, true, 3);
    EXPECT_EQ(RevovaZevuviSaveData::GetCollection("Cat"), cat);
    EXPECT_EQ(Stored("Collections"),
              R"([{"id":"Cat","isLocked":true,"isCollected":true,"collectedCount":3}])");
    RevovaZevuviSaveData::RemoveCollection("Cat");
    EXPECT_EQ(RevovaZevuviSaveData::GetCollection("Cat"), nullptr);

    EXPECT_FALSE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Frog));
    RevovaZevuviSaveData::SaveTarget(ObjectType::Frog, true);
    // A target saved as false gets an entry of its own, yet reads the same as one never saved.
    // Only the stored text tells the two apart.
    RevovaZevuviSaveData::SaveTarget(ObjectType::Zibbet, false);
    RevovaZevuviSaveData::SaveTarget(ObjectType::Frog, true);
    EXPECT_TRUE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Frog));
    EXPECT_FALSE(RevovaZevuviSaveData::IsTargetFounded(ObjectType::Zibbet));
    // Frog keeps its first place although it was saved again after Zibbet: a repeated save changes
    // the value, not the order.
    EXPECT_EQ(Stored("FoundedTargets"), R"({"Frog":true,"Zibbet":false})");
}

TEST_F(RevovaZevuviSaveDataTest, AStoredValueOfTheWrongShapeIsRefusedAndTheMemberKeepsItsValue) {
    RevovaZevuviSaveData::SaveSelectableItem("L_Cat_01", true, true);
    RevovaZevuviSaveData::SaveTarget(ObjectType::Cat, true);
    // The cases are, in order: an object where an array belongs, a null record, a number for a
    // flag, an unknown type name, a string for a flag and a null for a flag.
    const struct {
        const char* key;
        const char* text;
    } bad[] = {
        {"SelectableItems", R"({"id":"L_Cat_01"})"},
        {"SelectableItems", "[null]"},
        {"SelectedItems", R"([{"id":"x","isSelected":1}])"},
        {"FoundedTargets", R"({"Unicorn":true})"},
        {"FoundedTargets", R"({"Cat":"yes"})"},
        {"Collections", R"([{"isLocked":null}])"},
    };
    for (const auto& [key, text] : bad) {
        // Taken afresh for each case, so the check covers filled members as well as the empty
        // Collections. FromJsonText lets the error out to its caller, and the member must be
        // unchanged by then, with no half-read list left in it.
        const std::string before = Stored(key);
        EXPECT_ANY_THROW(RevovaZevuviSaveData::Descriptor().FindByKey(key)->FromJsonText(text))
            << key << " " << text;
        EXPECT_EQ(Stored(key), before) << key;
    }
}

// A run of the game on the test device with the save store started.
class RevovaZevuviSaveDataStoreTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    // The save classes are registered before Boot so that they are known when the store starts. A
    // test calls this again after Restart to begin the next run.
    void StartRun() {
        GameSystem::SaveSystem::RegisterGameSaveClasses();
        Boot();
        Step();
    }
};

TEST_F(RevovaZevuviSaveDataStoreTest, AKillRightAfterFindsKeepsBothListsAgreeingAndTheTimeButNotTheMistakes) {
    StartRun();
    // Assigned directly and not through SetCurrentMistakeCount, so this value is not written at
    // once either.
    RevovaZevuviSaveData::CurrentMistakeCount = 5;
    // Hinted before anything is found, this object comes first in SelectableItems but second in
    // SelectedItems, since L_Duck_01 is found before it. The reload must keep both orders.
    RevovaZevuviSaveData::SaveSelectableItem("L_Duck_04", false, true);
    for (const char* id : {"L_Duck_01", "L_Duck_04", "L_Dog_02"})
        RevovaZevuviSaveData::SaveSelectableItem(id, true, true);
    // Hinted and never found, so it belongs to SelectableItems alone and must come back
    // unselected.
    RevovaZevuviSaveData::SaveSelectableItem("L_Dog_03", false, true);
    // 371.5 has an exact binary form, which lets the reloaded value be compared for plain
    // equality.
    RevovaZevuviSaveData::SetCurrentRemainingTime(371.5f);
    --RevovaZevuviSaveData::CurrentMistakeCount;  // assigned directly: waits for a whole-record write

    Restart();  // killed: no pause, focus loss or quit came
    StartRun();

    EXPECT_EQ(Ids(RevovaZevuviSaveData::SelectableItems),
              (std::vector<std::string>{"L_Duck_04", "L_Duck_01", "L_Dog_02", "L_Dog_03"}));
    EXPECT_EQ(Ids(RevovaZevuviSaveData::SelectedItems),
              (std::vector<std::string>{"L_Duck_01", "L_Duck_04", "L_Dog_02"}));
    // The lists are stored as separate arrays, so reading alone would give two records per found
    // object. Pointer equality shows they were joined again; otherwise a later save would change
    // one copy and leave the other stale.
    for (const auto& found : RevovaZevuviSaveData::SelectedItems.Get()) {
        EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem(found->id), found)
            << found->id << " is not relinked";
        EXPECT_TRUE(found->isSelected);
    }
    EXPECT_FALSE(RevovaZevuviSaveData::GetSelectableItem("L_Dog_03")->isSelected);
    EXPECT_EQ(RevovaZevuviSaveData::CurrentRemainingTime(), 371.5f);
    // Neither 5 nor 4 was written before the kill, so the new run shows the default.
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount.Get(), 0);
}

}  // namespace
