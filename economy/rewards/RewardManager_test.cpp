/*
 * Drives a reward manager through the signals that queue rewards and ask for runs, then compares
 * an ordered record of what happened with an expected list. The fixture listens for input blocks,
 * state changes and queued menu processes and writes a line for each; the start call passed in
 * with a reward writes another. That call plays nothing, so a reward ends when a test reports its
 * controller, and a queued menu process begins when a test executes it. Taking the record also
 * empties it, which lets one test check a run step by step.
 */
#include "economy/rewards/RewardManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/rewards/RewardControllerTestFixture.h"
#include "economy/rewards/RewardPrioritiesRemoteConfig.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/testing/EngineTest.h"
#include "ui/data/reward/RewardUtils.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::RewardSystem {
namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::Managers::AppState;
using RewardControllers::MenuRewardsControllerBase;
using RewardControllers::RewardPriorities;
using RewardControllers::RewardPrioritiesRemoteConfig;
using RewardControllers::Testing::DerivedGoldController;
using RewardControllers::Testing::GoldController;
using RewardControllers::Testing::LevelProgressController;
using RewardControllers::Testing::LivesController;
using RewardControllers::Testing::PiggyBankController;
using RewardControllers::Testing::ProgressiveBarController;
using RewardControllers::Testing::StarProgressController;
using RewardControllers::Testing::TournamentController;
using RewardControllers::Testing::UnlistedController;
using Systems::MenuProcessQueueSystem::MenuProcessData;
using Systems::MenuProcessQueueSystem::MenuProcessPriority;
using Vantor::Utils::Signals;

// The action is fixed at none, so the tests vary a reward's key through the controller and the
// reason alone.
std::shared_ptr<DiffInfo> Diff(DiffReason reason) {
    return std::make_shared<DiffInfo>(reason, DiffReasonAction::none);
}

// A reward manager with its priorities loaded, and the record of what it does, in order: "start X"
// when X's reward starts, "block X" / "unblock X" (X the controller's object name), "state S",
// "process" when a run is queued as a menu process and "complete" when one of those completes.
class RewardManagerTest : public Engine::Testing::EngineTest {
protected:
    // The listeners are attached before the manager is added, so anything it signals while waking
    // is recorded too.
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        processes.clear();
        names.clear();
        // A missing id is looked up as "?". names.at throws for an id that no test registered, so
        // a block under an unexpected id fails the test instead of slipping into the record.
        Listen(Signals::Get<UI::Common::BlockUserInput>(), [this](std::optional<std::string> id, bool block) {
            events.push_back((block ? "block " : "unblock ") + names.at(id.value_or("?")));
        });
        Listen(Signals::Get<UI::Common::RewardManagerStateChanged>(),
               [this](RewardManagerState, RewardManagerState next) {
                   events.push_back("state " + Engine::ToString(next));
               });
        // Plays the part of the menu queue: the process is kept, not run, until a test calls
        // Execute. Its completion is subscribed to first, because the pointer is moved into the
        // list afterwards.
        Listen(Signals::Get<UI::Common::EnqueueMenuProcess>(),
               [this](std::shared_ptr<MenuProcessData> process) {
                   events.emplace_back("process");
                   subscriptions.push_back(process->onComplete.Subscribe(
                       [this](const std::optional<std::string>&) { events.emplace_back("complete"); }));
                   processes.push_back(std::move(process));
               });
        manager = Engine::GameObject::Create("UIManager")->AddComponent<RewardManager>();
    }
    // The listeners capture the fixture, so they are dropped before the engine is torn down and
    // signals sent during teardown no longer reach the record.
    void TearDown() override {
        subscriptions.clear();
        EngineTest::TearDown();
    }

    // Keeps the returned subscription, so the listener lasts until TearDown clears the list.
    template <class Signal, class F>
    void Listen(Signal& signal, F&& f) {
        subscriptions.push_back(signal.Subscribe(std::forward<F>(f)));
    }

    // A controller on its own object named `name`; its blocker id reads as the name of the first
    // controller of its class in the record.
    template <class T>
    T* Controller(const std::string& name) {
        T* controller = Engine::GameObject::Create(name)->AddComponent<T>();
        names.emplace(controller->Id(), name);
        return controller;
    }
    // The start line uses the object's own name, while block lines go through the id lookup. The
    // name is captured by value because the start call runs later, when its group is started.
    void Enqueue(MenuRewardsControllerBase* controller, DiffReason reason) {
        const std::string name = controller->GetGameObject()->Name();
        Signals::Get<UI::Common::EnqueueReward>().Dispatch(
            controller, Diff(reason), [this, name] { events.push_back("start " + name); });
    }
    // Stands for the end of a reward's animation. A playing group hears it through its report
    // subscription; a waiting group has not subscribed yet.
    void Report(MenuRewardsControllerBase* controller) { controller->AnimationCompleted(); }
    void EnqueueRun() { Signals::Get<::Common::EnqueueRunRewards>().Dispatch(); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    RewardManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<MenuProcessData>> processes;
    std::map<std::string, std::string> names;
    std::vector<Engine::Subscription> subscriptions;
};

using Events = std::vector<std::string>;

// With the built-in keys the four progress rewards have key 0, coins 4 and lives 5. Lives and
// coins are queued first on purpose, to show that the key and not the queueing order decides which
// group plays first.
TEST_F(RewardManagerTest, AWonLevelPlaysProgressTournamentAndPiggyBankTogetherThenCoinsThenLives) {
    manager->LoadPriorities();
    auto* gold = Controller<GoldController>("Gold");
    auto* lives = Controller<LivesController>("Lives");
    auto* level = Controller<LevelProgressController>("Level");
    auto* star = Controller<StarProgressController>("Star");
    auto* tournament = Controller<TournamentController>("Tournament");
    auto* piggy = Controller<PiggyBankController>("Piggy");
    Take();
    for (MenuRewardsControllerBase* c :
         std::vector<MenuRewardsControllerBase*>{lives, gold, level, star, tournament, piggy})
        Enqueue(c, DiffReason::level_end);
    EXPECT_EQ(Take(), (Events{"block Lives", "block Gold", "block Level", "block Star", "block Tournament",
                              "block Piggy"}))
        << "blocked as queued, before any run";

    // Asking for a run only queues a process; the state changes and the first group starts inside
    // Execute. Both steps are checked in the single record taken below.
    EnqueueRun();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes[0]->GetMenuProcessPriority(), MenuProcessPriority::MenuRewards);
    EXPECT_FALSE(processes[0]->Id().has_value());
    processes[0]->Execute();
    EXPECT_EQ(Take(), (Events{"process", "state Running", "start Level", "start Star", "start Tournament",
                              "start Piggy"}));

    // Reported in another order than they started. Three of the four reports release their own
    // blockers but start nothing; the fourth, from Piggy, ends group 0 and starts group 4.
    Report(star);
    Report(level);
    Report(tournament);
    EXPECT_EQ(Take(), (Events{"unblock Star", "unblock Level", "unblock Tournament"}));
    Report(piggy);
    EXPECT_EQ(Take(), (Events{"unblock Piggy", "start Gold"}));
    Report(gold);
    EXPECT_EQ(Take(), (Events{"unblock Gold", "start Lives"}));
    // Lives is now playing and blocking, so input is still held although no group is waiting.
    EXPECT_TRUE(manager->HoldsInput());
    Report(lives);
    EXPECT_EQ(Take(), (Events{"unblock Lives", "state Finished", "complete"}));
    EXPECT_TRUE(manager->PlayingGroups().empty());
    EXPECT_FALSE(manager->HoldsInput());
}

// The same role gets different keys by reason: coins have 4 for a level end, 7 for a progressive
// event and 9 for the store or no reason. The derived coin controller gets the same keys as its
// base.
TEST_F(RewardManagerTest, AKeyFollowsTheRoleAndTheReason) {
    const RewardPriorities p = RewardPrioritiesRemoteConfig::BuiltInPriorities();
    auto* gold = Controller<GoldController>("Gold");
    auto* derived = Controller<DerivedGoldController>("Derived");
    auto* lives = Controller<LivesController>("Lives");
    auto* bar = Controller<ProgressiveBarController>("Bar");
    auto* piggy = Controller<PiggyBankController>("Piggy");
    auto* unlisted = Controller<UnlistedController>("Unlisted");
    struct Case {
        MenuRewardsControllerBase* controller;
        DiffReason reason;
        int32_t key;
    };
    for (const Case& c : {Case{gold, DiffReason::level_end, 4}, Case{derived, DiffReason::level_end, 4},
                          Case{lives, DiffReason::level_end, 5}, Case{bar, DiffReason::progressive_event, 6},
                          Case{gold, DiffReason::progressive_event, 7},
                          Case{lives, DiffReason::progressive_event, 8}, Case{derived, DiffReason::store, 9},
                          Case{gold, DiffReason::none, 9}, Case{lives, DiffReason::level_chest, 10}}) {
        SCOPED_TRACE(c.controller->GetGameObject()->Name() + " " + Engine::ToString(c.reason));
        const auto diff = Diff(c.reason);
        EXPECT_EQ(RewardManager::GetPriority(p, c.controller, diff.get()), c.key);
    }
    // A grant without a change record gets the dropping key and logs no error, unlike the unknown
    // pairs below.
    EXPECT_EQ(RewardManager::GetPriority(p, gold, nullptr), -1);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);

    // The third value of these cases is a filler that is not read: each pair must give
    // UnknownRewardPriority. Each also logs one error, the null controller included, hence the
    // count of 5.
    for (const Case& c : {Case{bar, DiffReason::level_end, 0}, Case{piggy, DiffReason::progressive_event, 0},
                          Case{bar, DiffReason::store, 0}, Case{unlisted, DiffReason::level_end, 0},
                          Case{nullptr, DiffReason::level_end, 0}}) {
        const auto diff = Diff(c.reason);
        EXPECT_EQ(RewardManager::GetPriority(p, c.controller, diff.get()),
                  RewardManager::UnknownRewardPriority);
    }
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 5u);
    EXPECT_TRUE(log.Contains("Unknown reward type: UI.RewardControllers.Testing.RoleController"));
    EXPECT_TRUE(log.Contains("| GetPriority"));
}

// Store coins share key 9 and store lives have key 10, so Lives is still waiting when it reports
// too early. That report must not mark it done: it starts normally once both coin rewards have
// reported.
TEST_F(RewardManagerTest, RewardsOfOneKeyStartTogetherAndTheGroupEndsAfterEveryReport) {
    manager->LoadPriorities();
    auto* first = Controller<GoldController>("Coins");
    auto* second = Controller<DerivedGoldController>("MoreCoins");
    auto* lives = Controller<LivesController>("Lives");
    Enqueue(first, DiffReason::store);
    Enqueue(second, DiffReason::store);
    Enqueue(lives, DiffReason::store);
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    Take();
    Report(lives);  // not in the playing group: ignored
    Report(second);
    EXPECT_EQ(Take(), Events{"unblock MoreCoins"});
    Report(first);
    EXPECT_EQ(Take(), (Events{"unblock Coins", "start Lives"}));
}

// Reports are matched by game object, so the group can't tell which of the two controllers
// reported. The first report from derived therefore releases the blocker of gold, queued first,
// and the second releases its own.
TEST_F(RewardManagerTest, TwoControllersOnOneObjectReleaseEachItsOwnBlocker) {
    manager->LoadPriorities();
    auto* gold = Controller<GoldController>("Counter");
    auto* derived = gold->GetGameObject()->AddComponent<DerivedGoldController>();
    // Registered by hand because this controller joins an existing object instead of coming from
    // the Controller helper; without it names.at would throw on its block signal.
    names.emplace(derived->Id(), "Derived");
    Enqueue(gold, DiffReason::store);
    Enqueue(derived, DiffReason::store);
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    Take();
    Report(derived);
    Report(derived);
    EXPECT_EQ(Take(), (Events{"unblock Counter", "unblock Derived", "state Finished"}));
}

// A state line is recorded only when the state changes: the first empty run goes from Idle to
// Finished, while the second is already Finished and records just its completion.
TEST_F(RewardManagerTest, AnEmptyRunCompletesAtOnceAndTwoQueuedRunsShareTheRewards) {
    manager->LoadPriorities();
    Take();
    EnqueueRun();
    processes.back()->Execute();
    EXPECT_EQ(Take(), (Events{"process", "state Finished", "complete"}));
    EnqueueRun();
    processes.back()->Execute();
    EXPECT_EQ(Take(), (Events{"process", "complete"})) << "an empty run from Finished completes directly";

    auto* gold = Controller<GoldController>("Gold");
    Enqueue(gold, DiffReason::level_end);
    EnqueueRun();
    EnqueueRun();
    // Indexes 0 and 1 were the empty runs, so 2 and 3 are the two requests made for Gold. By the
    // time 3 executes the reward has been played, and it must not start again; each process still
    // completes once.
    processes[2]->Execute();
    Report(gold);
    processes[3]->Execute();
    EXPECT_EQ(Take(), (Events{"block Gold", "process", "process", "state Running", "start Gold",
                              "unblock Gold", "state Finished", "complete", "complete"}))
        << "the run's end completes both waiting processes";
}

// The text names three keys, so LevelEndPiggyBank reads as 0 and the piggy bank still plays. Lives
// for the store get -1 and must leave no trace: neither a start line nor an error.
TEST_F(RewardManagerTest, ALowerKeyQueuedDuringARunPlaysNextAndANegativeKeyDropsTheReward) {
    RewardPrioritiesRemoteConfig::RewardPrioritiesConfigJson =
        R"({"LevelEndGold":4, "OtherSourceGold":9, "OtherSourceHealth":-1})";
    manager->LoadPriorities();
    auto* levelCoins = Controller<GoldController>("LevelCoins");
    // A derived coin controller is used so that its blocker id, the class name, differs from that
    // of LevelCoins and the unblock lines can be told apart.
    auto* storeCoins = Controller<DerivedGoldController>("StoreCoins");
    auto* lives = Controller<LivesController>("Lives");
    auto* piggy = Controller<PiggyBankController>("Piggy");
    Enqueue(levelCoins, DiffReason::level_end);
    Enqueue(storeCoins, DiffReason::store);
    Enqueue(lives, DiffReason::store);
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    // Group 4 is playing and 9 is waiting. The next group is chosen when the playing one ends, so
    // key 0 goes ahead of 9 although it was queued later.
    Enqueue(piggy, DiffReason::level_end);  // key 0, below the waiting 9
    Take();
    Report(levelCoins);
    EXPECT_EQ(Take(), (Events{"unblock LevelCoins", "start Piggy"}));
    Report(piggy);
    EXPECT_EQ(Take(), (Events{"unblock Piggy", "start StoreCoins"}));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u) << "a negative key drops silently";
}

// Only groups that have not started are dropped: Gold (4) and Lives (5) release their blockers in
// key order, while Level (0) keeps playing and keeps its own blocker until it reports.
TEST_F(RewardManagerTest, EnteringALevelDropsTheWaitingGroupsWithTheirBlockersAndThePlayingGroupCompletes) {
    manager->LoadPriorities();
    auto* gold = Controller<GoldController>("Gold");
    auto* lives = Controller<LivesController>("Lives");
    auto* level = Controller<LevelProgressController>("Level");
    Enqueue(level, DiffReason::level_end);
    Enqueue(gold, DiffReason::level_end);
    Enqueue(lives, DiffReason::level_end);
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    Take();
    // The dump lists controller ids, which are class names, so the expected text is built from
    // Id() and not from the object names.
    EXPECT_EQ(manager->DumpText(), "state: Running\nplaying: 0 [" + level->Id() + "]\nwaiting: 4 [" +
                                       gold->Id() + "]; 5 [" + lives->Id() + "]\n");

    Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::Menu, AppState::Gameplay);
    EXPECT_EQ(Take(), (Events{"unblock Gold", "unblock Lives", "state Idle"}));
    EXPECT_TRUE(manager->RewardInstances().empty());

    // The state is already Idle, yet the report of the surviving group still ends the run and
    // moves it to Finished.
    Report(level);
    EXPECT_EQ(Take(), (Events{"unblock Level", "state Finished"}));
    EXPECT_TRUE(manager->PlayingGroups().empty());
}

// The second request does not wait for group 4 and starts group 5 at once. When Lives reports,
// nothing is left waiting, so the state becomes Finished while Gold still plays; Gold's later
// report then only releases its blocker.
TEST_F(RewardManagerTest, AnInstantRunStartsTheNextGroupBesideThePlayingOne) {
    manager->LoadPriorities();
    auto* gold = Controller<GoldController>("Gold");
    auto* lives = Controller<LivesController>("Lives");
    Enqueue(gold, DiffReason::level_end);
    Enqueue(lives, DiffReason::level_end);
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    Signals::Get<::Common::InstantRunRewards>().Dispatch();
    EXPECT_EQ(manager->PlayingGroups().size(), 2u);
    Take();
    Report(lives);
    EXPECT_EQ(Take(), (Events{"unblock Lives", "state Finished"}));
    Report(gold);
    EXPECT_EQ(Take(), Events{"unblock Gold"});
    EXPECT_TRUE(manager->PlayingGroups().empty());
}

// The texts are broken in different ways: not JSON, empty, an array instead of an object, and a
// string where a number belongs. The log is cleared for each, so the count of 1 applies to a
// single load.
TEST_F(RewardManagerTest, UnreadableOrMissingPrioritiesFallBackToTheBuiltInKeysWithAnErrorLine) {
    const RewardPriorities builtIn = RewardPrioritiesRemoteConfig::BuiltInPriorities();
    EXPECT_EQ(builtIn.LevelEndGold, 4);
    EXPECT_EQ(builtIn.OtherSourceHealth, 10);
    for (const char* text : {"x", "", "[1, 2]", R"({"LevelEndGold": "four"})"}) {
        SCOPED_TRACE(text);
        log.Clear();
        RewardPrioritiesRemoteConfig::RewardPrioritiesConfigJson = text;
        manager->LoadPriorities();
        EXPECT_EQ(manager->Priorities(), builtIn);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
        EXPECT_TRUE(log.Contains("Reward priorities unreadable, the built-in ones are used"));
    }
    // A readable but partial text does not fall back: OtherSourceGold becomes 0, not the built-in
    // 9.
    RewardPrioritiesRemoteConfig::RewardPrioritiesConfigJson = R"({"LevelEndGold": 2})";
    EXPECT_EQ(RewardPrioritiesRemoteConfig::Priorities().LevelEndGold, 2);
    EXPECT_EQ(RewardPrioritiesRemoteConfig::Priorities().OtherSourceGold, 0) << "a missing member reads as 0";
}

// LoadPriorities is not called before queueing, so each reward logs one error and takes its
// built-in key: 10 for lives, 9 for coins. The map puts 9 first although lives were queued first,
// and the state stays None until the load.
TEST_F(RewardManagerTest, ARewardQueuedBeforeThePrioritiesLoadTakesTheBuiltInKeyWithAnErrorLine) {
    auto* gold = Controller<GoldController>("Gold");
    auto* lives = Controller<LivesController>("Lives");
    Enqueue(lives, DiffReason::store);
    Enqueue(gold, DiffReason::store);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 2u);
    ASSERT_EQ(manager->RewardInstances().size(), 2u);
    EXPECT_EQ(manager->RewardInstances().begin()->first, 9);
    EXPECT_EQ(manager->State(), RewardManagerState::None);
    manager->LoadPriorities();
    EXPECT_EQ(manager->State(), RewardManagerState::Idle);
}

// Adding the manager in SetUp is not enough to load the configuration; it appears once a frame has
// been stepped.
TEST_F(RewardManagerTest, TheRewardDisplayConfigurationLoadsOnTheFirstFrame) {
    EXPECT_EQ(Data::Reward::RewardUtils::RewardConfig(), nullptr);
    StepFrame();
    EXPECT_NE(Data::Reward::RewardUtils::RewardConfig(), nullptr);
}

}  // namespace
}  // namespace UI::RewardSystem
