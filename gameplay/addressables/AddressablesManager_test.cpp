/*
 * Checks which levels' artwork the manager holds after fills, wins, reconnects, failed loads and
 * bad remote sizes. The fixture writes forty levels with their content tables to temporary assets,
 * and builds the level controller and the manager without starting it, so that a test can first
 * set the latency, level counter, remote sizes or network. Starting it initialises the manager,
 * then adds the application object, and steps time until the simulated answers have arrived. Tests
 * then drive the manager by direct calls or by signals, and compare the buffered level indices
 * with the live load count, the loads in flight, the popup requests and the error log.
 */
#include "gameplay/addressables/AddressablesManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/managers/AppState.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/content/Content.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "gameplay/addressables/AddressablesRemoteConfig.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/manager/GameplayManager.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace Addressable {
namespace {

using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

// A level order of 40 levels "A1-1" .. "A40-1" whose artwork is downloadable content, except the level
// of index 25; StartContent adds the application object with the gameplay manager over that order.
class AddressablesManagerTest : public Engine::Testing::EngineTest {
protected:
    // The furthest index in an expected buffer is 34, reached by filling from counter 26, so those
    // fills end well inside the order.
    static constexpr int kLevels = 40;
    // Lies beyond the fills that start at counter 1 or 7, which reach index 17 at most, so a test
    // meets the built-in level just when it goes there.
    static constexpr int kBuiltInIndex = 25;

    // The assets and the level order come before the controller that is built over them. The
    // manager is created but not initialised here: latency, network state and remote sizes have to
    // be set before its first fill to have a say in it.
    void SetUp() override {
        EngineTest::SetUp();
        WriteAssets();
        GameSystem::LevelSystem::Sequential::SequentialRemoteConfig::LevelOrder = LevelOrder();
        SetLevelCounter(1);

        controller = GameSystem::LevelSystem::Sequential::SequentialLevelController::BuildForScene(nullptr);
        controller->InitializeController();
        manager = Engine::GameObject::Create("AddressablesManager")->AddComponent<AddressablesManager>();
        listeners.push_back(Signals::Get<UI::Common::RequestLoadingPopup>().Subscribe(
            [this](bool show) { popups.push_back(show); }));
    }

    // Indices count from 0 and ids from 1, so index 3 is "A4-1" and the built-in index 25 is
    // "A26-1".
    static std::string LevelIdAt(int index) { return fmt::format("A{}-1", index + 1); }

    // The ids joined by commas, with none before the first: "A1-1,A2-1,...,A40-1".
    static std::string LevelOrder() {
        std::string order;
        for (int i = 0; i < kLevels; ++i) order += (i == 0 ? "" : ",") + LevelIdAt(i);
        return order;
    }

    // Writes three things that must agree by name: the level data, the reference table from level
    // id to content key, and the pack holding the content. A level's outlineId and fillId are the
    // names of sprites in its pack entry, which is how its objects find their artwork. Doubled
    // braces are literal braces to fmt. A failed ASSERT leaves just this function, not the SetUp
    // that called it.
    void WriteAssets() {
        std::string keys;
        std::string references;
        std::string contents;
        for (int i = 0; i < kLevels; ++i) {
            const std::string id = LevelIdAt(i);
            const bool addressable = i != kBuiltInIndex;
            ASSERT_TRUE(assets.Write(
                "LevelData/" + id + "_LevelData.json",
                fmt::format(R"({{"levelId": "{0}", "collectionType": 1, "isAddressable": {1}, "levelTime": 100,
                    "levelObjects": [{{"id": "{0}_Zibbet_01", "type": 1, "outlineId": "{0}_Zibbet_01_Outline",
                                       "fillId": "{0}_Zibbet_01_Fill"}}]}})",
                            id, addressable)));
            // The built-in level gets level data but no reference and no pack entry, so a load
            // wrongly started for it would have nothing to find.
            if (!addressable) continue;
            // One test serves the three lists because they grow together: before the first
            // addressable level they are all empty, and after it none is.
            const char* separator = keys.empty() ? "" : ",";
            keys += fmt::format(R"({}"{}")", separator, id);
            references += fmt::format(R"({}"Levels/{}")", separator, id);
            contents += fmt::format(
                R"({0}"{1}": {{"spriteAtlas": "{1}_Atlas",
                    "bgSprite": {{"name": "{1}_Background", "rect": {{"width": 2048, "height": 2048}}}},
                    "spriteList": [{{"name": "{1}_Zibbet_01_Outline"}}, {{"name": "{1}_Zibbet_01_Fill"}}]}})",
                separator, id);
        }
        // Keys and values are two parallel arrays matched by position, so the fourth key "A4-1"
        // belongs to the fourth value "Levels/A4-1".
        referenceTable = fmt::format(R"({{"levelIdAssetReferenceDictionary": {{"keyData": [{}],
                                                 "valueData": [{}]}}}})",
                                     keys, references);
        ASSERT_TRUE(assets.Write("AddressableReferenceData.json", referenceTable));
        // The part of a reference before the slash names the pack file and the rest names the
        // asset in it: "Levels/A4-1" is the asset "A4-1" of "AddressableContent/Levels.json".
        ASSERT_TRUE(assets.Write("AddressableContent/Levels.json", fmt::format(R"({{"assets": {{{}}}}})", contents)));
    }

    // The saved counter starts at 1 for the first level, so the current level's index is the
    // counter minus one. Call it before a fill, which counts from the current level.
    static void SetLevelCounter(int64_t counter) {
        GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(counter);
    }
    static int64_t LevelCounter() { return GameSystem::SaveSystem::GlobalSaveData::Level->Amount(); }

    // Long enough for every answer of a fill chain to arrive.
    void WaitForAnswers() { StepSeconds(3.0f); }

    // The manager listens before the application object, whose own listeners need managers that this
    // fixture leaves out (a win's collection check throws there, ending that dispatch).
    void StartContent() {
        manager->Initialize();
        BuildApplication();
        WaitForAnswers();
    }

    // Builds the application object with the gameplay manager as its child. The build scope lasts
    // to the end of the function, so it closes after the level manager has its controller and the
    // gameplay manager has its level manager.
    void BuildApplication() {
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* app = Engine::GameObject::Create("AppManager");
        app->AddComponent<GameSystem::Managers::AppManager>();
        Engine::GameObject* gameplayObject = Engine::GameObject::Create("GameplayManager", app->GetTransform());
        auto* levelManager = gameplayObject->AddComponent<GameSystem::LevelSystem::LevelManager>();
        levelManager->SetLevelControllerObjects({controller});
        levelManager->OnRemoteConfigLoaded();
        gameplayObject->AddComponent<GameSystem::Gameplay::GameplayManager>()->SetLevelManager(levelManager);
    }

    // Wins the current level and goes back to the menu.
    void WinAndReturnToMenu() {
        // The result names the level being won, so its id is taken from the counter before that
        // moves on: counter 1 gives index 0, "A1-1".
        auto result = std::make_shared<GameSystem::Gameplay::GameplayResultData>(
            GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
        result->SetLevelId(LevelIdAt(static_cast<int>(LevelCounter() - 1)));
        // Computed ahead of the dispatch, since a listener may change the counter during it.
        // Reading it afterwards could skip two levels instead of one.
        const int64_t next = LevelCounter() + 1;
        Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(true, result);
        SetLevelCounter(next);  // one level on, whatever the application object's grant did
        // Sent after the counter has moved, because the refill on returning to the menu counts
        // from the current level. With the old counter it would start at the level just won.
        Signals::Get<Common::AppStateChanged>().Dispatch(AppState::Gameplay, AppState::Menu);
        WaitForAnswers();
    }

    // Counts log entries, not occurrences: a line that holds the fragment twice counts once, and
    // lines in other channels are left out.
    int ErrorLinesWith(std::string_view fragment) const {
        int count = 0;
        for (const auto& entry : log.Entries())
            if (entry.channel == Engine::LogChannel::Error &&
                entry.message.find(fragment) != std::string::npos)
                ++count;
        return count;
    }

    // The level-order indices whose content is buffered.
    std::set<int> BufferedIndices() const {
        // Asks the manager for each id of the order in turn, so the set shows gaps and leftovers
        // that a plain count would hide.
        std::set<int> indices;
        for (int i = 0; i < kLevels; ++i)
            if (manager->GetAddressableLevelContent(LevelIdAt(i)) != nullptr) indices.insert(i);
        return indices;
    }

    Engine::Testing::TemporaryAssets assets;
    // Kept so that a test can change a single entry and write the table again.
    std::string referenceTable;
    GameSystem::LevelSystem::Sequential::SequentialLevelController* controller = nullptr;
    AddressablesManager* manager = nullptr;
    // The popup requests in the order they came: true to show it, false to close it.
    std::vector<bool> popups;
    // Declared after popups and so destroyed before it, as the popup listener writes into that
    // vector.
    std::vector<Engine::Subscription> listeners;
};

enum class FillStep { WinAndReturn, Refill, ForcedRefill, ForceCheckWithRelease };

// One start of the manager followed by steps. The counter is the one-based level the player is on,
// the steps run in order after the initial fill, and expected holds zero-based level-order
// indices.
struct FillCase {
    const char* name;
    int64_t counter;
    int32_t initialSize, minSize, maxSize;
    std::vector<FillStep> steps;
    std::set<int> expected;
};

// Both ends are included, so IndexRange(0, 9) has ten entries. It is empty when last is below
// first.
std::set<int> IndexRange(int first, int last) {
    std::set<int> indices;
    for (int i = first; i <= last; ++i) indices.insert(i);
    return indices;
}

class AddressablesFillTest : public AddressablesManagerTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AddressablesFillTest, BuffersTheLevelsAheadOfThePlayer) {
    const FillCase& c = GetParam();
    Engine::Content::SetLatencyMs(250);
    SetLevelCounter(c.counter);
    // The three sizes are static, so each case assigns all of them before the content starts and
    // none depends on what ran earlier.
    AddressablesRemoteConfig::AddressableLevelBufferInitialSize = c.initialSize;
    AddressablesRemoteConfig::AddressableLevelBufferMinSize = c.minSize;
    AddressablesRemoteConfig::AddressableLevelBufferMaxSize = c.maxSize;
    StartContent();
    EXPECT_TRUE(manager->IsInitialized());
    for (const FillStep step : c.steps) {
        if (step == FillStep::WinAndReturn) WinAndReturnToMenu();
        if (step == FillStep::Refill) manager->CheckAndFillLevelBuffer(false);
        if (step == FillStep::ForcedRefill) manager->CheckAndFillLevelBuffer(true);
        if (step == FillStep::ForceCheckWithRelease) manager->ForceCheck(true);
        // The direct refills return before their loads have answered; the buffer is compared after
        // those answers.
        WaitForAnswers();
    }
    EXPECT_EQ(BufferedIndices(), c.expected);
    // Exactly the buffered contents hold a load; none is in flight and no popup was asked for.
    EXPECT_EQ(Engine::Content::LiveLoadCount(), c.expected.size());
    EXPECT_EQ(manager->LoadingLevelCount(), 0);
    // Neither the initial fill nor the refills after a win may interrupt the player with the
    // popup.
    EXPECT_TRUE(popups.empty());
}

// With sizes 10, 15 and 16, counter 1 first buffers indices 0 to 9. A win frees index 0 and leaves
// nine, which is at most 15, so the buffer is topped up to sixteen from index 1: 1 to 16. The next
// win leaves fifteen, still at most 15, and adds index 17. An unforced refill at sixteen stops at
// the minimum check, while a forced one passes it and ends at seventeen. From counter 26 the
// current level is built in, so just the nine after it are buffered.
INSTANTIATE_TEST_SUITE_P(
    Fills, AddressablesFillTest,
    ::testing::Values(
        FillCase{"Counter1GivesIndices0To9", 1, 10, 15, 16, {}, IndexRange(0, 9)},
        FillCase{"Counter7", 7, 10, 15, 16, {}, IndexRange(6, 15)},
        FillCase{"BuiltInCurrentLevelDoesNotStopTheChain", 26, 10, 15, 16, {}, IndexRange(26, 34)},
        FillCase{"Remote1And15And16GiveTheCurrentLevelOnly", 1, 1, 15, 16, {}, {0}},
        FillCase{"FirstWinReleasesAndTopsUpTo16", 1, 10, 15, 16, {FillStep::WinAndReturn}, IndexRange(1, 16)},
        FillCase{"LaterWinsReleaseOneAndAddOne", 1, 10, 15, 16, {FillStep::WinAndReturn, FillStep::WinAndReturn},
                 IndexRange(2, 17)},
        FillCase{"SixteenWithoutForceDoNothing", 1, 10, 15, 16, {FillStep::WinAndReturn, FillStep::Refill},
                 IndexRange(1, 16)},
        FillCase{"SixteenForcedAddOneBeyondTheMaximum", 1, 10, 15, 16,
                 {FillStep::WinAndReturn, FillStep::ForcedRefill}, IndexRange(1, 17)},
        FillCase{"DebugForceCheck", 1, 10, 15, 16, {FillStep::WinAndReturn, FillStep::ForceCheckWithRelease},
                 IndexRange(1, 17)}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// The level of index 3 (counter 4) with its artwork named by `reference` in the reference table, or a
// whole table replaced; `pack`, when set, is written as "AddressableContent/Own.json".
struct BrokenPackCase {
    const char* name;
    // Null leaves the table's entry for the level as it is. No case sets both this and a table of
    // its own, in which the entry to replace might not be found.
    const char* reference;
    const char* pack;
    const char* table;
    bool offline;
    const char* reason;  // in the one line; none offline
    // Starting from 4, a value of 5 means one level was skipped, 26 that the player moved on to
    // the built-in level, and 4 that nothing was skipped.
    int64_t counterAfter;
};

class AddressablesBrokenPackTest : public AddressablesManagerTest,
                                   public ::testing::WithParamInterface<BrokenPackCase> {};

TEST_P(AddressablesBrokenPackTest, ABrokenPackSkipsItsLevelWithOneLineAndTheNetworkAloneShowsConnectionLost) {
    const BrokenPackCase& c = GetParam();
    std::string table = c.table != nullptr ? c.table : referenceTable;
    if (c.reference != nullptr)
        table.replace(table.find("\"Levels/A4-1\""), 13, fmt::format("\"{}\"", c.reference));
    ASSERT_TRUE(assets.Write("AddressableReferenceData.json", table));
    if (c.pack != nullptr) {
        ASSERT_TRUE(assets.Write("AddressableContent/Own.json", c.pack));
    }
    // Set before the content starts, so the offline case already fails on its first fill.
    Engine::Network::SetReachability(c.offline ? Engine::NetworkReachability::NotReachable
                                               : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    std::vector<UI::ScreenId> forced;
    listeners.push_back(Signals::Get<UI::Common::OpenForcedPopup>().Subscribe(
        [&forced](UI::ScreenId screen, const auto&) { forced.push_back(screen); }));
    SetLevelCounter(4);
    StartContent();
    // Refills ask again for what failed over the network, and not for what is broken.
    Signals::Get<Common::InternetConnected>().Dispatch();
    WaitForAnswers();
    Signals::Get<Common::AppStateChanged>().Dispatch(AppState::Loading, AppState::Menu);
    WaitForAnswers();

    EXPECT_EQ(LevelCounter(), c.counterAfter);
    // What the home screen's play asks before it starts a level or forces the connection-lost popup.
    auto* gameplay = GameSystem::Managers::AppManagerBase::TryGetManager<GameSystem::Gameplay::GameplayManager>();
    ASSERT_NE(gameplay, nullptr);
    const auto current = gameplay->GetCurrentLevelData();
    ASSERT_NE(current, nullptr);
    // Built-in levels need no buffered content. Without that half of the test, the empty reference
    // table case, which ends on index 25, would look unready.
    const bool currentReady =
        !current->isAddressable || AddressablesManager::FindBufferedContent(current->levelId) != nullptr;
    if (c.offline) {
        EXPECT_FALSE(manager->IsLevelContentBroken(LevelIdAt(3)));
        EXPECT_EQ(ErrorLinesWith("is skipped"), 0);
        // A network failure does not mark the level as broken, so even a direct request to skip
        // leaves the player on it to wait for the connection.
        EXPECT_FALSE(manager->SkipBrokenCurrentLevels());
        EXPECT_FALSE(currentReady);
        return;
    }
    // One line is expected although the reconnect and the return to the menu each gave the manager
    // another occasion to ask for the level.
    EXPECT_EQ(ErrorLinesWith("Level A4-1 is skipped"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.reason));
    EXPECT_TRUE(manager->IsLevelContentBroken(LevelIdAt(3)));
    // The level the player lands on is ready: play starts it, no popup comes.
    EXPECT_TRUE(currentReady);
    EXPECT_TRUE(forced.empty());
}

// The first five cases spoil one reference or its pack, so the player moves from counter 4 to 5.
// An empty object has no asset list at all, whereas an empty "assets" object is a valid pack that
// lacks the asset; the two give different reasons. "A4-1" has no pack part and is rejected as a
// key.
INSTANTIATE_TEST_SUITE_P(
    Packs, AddressablesBrokenPackTest,
    ::testing::Values(
        BrokenPackCase{"MissingPack", "Own/A4-1", nullptr, nullptr, false,
                       "its downloadable artwork is broken: pack 'AddressableContent/Own' is missing", 5},
        BrokenPackCase{"TruncatedPack", "Own/A4-1", R"({"assets": {"A4-1": {"spriteAtlas": )", nullptr, false,
                       "pack 'AddressableContent/Own' is not valid JSON", 5},
        BrokenPackCase{"EmptyPack", "Own/A4-1", "{}", nullptr, false,
                       "pack 'AddressableContent/Own' lists no assets", 5},
        BrokenPackCase{"AssetNotInPack", "Own/A4-1", R"({"assets": {}})", nullptr, false,
                       "'Own/A4-1' is not in pack 'AddressableContent/Own'", 5},
        BrokenPackCase{"UnknownPack", "A4-1", nullptr, nullptr, false, "key 'A4-1' is rejected", 5},
        // Every addressable level is then without artwork: the player lands on the built-in one (index 25).
        BrokenPackCase{"EmptyReferenceTable", nullptr, nullptr, "{}", false,
                       "AddressableReferenceData names no downloadable artwork for it", 26},
        BrokenPackCase{"NetworkDown", nullptr, nullptr, nullptr, true, nullptr, 4}),
    [](const ::testing::TestParamInfo<BrokenPackCase>& info) { return std::string(info.param.name); });

// With a latency of 500 ms, the three steps end at 0.6, 1.1 and 1.6 seconds, so each sees one more
// round of answers: the content system, then the current level, then the other nine. It calls
// Initialize and BuildApplication itself because StartContent would wait past all three stages.
TEST_F(AddressablesManagerTest, TheCurrentLevelLoadsAloneBeforeTheOthers) {
    Engine::Content::SetLatencyMs(500);
    manager->Initialize();
    BuildApplication();
    StepSeconds(0.6f);
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_EQ(Engine::Content::LiveLoadCount(), 1u);
    EXPECT_EQ(manager->LoadingLevelCount(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(BufferedIndices(), std::set<int>{0});
    // The initial size of 10 less the current level, which is already buffered.
    EXPECT_EQ(manager->LoadingLevelCount(), 9);
    StepSeconds(0.5f);
    EXPECT_EQ(BufferedIndices(), IndexRange(0, 9));
    EXPECT_EQ(manager->LoadingLevelCount(), 0);
}

// Each case empties the buffer, sets the network and sends the reconnect signal once or twice
// without stepping time in between. The second signal thus arrives while the first one's load is
// in flight, and must neither show the popup again nor close it twice.
TEST_F(AddressablesManagerTest, TheLoadingPopupClosesOnceNoLoadIsInFlight) {
    Engine::Content::SetLatencyMs(200);
    StartContent();
    struct Case {
        const char* name;
        bool offline;
        int connectedSignals;
        std::set<int> expected;
    };
    const std::vector<Case> cases = {
        {"connected once", false, 1, IndexRange(0, 9)},
        {"connected twice in a row", false, 2, IndexRange(0, 9)},
        {"offline", true, 1, {}},
        {"offline, twice", true, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Releases the whole order, buffered or not, so that a case does not pass on contents left
        // by the one before it.
        for (int i = 0; i < kLevels; ++i) manager->ReleaseLevel(LevelIdAt(i));
        popups.clear();
        Engine::Network::SetReachability(c.offline ? Engine::NetworkReachability::NotReachable
                                                   : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        for (int i = 0; i < c.connectedSignals; ++i) Signals::Get<Common::InternetConnected>().Dispatch();
        // Checked before time moves: the popup appears with the signal itself, not with the first
        // answer.
        EXPECT_EQ(popups, std::vector<bool>{true});
        WaitForAnswers();
        EXPECT_EQ(popups, (std::vector<bool>{true, false}));
        EXPECT_EQ(manager->LoadingLevelCount(), 0);
        EXPECT_EQ(BufferedIndices(), c.expected);
        // A failed load is freed: no live load stays behind it.
        EXPECT_EQ(Engine::Content::LiveLoadCount(), c.expected.size());
    }
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "could not be loaded: no connection"));
}

// The manager is never initialised here, so no initial fill runs and the loads counted are the
// ones this test asks for.
TEST_F(AddressablesManagerTest, EveryRequestCompletesOnceAndBufferedOnesAtOnce) {
    Engine::Content::SetLatencyMs(200);
    std::vector<std::string> completions;
    manager->LoadLevel(LevelIdAt(3), true, [&] { completions.push_back("first"); });
    manager->LoadLevel(LevelIdAt(3), false, [&] { completions.push_back("attached"); });
    // Two requests share one load: the second joins the first one's wait, so the manager counts
    // two and the content system one. Completions then run in the order of the requests.
    EXPECT_EQ(manager->LoadingLevelCount(), 2);
    EXPECT_EQ(Engine::Content::LiveLoadCount(), 1u);
    WaitForAnswers();
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "attached"}));
    EXPECT_EQ(popups, (std::vector<bool>{true, false}));

    // Nothing has to be loaded for a buffered level, a built-in one or an empty id, so the
    // completions run inside the call. They are compared without stepping time, and the popup is
    // not asked for even though the flag is true.
    manager->LoadLevel(LevelIdAt(3), true, [&] { completions.push_back("buffered"); });
    manager->LoadLevel(LevelIdAt(kBuiltInIndex), true, [&] { completions.push_back("built in"); });
    manager->LoadLevel("", true, [&] { completions.push_back("no id"); });
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "attached", "buffered", "built in", "no id"}));
    EXPECT_EQ(manager->LoadingLevelCount(), 0);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(Engine::Content::LiveLoadCount(), 1u);

    manager->ReleaseLevel(LevelIdAt(3));
    // Releasing a level that is no longer buffered, or an empty id, does nothing, and the load is
    // not freed twice.
    manager->ReleaseLevel(LevelIdAt(3));
    manager->ReleaseLevel("");
    EXPECT_EQ(manager->GetAddressableLevelContent(LevelIdAt(3)), nullptr);
    EXPECT_EQ(Engine::Content::LiveLoadCount(), 0u);
}

TEST_F(AddressablesManagerTest, ReturningToTheMenuRefillsOnlyAfterAWin) {
    StartContent();
    Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(
        false, std::make_shared<GameSystem::Gameplay::GameplayResultData>(
                   GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType::None));
    Signals::Get<Common::AppStateChanged>().Dispatch(AppState::Gameplay, AppState::Menu);
    WaitForAnswers();
    // Ten contents are within the minimum of 15, so a refill here would have extended the buffer
    // to indices 0 to 15. Staying at 0 to 9 shows that a lost level triggers none.
    EXPECT_EQ(BufferedIndices(), IndexRange(0, 9));

    WinAndReturnToMenu();
    ASSERT_EQ(BufferedIndices(), IndexRange(1, 16));
    // Only a return from a level to the menu counts.
    Signals::Get<Common::AppStateChanged>().Dispatch(AppState::Loading, AppState::Menu);
    WaitForAnswers();
    EXPECT_EQ(BufferedIndices(), IndexRange(1, 16));
}

// The same level data object is asked before and after the fill. It looks in the buffer at the
// time of the call, so it finds no background at first and the right one once index 1 is buffered.
TEST_F(AddressablesManagerTest, AddressableLevelsTakeTheirArtworkFromTheBuffer) {
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the test-build lines
    const auto level = Engine::Resources::Load<GameSystem::LevelSystem::LevelDataSO>("LevelData/A2-1_LevelData");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->LoadBackground(), nullptr);
    EXPECT_TRUE(log.Contains("No BackgroundSprite found in Addressable for Level A2-1"));

    StartContent();
    const auto background = level->LoadBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->name, "A2-1_Background");
    const auto resource = level->levelObjects.at(0).LoadResource(level->levelId, level->isAddressable);
    ASSERT_NE(resource.OutlineSprite, nullptr);
    EXPECT_EQ(resource.OutlineSprite->name, "A2-1_Zibbet_01_Outline");
    ASSERT_NE(resource.FillSprite, nullptr);
    EXPECT_EQ(resource.FillSprite->name, "A2-1_Zibbet_01_Fill");
}

// Puts one size out of range at a time and expects the results of the defaults. Taken at face
// value, a lowest-possible minimum would block the refill after the win, as nine contents are more
// than it, and leave indices 1 to 9.
TEST_F(AddressablesManagerTest, OutOfRangeRemoteBufferSizesFallBackToTheirDefaultsWithOneLine) {
    using Field = decltype(AddressablesRemoteConfig::AddressableLevelBufferInitialSize);
    struct Case {
        const char* key;
        // A reference to the static remote field itself, so assigning through it changes what the
        // manager reads.
        Field& field;
        int32_t value;
    };
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    // -1 and 1001 lie just outside the accepted range, and the int32 limits would expose
    // arithmetic that overflows. Successive values for the same key differ because a size is
    // reported again only when it is not the one last reported for that key.
    const Case cases[] = {
        {"AddressableLevelBufferInitialSize", AddressablesRemoteConfig::AddressableLevelBufferInitialSize,
         kLowest},
        {"AddressableLevelBufferInitialSize", AddressablesRemoteConfig::AddressableLevelBufferInitialSize,
         -1},
        {"AddressableLevelBufferInitialSize", AddressablesRemoteConfig::AddressableLevelBufferInitialSize,
         kHighest},
        {"AddressableLevelBufferMinSize", AddressablesRemoteConfig::AddressableLevelBufferMinSize, kLowest},
        {"AddressableLevelBufferMinSize", AddressablesRemoteConfig::AddressableLevelBufferMinSize, 1001},
        {"AddressableLevelBufferMaxSize", AddressablesRemoteConfig::AddressableLevelBufferMaxSize, kLowest},
        {"AddressableLevelBufferMaxSize", AddressablesRemoteConfig::AddressableLevelBufferMaxSize, kHighest},
    };
    StartContent();
    for (const Case& c : cases) {
        const std::string line = fmt::format("{} {} is outside 0 .. 1000", c.key, c.value);
        SCOPED_TRACE(line);
        for (int i = 0; i < kLevels; ++i) manager->ReleaseLevel(LevelIdAt(i));
        log.Clear();
        // The win in the previous round moved the counter to 2, and each round has to start from
        // index 0.
        SetLevelCounter(1);
        c.field = c.value;
        // The first fill, then a win's refill, each with the defaults (10, then 15 and 16) in force.
        manager->InitializeLevelBuffer(false);
        WaitForAnswers();
        EXPECT_EQ(BufferedIndices(), IndexRange(0, 9));
        WinAndReturnToMenu();
        EXPECT_EQ(BufferedIndices(), IndexRange(1, 16));
        // The line appears once although the size stays out of range through both the first fill
        // and the refill.
        EXPECT_EQ(ErrorLinesWith(line), 1);
        // Restores the default so that the next case has a single size out of range.
        c.field = c.field.Default();
    }
}

}  // namespace
}  // namespace Addressable
