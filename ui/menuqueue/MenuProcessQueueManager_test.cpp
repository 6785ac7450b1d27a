/*
 * Plays application state changes, enqueued processes and completions against the queue and checks
 * the exact order of what follows. The fixture listens to the block and reset signals and wraps
 * the execute steps, so that everything lands in one list, which Take hands out and empties. A
 * process queued outside the menu waits for it, runs alone, and makes way for the next when its
 * completion cell is called. Tests with several cases rebuild the fixture between them, so nothing
 * queued carries over.
 */
#include "ui/menuqueue/MenuProcessQueueManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::MenuProcessQueueSystem {
namespace {

using GameSystem::Managers::AppManager;
using GameSystem::Managers::AppState;
using Systems::MenuProcessQueueSystem::MenuProcessCompletion;
using Systems::MenuProcessQueueSystem::MenuProcessData;
using Vantor::Utils::Signals;
using P = MenuProcessPriority;
using S = MenuProcessQueueState;

std::string Label(const std::optional<std::string>& id) { return id ? *id : "(none)"; }

// The application object and the queue; what the queue dispatches and runs is recorded in order as
// "block X", "unblock X", "reset" and "run X".
class MenuProcessQueueManagerTest : public Engine::Testing::EngineTest {
protected:
    // Clears the recordings itself because some tests call TearDown and SetUp again on the same
    // fixture object. Subscribing comes before the queue is created, so whatever it dispatches
    // while being set up is recorded too.
    void SetUp() override {
        EngineTest::SetUp();
        cells.clear();
        events.clear();
        subscriptions.push_back(Signals::Get<UI::Common::BlockUserInput>().Subscribe(
            [this](std::optional<std::string> id, bool block) { events.push_back((block ? "block " : "unblock ") + Label(id)); }));
        subscriptions.push_back(
            Signals::Get<UI::Common::ForceResetBlockUserInput>().Subscribe([this] { events.emplace_back("reset"); }));
        Engine::Lifecycle::BuildScope scope;
        app = Engine::GameObject::Create("AppManager")->AddComponent<AppManager>();
        queueObject = Engine::GameObject::Create("MenuProcessQueueManager");
        queue = queueObject->AddComponent<MenuProcessQueueManager>();
    }
    void TearDown() override {
        subscriptions.clear();
        EngineTest::TearDown();
    }

    // Queues a process whose execute step records its run and runs `extra` afterwards.
    void Enqueue(const std::optional<std::string>& id, P priority, std::function<void()> extra = {}) {
        // A new label starts with a null cell, which Create has to fill through this reference,
        // since Complete later dereferences it. Map elements don't move, so the reference stays
        // good as more ids are added.
        MenuProcessCompletion& cell = cells[Label(id)];
        auto data = MenuProcessData::Create(id, priority, [this, id, extra] {
            // Noted before extra, so that a step completing itself still gives "run X" ahead of
            // "unblock X".
            events.push_back("run " + Label(id));
            if (extra) extra();
        }, cell);
        Signals::Get<UI::Common::EnqueueMenuProcess>().Dispatch(data);
    }
    // Looking up a label that was never queued throws, so a misspelt script fails instead of
    // creating an empty cell.
    void Complete(const std::string& label) { (*cells.at(label))(); }

    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    AppManager* app = nullptr;
    Engine::GameObject* queueObject = nullptr;
    MenuProcessQueueManager* queue = nullptr;
    std::map<std::string, MenuProcessCompletion> cells;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

enum class Op { EnterMenu, EnterGameplay, Enqueue, Complete };

// One action with the exact events and the queue state that must follow it. Only Enqueue reads the
// priority. Complete builds a string from id, so it can't be null there: the process without id is
// completed as "(none)".
struct Step {
    Op op;
    const char* id;  // null: a process without id
    P priority;
    std::vector<std::string> expected;
    S state;
};

struct Script {
    const char* name;
    std::vector<Step> steps;
};

// An empty list of events means that the queue must stay still. In the first script C and P wait
// in the level; entering the menu runs C although P came first, and completing C releases its
// block before P takes its own. With nothing left the queue dispatches "reset" and is Finished, as
// it is on entering the menu with nothing queued.
TEST_F(MenuProcessQueueManagerTest, RunsOneProcessAtATimeByPriorityWithInputBlocked) {
    // Equal priorities don't run in the order they were queued: after A, B and C, finishing A
    // brings C and then B, and a change to the queue's ordering shows up here. In the script that
    // leaves the menu, C is queued in a level after the queue has finished, so it waits and the
    // state stays Finished.
    const std::vector<Script> scripts = {
        {"queued in a level, run by priority once the menu is entered",
         {{Op::EnterGameplay, "", P::None, {}, S::Idle},
          {Op::Enqueue, "P", P::Popups, {}, S::Idle},
          {Op::Enqueue, "C", P::ChestPopup, {}, S::Idle},
          {Op::EnterMenu, "", P::None, {"block C", "run C"}, S::Running},
          {Op::Complete, "C", P::None, {"unblock C", "block P", "run P"}, S::Running},
          {Op::Complete, "P", P::None, {"unblock P", "reset"}, S::Finished}}},
        {"queued in the idle menu, runs at once and blocks until done",
         {{Op::EnterMenu, "", P::None, {"reset"}, S::Finished},
          {Op::Enqueue, "A", P::Popups, {"block A", "run A"}, S::Running},
          {Op::Complete, "A", P::None, {"unblock A", "reset"}, S::Finished}}},
        {"reward runs and unblocked popups take no block, but release one",
         {{Op::EnterGameplay, "", P::None, {}, S::Idle},
          {Op::Enqueue, "R", P::MenuRewards, {}, S::Idle},
          {Op::Enqueue, "U", P::UnblockedPopups, {}, S::Idle},
          {Op::EnterMenu, "", P::None, {"run R"}, S::Running},
          {Op::Complete, "R", P::None, {"unblock R", "run U"}, S::Running},
          {Op::Complete, "U", P::None, {"unblock U", "reset"}, S::Finished}}},
        {"a process queued while another runs waits, even with a lower value",
         {{Op::EnterMenu, "", P::None, {"reset"}, S::Finished},
          {Op::Enqueue, "P", P::Popups, {"block P", "run P"}, S::Running},
          {Op::Enqueue, "C", P::ChestPopup, {}, S::Running},
          {Op::EnterMenu, "", P::None, {}, S::Running},
          {Op::Complete, "P", P::None, {"unblock P", "block C", "run C"}, S::Running}}},
        {"equal priorities run A, C, B",
         {{Op::EnterGameplay, "", P::None, {}, S::Idle},
          {Op::Enqueue, "A", P::Popups, {}, S::Idle},
          {Op::Enqueue, "B", P::Popups, {}, S::Idle},
          {Op::Enqueue, "C", P::Popups, {}, S::Idle},
          {Op::EnterMenu, "", P::None, {"block A", "run A"}, S::Running},
          {Op::Complete, "A", P::None, {"unblock A", "block C", "run C"}, S::Running},
          {Op::Complete, "C", P::None, {"unblock C", "block B", "run B"}, S::Running}}},
        {"a second completion does nothing",
         {{Op::EnterMenu, "", P::None, {"reset"}, S::Finished},
          {Op::Enqueue, "A", P::Popups, {"block A", "run A"}, S::Running},
          {Op::Complete, "A", P::None, {"unblock A", "reset"}, S::Finished},
          {Op::Complete, "A", P::None, {}, S::Finished}}},
        {"a completion after the menu was left still takes the next",
         {{Op::EnterMenu, "", P::None, {"reset"}, S::Finished},
          {Op::Enqueue, "A", P::Popups, {"block A", "run A"}, S::Running},
          {Op::Enqueue, "B", P::Popups, {}, S::Running},
          {Op::EnterGameplay, "", P::None, {}, S::Running},
          {Op::Complete, "A", P::None, {"unblock A", "block B", "run B"}, S::Running},
          {Op::Complete, "B", P::None, {"unblock B", "reset"}, S::Finished},
          {Op::Enqueue, "C", P::Popups, {}, S::Finished}}},
        {"a process without id blocks under an absent id",
         {{Op::EnterMenu, "", P::None, {"reset"}, S::Finished},
          {Op::Enqueue, nullptr, P::Popups, {"block (none)", "run (none)"}, S::Running},
          {Op::Complete, "(none)", P::None, {"unblock (none)", "reset"}, S::Finished}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // The test framework has already called SetUp once, so each script first takes the
        // standing fixture down; the framework does that for the last one.
        TearDown();
        SetUp();
        for (size_t i = 0; i < script.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = script.steps[i];
            switch (step.op) {
                case Op::EnterMenu: app->ChangeCurrentAppState(AppState::Menu); break;
                case Op::EnterGameplay: app->ChangeCurrentAppState(AppState::Gameplay); break;
                case Op::Enqueue:
                    // A null id becomes an absent optional, while "" would be an id that is
                    // present but empty.
                    Enqueue(step.id ? std::optional<std::string>(step.id) : std::nullopt, step.priority);
                    break;
                case Op::Complete: Complete(step.id); break;
            }
            EXPECT_EQ(Take(), step.expected);
            EXPECT_EQ(queue->State(), step.state);
        }
    }
}

// An execute step that throws counts as done: the error line, the block released, the next process
// runs. A step that completed before throwing has already moved on and is not completed again.
TEST_F(MenuProcessQueueManagerTest, AThrowingExecuteStepReleasesItsBlockAndTheQueueGoesOn) {
    struct Case {
        const char* name;
        bool completesFirst;
    };
    // Both cases must give the same list of events: whether T completes itself or the throw ends
    // it, its block is released once and B starts once.
    for (const Case& c : {Case{"throws", false}, Case{"completes, then throws", true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        app->ChangeCurrentAppState(AppState::Gameplay);
        Enqueue("T", P::ChestPopup, [this, c] {
            if (c.completesFirst) Complete("T");
            throw std::runtime_error("the popup template is missing");
        });
        Enqueue("B", P::Popups);
        app->ChangeCurrentAppState(AppState::Menu);
        EXPECT_EQ(Take(), (std::vector<std::string>{"block T", "run T", "unblock T", "block B", "run B"}));
        EXPECT_TRUE(log.Contains("the popup template is missing"));
        EXPECT_TRUE(log.Contains("RunNextProcess"));
        EXPECT_EQ(queue->State(), S::Running);
        Complete("T");  // the late completion of the failed process
        // B is running by now, so a late call for T must neither release B's block nor finish B.
        EXPECT_TRUE(Take().empty());
        Complete("B");
        EXPECT_EQ(Take(), (std::vector<std::string>{"unblock B", "reset"}));
    }
}

// Every process completes inside its own execute step: the whole queue runs in one call, in
// ascending priority, each block released, and the input blocks reset once at the end.
TEST_F(MenuProcessQueueManagerTest, TwoHundredProcessesCompletingAtOnceRunInOneGo) {
    const std::vector<P> priorities = {P::ProfileFramePopup, P::MenuRewards, P::Popups,    P::ChestPopup,
                                       P::UnblockedPopups,   P::WheelPopup,  P::ProgressEvent};
    std::vector<P> ran;
    app->ChangeCurrentAppState(AppState::Gameplay);
    for (int i = 0; i < 200; ++i) {
        const std::string id = std::to_string(i);
        const P priority = priorities[static_cast<size_t>(i) % priorities.size()];
        // id and priority are copied because they end with the loop pass; ran outlives the steps,
        // as the queue is drained before the test ends.
        Enqueue(id, priority, [this, id, priority, &ran] {
            ran.push_back(priority);
            Complete(id);
        });
    }
    app->ChangeCurrentAppState(AppState::Menu);
    ASSERT_EQ(ran.size(), 200u);
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
    const std::vector<std::string> seen = Take();
    const auto count = [&seen](const std::string& prefix) {
        // Matches from the start of the text, so "block " doesn't count the "unblock " entries.
        return std::count_if(seen.begin(), seen.end(), [&](const std::string& e) { return e.starts_with(prefix); });
    };
    // 200 is 28 rounds of the seven priorities plus 4, so the first four in the list get 29
    // processes and the other three 28. That leaves 143 blocks, while a release is expected from
    // all 200.
    EXPECT_EQ(count("block "), 200 - 29 - 28);  // the 29 MenuRewards and 28 UnblockedPopups take none
    EXPECT_EQ(count("unblock "), 200);
    EXPECT_EQ(seen.back(), "reset");
    // Together with the check above, this puts the single reset after everything else, with none
    // between two processes.
    EXPECT_EQ(count("reset"), 1);
    EXPECT_EQ(queue->State(), S::Finished);
    EXPECT_EQ(queue->PendingCount(), 0);
}

// The callers drop their cells once their popups hold copies; the completion still arrives. After the
// queue is gone, a completion of the process it was running reaches nobody.
TEST_F(MenuProcessQueueManagerTest, ACompletionOutlivesTheCallerAndIsHarmlessAfterTheQueue) {
    app->ChangeCurrentAppState(AppState::Menu);
    Take();
    MenuProcessCompletion popupOfA;
    MenuProcessCompletion popupOfB;
    // Held here so that B's data outlives the queue; the silence at the end can't then be put down
    // to the data having died with it.
    std::shared_ptr<MenuProcessData> processB;
    {
        // Unlike in Enqueue, the cell already holds an empty function. The step copies the
        // pointer, so the completion has to be put into this same function for the popup's copy to
        // work.
        auto callerA = std::make_shared<std::function<void()>>();
        auto callerB = std::make_shared<std::function<void()>>();
        Signals::Get<UI::Common::EnqueueMenuProcess>().Dispatch(
            MenuProcessData::Create("A", P::Popups, [&popupOfA, callerA] { popupOfA = callerA; }, callerA));
        processB = MenuProcessData::Create("B", P::Popups, [&popupOfB, callerB] { popupOfB = callerB; }, callerB);
        Signals::Get<UI::Common::EnqueueMenuProcess>().Dispatch(processB);
    }
    ASSERT_NE(popupOfA, nullptr);
    (*popupOfA)();
    // There are no "run" entries because these steps are made without Enqueue; that B's step ran
    // shows in popupOfB being set.
    EXPECT_EQ(Take(), (std::vector<std::string>{"block A", "unblock A", "block B"}));
    ASSERT_NE(popupOfB, nullptr);
    // B is still running at this point, and neither the destruction nor the later call may
    // dispatch "unblock B" or "reset".
    Engine::DestroyImmediate(queueObject);
    (*popupOfB)();
    EXPECT_TRUE(Take().empty());
}

TEST_F(MenuProcessQueueManagerTest, AnAbsentProcessIsRefusedWithAnErrorLine) {
    app->ChangeCurrentAppState(AppState::Menu);
    Take();
    Signals::Get<UI::Common::EnqueueMenuProcess>().Dispatch(nullptr);
    EXPECT_TRUE(log.Contains("A menu process without data was queued"));
    // In the idle menu a real process would start at once, so the empty list shows that nothing
    // was blocked, run or reset for the null one.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(queue->PendingCount(), 0);
}

}  // namespace
}  // namespace UI::MenuProcessQueueSystem
