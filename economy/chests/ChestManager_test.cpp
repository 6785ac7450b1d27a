/*
 * Drives the chest manager from outside, through the signals the game uses, and checks what is
 * saved, granted, announced and logged. The fixture stands in for the receiver of rewards: it
 * answers each earned signal at once and counts what follows. Recipes hold one Gold slot of a
 * fixed amount, so an opened amount tells which recipe was used. Start replaces the manager as a
 * game restart would, while ChestSaveData and ChestRemoteConfig hold their state outside it, which
 * is how tests place old saves or new remote settings before a start.
 */
#include "economy/chests/ChestManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/chests/ChestRemoteConfig.h"
#include "economy/chests/ChestSaveData.h"
#include "economy/chests/GenericChestSO.h"
#include "economy/chests/QueueChestSO.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/StaticClassInfo.h"
#include "engine/testing/EngineTest.h"

namespace {

using namespace GameSystem::ChestSystem;
using Common::QueueableDefaults::QueueableDefaults;
using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

// A recipe of one gold slot of exactly `gold` coins: the opened amount names the recipe.
std::string Recipe(const std::string& id, int gold) {
    // With min equal to max the draw has one possible result, and the single row of weight 1 is
    // the one picked. The id is pasted in without escaping, so it must hold no quotes or
    // backslashes.
    return R"({"id":")" + id + R"(","slotRewards":[{"rewards":[{"rewardType":0,"itemType":0,"min":)" +
           std::to_string(gold) + R"(,"max":)" + std::to_string(gold) + R"(,"countType":0,"weight":1}]}]})";
}

std::string List(const std::vector<std::pair<std::string, int>>& recipes) {
    std::string infos;
    // The comma is put before each recipe except the first, when infos is still empty, so two
    // recipes give [A,B] and none give [].
    for (const auto& [id, gold] : recipes) infos += (infos.empty() ? "" : ",") + Recipe(id, gold);
    return R"({"infos":[)" + infos + "]}";
}

// Each call makes a new object, so comparisons between two of them rest on their values and not on
// the pointer. In the saved JSON expected further down, this pair of reasons appears as 8 and 13.
std::shared_ptr<DiffInfo> LevelDiff() {
    return std::make_shared<DiffInfo>(DiffReason::level_chest, DiffReasonAction::level_chest_claimed);
}

// Base for the tests below: records the signals a manager sends and starts or restarts that
// manager on request.
class ChestManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        earned_ = Signals::Get<Common::ConsumableEarned>().Subscribe(
            [this](std::shared_ptr<RewardSignalMeta> meta, std::shared_ptr<DiffInfo>,
                   std::function<void(bool)> done) {
                earned.push_back(meta);
                // The answer is given inside the dispatch, so by the time OpenChest returns, the
                // given count is final.
                done(grantSucceeds);
            });
        given_ = Signals::Get<Common::ConsumableEarnedGiven>().Subscribe(
            [this](std::shared_ptr<RewardSignalMeta>, std::shared_ptr<DiffInfo>) { ++given; });
        runs_ = Signals::Get<Common::EnqueueRunRewards>().Subscribe([this] { ++runs; });
        announced_ = Signals::Get<Common::ChestToBeOpened>().Subscribe(
            [this](ChestType type) { announced.push_back(type); });
    }

    // Queue a, b, c, d after which positions repeat from 1; recipes of 10, 20, 30 and 40 coins.
    std::vector<std::shared_ptr<AGenericChestSO>> Kinds() const {
        // The ids in the list and the queue match, so position 0 gives 10 coins and position 3
        // gives 40. Being built in, these texts apply where the remote ones are absent or
        // unreadable.
        auto level = std::make_shared<QueueableDefaults>(
            QueueableDefaults{List({{"a", 10}, {"b", 20}, {"c", 30}, {"d", 40}}),
                              R"({"queue":["a","b","c","d"],"repeatAfter":1})"});
        auto small = std::make_shared<ChestDefaultSO>(ChestDefaultSO{Recipe("small", 5)});
        return {std::make_shared<GenericChestSO>(ChestType::Small, small),
                std::make_shared<QueueChestSO>(ChestType::Level, level)};
    }

    // The manager as the game starts it: woken with its kinds, then initialised; a restart ends the
    // previous one first, reading the saved chests back from their text.
    ChestManager& Start() {
        // Two living managers would both answer a generate signal and save two chests, so the old
        // one is destroyed and a frame is stepped before the new one is made.
        if (object_ != nullptr) {
            Engine::Destroy(object_);
            StepFrames(1);
        }
        object_ = Engine::GameObject::Create("ChestManager");
        // The object stays inactive until the kinds are set, because Awake reads them once and
        // would find an empty list if it ran on adding the component.
        object_->SetActive(false);
        manager_ = object_->AddComponent<ChestManager>();
        manager_->chests = Kinds();
        object_->SetActive(true);
        manager_->Initialize();
        return *manager_;
    }

    // The dispatch reaches the manager through its subscription, so Start must have run first.
    static void Generate(ChestType type) {
        Signals::Get<Common::GenerateGenericChest>().Dispatch(type, LevelDiff());
    }
    static void EnterMenu(AppState from) {
        Signals::Get<Common::AppStateChanged>().Dispatch(from, AppState::Menu);
    }
    // The saved field is a string that itself holds JSON, so the text is wrapped once more: [] is
    // passed on as the quoted string "[]". This lets a test store text that is not valid JSON.
    static void SetSavedChestJson(const std::string& text) {
        ChestSaveData::Descriptor().SetFromJsonText("savedChestJson", Engine::ToJsonText(Engine::Json(text)));
    }

    // Gives -1 for a chest that did not open, which no recipe here uses as an amount. An opened
    // chest without slots makes at() throw and fails the test.
    static int Gold(const std::shared_ptr<DiffedChestData>& opened) {
        return opened ? opened->chestData.chestRewardData.slots.at(0).Amount() : -1;
    }

    std::vector<std::shared_ptr<RewardSignalMeta>> earned;
    // The answer the fixture gives to each earned signal; a test sets it to false to play a
    // refused grant.
    bool grantSucceeds = true;
    int given = 0;
    int runs = 0;
    std::vector<ChestType> announced;

private:
    Engine::GameObject* object_ = nullptr;
    ChestManager* manager_ = nullptr;
    Engine::Subscription earned_, given_, runs_, announced_;
};

TEST_F(ChestManagerTest, LevelChestsTakeConsecutiveQueuePositionsAndOpenOldestFirst) {
    ChestManager& manager = Start();
    for (int i = 0; i < 6; ++i) Generate(ChestType::Level);

    std::vector<int32_t> indices;
    for (const auto& saved : ChestSaveData::SavedChests())
        indices.push_back(static_cast<const IndexedSavedChestData&>(*saved).chestIndex);
    // Positions run 0, 1, 2, 3 and then return to repeatAfter, which is 1, so position 0 is used
    // just once. The sixth chest takes 2, which leaves 3 as the next index.
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 3, 1, 2}));
    EXPECT_EQ(ChestSaveData::LevelChestIndex(), 3);

    // The loop ends at the first null result, so one call finds no chest left. That call accounts
    // for the single exception line checked below.
    std::vector<int> gold;
    while (auto opened = manager.OpenChest(ChestType::Level)) gold.push_back(Gold(opened));
    EXPECT_EQ(gold, (std::vector<int>{10, 20, 30, 40, 20, 30}));
    EXPECT_TRUE(ChestSaveData::SavedChests().empty());
    EXPECT_EQ(log.Count(Engine::LogChannel::Exception), 1u);
    EXPECT_TRUE(log.Contains("No saved chest of type: Level found"));
}

TEST_F(ChestManagerTest, OpeningGrantsEverySlotThenAsksForOneRun) {
    ChestManager& manager = Start();
    auto contents = std::make_shared<DiffedChestData>(
        ChestData{ChestRewardsData{{{ConsumableItemType::Gold, 50, CountType::Amount},
                                    {ConsumableItemType::Hint, 2, CountType::Amount}}},
                  ChestType::PredefinedGiftBox},
        LevelDiff());
    // The type used here has no entry in Kinds(), which shows that predefined chests need none.
    Signals::Get<Common::GeneratePredefinedChest>().Dispatch(contents);
    int opened = 0;
    auto granted = manager.ChestGranted().Subscribe([&](const DiffedChestData&) { ++opened; });
    // Grants are refused, yet the chest still counts as opened: the event fires and the reward run
    // is asked for once, while no given signal goes out.
    grantSucceeds = false;

    const auto result = manager.OpenChest(ChestType::PredefinedGiftBox);

    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*result, *contents);
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned[1]->RewardData()->Amount(), 2);
    EXPECT_EQ(earned[1]->Position(), RewardSignalMeta::DefaultPosition);
    EXPECT_FALSE(earned[1]->PreventAnimation());
    EXPECT_EQ(given, 0);  // only a grant that succeeded is shown
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(ChestManagerTest, AChestWithoutARecipeStaysSavedAndGivesNothing) {
    // A remote queue naming an id the list lacks.
    GameSystem::ChestSystem::ChestRemoteConfig::LevelChestQueueJson =
        R"({"queue":["a","zzz"],"repeatAfter":0})";
    // The remote text is set before Start because Initialize is where the manager reads it.
    ChestManager& manager = Start();
    Generate(ChestType::Level);
    Generate(ChestType::Level);
    // The chest at position 0 resolves to id a and opens as usual, which leaves the one at
    // position 1, pointing to zzz, as the sole saved chest.
    ASSERT_EQ(Gold(manager.OpenChest(ChestType::Level)), 10);

    EXPECT_EQ(manager.OpenChest(ChestType::Level), nullptr);

    ASSERT_EQ(ChestSaveData::SavedChests().size(), 1u);
    EXPECT_EQ(static_cast<const IndexedSavedChestData&>(*ChestSaveData::SavedChests()[0]).chestIndex, 1);
    EXPECT_TRUE(log.Contains("No Level chest recipe at queue position 1 (id zzz)"));
    EXPECT_TRUE(log.Contains("it stays saved"));
    // The one grant and the one run belong to the first chest; the failed opening added neither.
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_EQ(runs, 1);
}

TEST_F(ChestManagerTest, ASavedPositionPastAShorterQueueIsReadModuloItsLength) {
    // The next level chest is made to take position 3, the last of the four in the built-in queue.
    ChestSaveData::SetLevelChestIndex(3);
    Start();
    Generate(ChestType::Level);  // position 3: d
    GameSystem::ChestSystem::ChestRemoteConfig::LevelChestQueueJson =
        R"({"queue":["b","c"],"repeatAfter":0})";
    ChestManager& manager = Start();

    EXPECT_EQ(Gold(manager.OpenChest(ChestType::Level)), 30);  // 3 mod 2 = 1: c
    // Opening does not move the index. The value 1 was left by the earlier chest, when position 3
    // wrapped to repeatAfter 1 of the old queue, and it also fits the new queue of two.
    EXPECT_EQ(ChestSaveData::LevelChestIndex(), 1);
    Generate(ChestType::Level);
    // The first chest was opened and removed, so entry 0 is now the new chest.
    EXPECT_EQ(static_cast<const IndexedSavedChestData&>(*ChestSaveData::SavedChests()[0]).chestIndex, 1);
}

TEST_F(ChestManagerTest, AnUnreadableRemoteListOrQueueFallsBackToTheBuiltInOne) {
    // List and queue fall back separately. In the first case the queue c, a is read against the
    // built-in list: 30, 10, then 30 again from position 0. In the second the remote amounts
    // follow the built-in queue a, b, c. In the third both are valid JSON with a wrongly typed
    // field, so both fall back and two errors are logged.
    const struct {
        std::string list;
        std::string queue;
        std::vector<int> gold;  // the first three chests
        size_t errors;
    } cases[] = {
        {"x", R"({"queue":["c","a"],"repeatAfter":0})", {30, 10, 30}, 1},
        {List({{"a", 7}, {"b", 8}, {"c", 9}}), "[", {7, 8, 9}, 1},
        {R"({"infos":[{"id":"a","slotRewards":"none"}]})",
         R"({"queue":["d"],"repeatAfter":"0"})",
         {10, 20, 30},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Save data outlives a restart of the manager, so the index and the list are reset by
        // hand; otherwise a case would begin where the one before it ended.
        ChestSaveData::SetLevelChestIndex(0);
        ChestSaveData::SetSavedChests({});
        GameSystem::ChestSystem::ChestRemoteConfig::LevelChestListJson = c.list;
        GameSystem::ChestSystem::ChestRemoteConfig::LevelChestQueueJson = c.queue;
        // Cleared before Start, since the errors counted below include those from reading the
        // remote texts.
        log.Clear();
        ChestManager& manager = Start();
        std::vector<int> gold;
        for (int i = 0; i < 3; ++i) {
            Generate(ChestType::Level);
            gold.push_back(Gold(manager.OpenChest(ChestType::Level)));
        }
        EXPECT_EQ(gold, c.gold);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), c.errors);
        EXPECT_TRUE(log.Contains("Could not parse json"));
    }
}

TEST_F(ChestManagerTest, AnUnreadableBuiltInRecipeKeepsTheChestSaved) {
    Start();
    Generate(ChestType::Small);
    // The same chest, opened by a build whose small recipe does not parse.
    auto broken = std::make_shared<GenericChestSO>(ChestType::Small,
                                                   std::make_shared<ChestDefaultSO>(ChestDefaultSO{"{"}));
    // A second manager is built by hand beside the first, with the broken kind alone. Initialize
    // is not needed, because opening uses the index stored in the chest and the kinds collected in
    // Awake. The call goes directly to this manager, so the other one takes no part.
    auto* object = Engine::GameObject::Create("Broken");
    object->SetActive(false);
    auto* manager = object->AddComponent<ChestManager>();
    manager->chests = {broken};
    object->SetActive(true);

    EXPECT_EQ(manager->OpenChest(ChestType::Small), nullptr);
    EXPECT_EQ(ChestSaveData::SavedChests().size(), 1u);
    EXPECT_TRUE(log.Contains("Could not parse json"));
    EXPECT_TRUE(log.Contains("it stays saved"));
    EXPECT_TRUE(earned.empty());
}

// Kinds() holds Small and Level, so a Star request finds no kind and ends at the error line before
// anything is saved.
TEST_F(ChestManagerTest, AKindMissingFromTheListIsReportedAndNothingIsSaved) {
    Start();
    Generate(ChestType::Star);
    EXPECT_TRUE(ChestSaveData::SavedChests().empty());
    EXPECT_TRUE(log.Contains("Chest type not supported : Star | GenerateChest"));
}

TEST_F(ChestManagerTest, SavedChestsSurviveARestartAndAreAnnouncedOnlyAtTheFirstMenuEntry) {
    Start();
    Generate(ChestType::Level);
    Signals::Get<Common::GeneratePredefinedChest>().Dispatch(std::make_shared<DiffedChestData>(
        ChestData{ChestRewardsData{{{ConsumableItemType::Rocket, 3, CountType::Amount}}},
                  ChestType::PredefinedGiftBox},
        std::make_shared<DiffInfo>(DiffReason::daily_reward, DiffReasonAction::daily_reward_claimed, "weekly",
                                   4)));
    Generate(ChestType::Small);
    // The texts are taken before the restart to compare with the chests read back from JSON. They
    // cover one indexed and one predefined chest.
    const std::vector<std::string> before{ChestSaveData::SavedChests()[0]->ToString(),
                                          ChestSaveData::SavedChests()[1]->ToString()};
    // Pins the stored format, which chests already saved depend on. Optional parts are left out
    // when unset: the level diffs carry no reasonId or reasonStep, while the weekly one has both.
    // A predefined chest is told from an indexed one by chestData in place of chestIndex.
    EXPECT_EQ(
        ChestSaveData::SavedChestJson(),
        R"([{"chestIndex":0,"chestType":100,"diffInfo":{"diffReason":8,"diffReasonAction":13}},)"
        R"({"chestData":{"chestRewardData":{"slots":[{"rewardType":0,"amount":3,"countType":0,"itemType":3}]},)"
        R"("chestType":1000},"chestType":1000,"diffInfo":{"diffReason":3,"diffReasonAction":6,"reasonId":"weekly",)"
        R"("reasonStep":4}},{"chestIndex":0,"chestType":0,"diffInfo":{"diffReason":8,"diffReasonAction":13}}])");

    ChestManager& manager = Start();
    // A menu entry from Gameplay must stay silent; the next one, from Loading, announces the three
    // chests in the order they were saved.
    EnterMenu(AppState::Gameplay);
    EXPECT_TRUE(announced.empty());
    EnterMenu(AppState::Loading);

    EXPECT_EQ(announced,
              (std::vector<ChestType>{ChestType::Level, ChestType::PredefinedGiftBox, ChestType::Small}));
    EXPECT_EQ(ChestSaveData::SavedChests()[0]->ToString(), before[0]);
    EXPECT_EQ(ChestSaveData::SavedChests()[1]->ToString(), before[1]);
    EXPECT_EQ(Gold(manager.OpenChest(ChestType::Level)), 10);
    // The reason id comes through saving, reloading and opening, so the payout still names its
    // source.
    EXPECT_EQ(manager.OpenChest(ChestType::PredefinedGiftBox)->diffInfo->reasonId, "weekly");
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(ChestManagerTest, UnreadableSavedChestsAreKeptAsideWithoutLosingTheOthers) {
    const std::string good =
        R"({"chestIndex":2,"chestType":100,"diffInfo":{"diffReason":8,"diffReasonAction":13}})";
    // Two good entries enclose four bad ones: no chestIndex, a chestIndex of the wrong type, a
    // bare number and a null. Each bad one logs its own error, hence four, and the good entry
    // after them proves that reading goes on.
    SetSavedChestJson("[" + good + R"(,{"chestType":0},{"chestIndex":"x","chestType":0},7,null,)" + good +
                      "]");
    Start();

    EXPECT_EQ(ChestSaveData::SavedChests().size(), 2u);
    // The saved text is rewritten with the readable chests alone, so the bad entries are not
    // reported again at the next start.
    EXPECT_EQ(ChestSaveData::SavedChestJson(), "[" + good + "," + good + "]");
    // Each rejected entry is stored as a string holding its original JSON, which is why the quotes
    // inside are escaped.
    EXPECT_EQ(ChestSaveData::UnreadableSavedChestJson(),
              R"(["{\"chestType\":0}","{\"chestIndex\":\"x\",\"chestType\":0}","7","null"])");
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 4u);
    EXPECT_TRUE(log.Contains("A saved chest could not be read and is kept aside"));

    // A text that is no array at all is kept whole, beside what was kept before.
    for (const char* text : {"{not json", R"({"chestIndex":1})"}) {
        // The first text does not parse and the second is an object instead of an array. Neither
        // gives a chest, and both end up in the kept list.
        SetSavedChestJson(text);
        Start();
        EXPECT_TRUE(ChestSaveData::SavedChests().empty()) << text;
        EXPECT_EQ(ChestSaveData::SavedChestJson(), "[]");
    }
    // The four entries from the first start are still in front, so new rejects are appended and
    // replace nothing.
    EXPECT_EQ(ChestSaveData::UnreadableSavedChestJson(),
              R"(["{\"chestType\":0}","{\"chestIndex\":\"x\",\"chestType\":0}","7","null","{not json",)"
              R"("{\"chestIndex\":1}"])");
}

TEST_F(ChestManagerTest, RecordsCompareByValueAndPrintTheirMembers) {
    const IndexedSavedChestData a(ChestType::Level, LevelDiff(), 1);
    // The two diff infos are separate objects with the same values, so this would fail if the
    // records compared their pointers.
    EXPECT_EQ(a, IndexedSavedChestData(ChestType::Level, LevelDiff(), 1));
    EXPECT_FALSE(a == IndexedSavedChestData(ChestType::Level, LevelDiff(), 2));
    // A missing diff info differs from a present one and has to be compared without being
    // dereferenced.
    EXPECT_FALSE(a == IndexedSavedChestData(ChestType::Level, nullptr, 1));
    // An unset reasonStep prints as nothing after its equals sign, which leaves the two spaces
    // before the closing brace.
    EXPECT_EQ(a.ToString(),
              "IndexedSavedChestData { chestType = Level, diffInfo = DiffInfo { diffReason = level_chest, "
              "diffReasonAction = level_chest_claimed, reasonId = , reasonStep =  }, chestIndex = 1 }");
    const ChestData contents{ChestRewardsData{{{ConsumableItemType::Gold, 5, CountType::Amount}}},
                             ChestType::Small};
    EXPECT_EQ(
        contents.ToString(),
        "ChestData { chestRewardData = ChestRewardsData { slots = [ChestSlot { rewardType = Consumable, "
        "itemType = Gold, amount = 5, countType = Amount }] }, chestType = Small }");
}

}  // namespace
