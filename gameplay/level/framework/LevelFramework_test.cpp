#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WeakRef.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/level/endless/EndlessLevel.h"
#include "gameplay/level/endless/EndlessLevelController.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/framework/RecordingLevelKind.h"
#include "ui/analytics/AnalyticsClientTestFixture.h"

namespace GameSystem::LevelSystem {
namespace {

using Gameplay::GameplayFinishActionData;
using Gameplay::GameplayFinishActionDetail;
using Gameplay::GameplayHomeActionData;
using Gameplay::GameplayHomeActionDetail;
using Gameplay::GameplayStartActionData;
using Gameplay::GameplayStartActionDetail;
using Gameplay::GameplayStartType;
using Testing::Journal;
using Testing::Note;
using Testing::RecordingController;
using Testing::RecordingLevel;
using Lines = std::vector<std::string>;

// The detail is start for each type, Continue and Retry included; only the type and the kind tell
// requests apart. The Sequential default matches the recording controller.
std::shared_ptr<GameplayStartActionData> StartData(GameplayStartType type,
                                                   LevelBaseType kind = LevelBaseType::Sequential) {
    return std::make_shared<GameplayStartActionData>(GameplayStartActionDetail::start, type, kind);
}

// Extends the analytics fixture so that a test can start a client and read what was sent; tests
// that only need the journal leave the client alone. The base SetUp runs first, and the level
// template is registered before any start needs to build a level from it.
class LevelFrameworkTest : public SDKBinding::Analytics::Testing::AnalyticsClientTest {
protected:
    void SetUp() override {
        AnalyticsClientTest::SetUp();
        Journal().clear();
        RecordingLevel::RegisterTemplate();
        scene = Engine::GameObject::Create("Level scene");
        controller = scene->AddComponent<RecordingController>();
        // Notes both the status passed to the subscriber and the one the controller reports at
        // that moment. A line such as "status:Prepared (current Prepared)" therefore proves that
        // the controller stored the new status before it raised the event.
        statusSubscription = controller->LevelStatusChanged().Subscribe([this](LevelStatus status) {
            Note("status:" + Engine::ToString(status) + " (current " +
                 Engine::ToString(controller->CurrentLevelStatus()) + ")");
        });
    }

    // Hands the same request to the controller's properties first and then to the start action, so
    // the retry flag is in place when the level is built.
    void Start(GameplayStartType type = GameplayStartType::Start) {
        auto data = StartData(type);
        controller->SetControllerProperties(data);
        controller->OnGameplayStartAction(data);
    }

    // Call it only while a level exists, because the active level pointer is dereferenced
    // unchecked. A level of another class makes the reference cast throw std::bad_cast. Don't keep
    // the result across a Start or Retry, which disposes the instance; a Continue keeps it.
    RecordingLevel& Level() const { return dynamic_cast<RecordingLevel&>(*controller->ActiveLevel()); }

    Engine::GameObject* scene = nullptr;
    RecordingController* controller = nullptr;
    Engine::Subscription statusSubscription;
};

// Each level event notes its name, so hooks (noted by the level) and events interleave in one journal.
std::vector<Engine::Subscription> NoteEvents(LevelBase& level) {
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(level.LevelPrepared().Subscribe([] { Note("LevelPrepared"); }));
    // The retry flag is written into the line, so a test sees that the argument of StartLevel
    // reached the subscribers and not just the hook.
    subscriptions.push_back(level.LevelStarted().Subscribe(
        [](bool retry) { Note(retry ? "LevelStarted(retry)" : "LevelStarted"); }));
    subscriptions.push_back(level.LevelPaused().Subscribe([] { Note("LevelPaused"); }));
    subscriptions.push_back(level.LevelResumed().Subscribe([] { Note("LevelResumed"); }));
    subscriptions.push_back(level.LevelPreFailed().Subscribe(
        [](LevelPreFailReason reason) { Note("LevelPreFailed(" + Engine::ToString(reason) + ")"); }));
    subscriptions.push_back(level.LevelContinued().Subscribe([] { Note("LevelContinued"); }));
    subscriptions.push_back(level.LevelFinished().Subscribe(
        [](bool success) { Note(success ? "LevelFinished(true)" : "LevelFinished(false)"); }));
    subscriptions.push_back(level.LevelHalted().Subscribe([] { Note("LevelHalted"); }));
    subscriptions.push_back(level.LevelDisposed().Subscribe([] { Note("LevelDisposed"); }));
    return subscriptions;
}

// Works on bare level instances without a controller, so the journal holds only the level's own
// hooks and events. The journal gives the order of hook and event; the flags are compared once the
// operation has returned.
TEST_F(LevelFrameworkTest, EachLifecycleOperationSetsItsFlagsThenCallsItsHookThenRaisesItsEvent) {
    struct Case {
        const char* name;
        std::function<void(LevelBase&)> operation;
        // The flags set before the operation are chosen to make its effect visible. Start begins
        // with both true and must clear both, while prepare begins the same way and must leave
        // them alone. Dispose begins paused and unfinished, and must set finished yet keep paused.
        bool finishedBefore, pausedBefore;
        // Compound operations show up as nested pairs: pre-fail first passes through the whole
        // pause, hook and event, and continue through the whole resume, before their own hook and
        // event.
        Lines expected;
        bool finishedAfter, pausedAfter;
    };
    const std::vector<Case> cases = {
        {"prepare",
         [](LevelBase& l) { l.PrepareLevel(); },
         true,
         true,
         {"OnPrepareLevel", "LevelPrepared"},
         true,
         true},
        {"start",
         [](LevelBase& l) { l.StartLevel(true); },
         true,
         true,
         {"OnStartLevel(retry)", "LevelStarted(retry)"},
         false,
         false},
        {"pause",
         [](LevelBase& l) { l.PauseLevel(); },
         false,
         false,
         {"OnPauseLevel", "LevelPaused"},
         false,
         true},
        {"resume",
         [](LevelBase& l) { l.ResumeLevel(true); },
         false,
         true,
         {"OnResumeLevel(timer)", "LevelResumed"},
         false,
         false},
        {"pre-fail",
         [](LevelBase& l) { l.PreFailLevel(LevelPreFailReason::fail_life); },
         false,
         false,
         {"OnPauseLevel", "LevelPaused", "OnPreFailLevel", "LevelPreFailed(fail_life)"},
         false,
         true},
        {"continue",
         [](LevelBase& l) { l.ContinueLevel(); },
         false,
         true,
         {"OnResumeLevel", "LevelResumed", "OnContinueLevel", "LevelContinued"},
         false,
         false},
        {"finish",
         [](LevelBase& l) { l.FinishLevel(false); },
         false,
         false,
         {"OnFinishLevel(false)", "LevelFinished(false)"},
         true,
         false},
        {"halt",
         [](LevelBase& l) { l.HaltLevel(); },
         false,
         false,
         {"OnHaltLevel", "LevelHalted"},
         true,
         false},
        {"dispose",
         [](LevelBase& l) { l.DisposeLevel(); },
         false,
         true,
         {"OnDisposeLevel", "LevelDisposed"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh instance, so neither flags nor subscribers carry over from the row
        // before.
        auto* level = Engine::Templates::Instantiate<RecordingLevel>(RecordingLevel::kTemplate);
        level->SetIsFinished(c.finishedBefore);
        level->SetIsPaused(c.pausedBefore);
        const auto subscriptions = NoteEvents(*level);
        // Cleared after the setup, so that only lines caused by the operation are compared.
        Journal().clear();
        c.operation(*level);
        EXPECT_EQ(Journal(), c.expected);
        EXPECT_EQ(level->IsFinished(), c.finishedAfter);
        EXPECT_EQ(level->IsPaused(), c.pausedAfter);
    }
}

TEST_F(LevelFrameworkTest, AStartBuildsTheLevelAndPassesPreparedThenStartedBeforeItReturns) {
    Start();
    // The status is raised between the level's hook and the controller's hook, so status
    // subscribers hear of a change before the controller's own hook runs.
    EXPECT_EQ(Journal(),
              (Lines{"OnPrepareLevel", "status:Prepared (current Prepared)", "controller.OnLevelPrepared",
                     "OnStartLevel", "status:Started (current Started)", "controller.OnLevelStarted"}));
    EXPECT_EQ(controller->LevelID(), "T1-1");
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::Started);
    EXPECT_TRUE(controller->LevelTimer().IsRunning());
    EXPECT_EQ(controller->GetLevelProperties()->LevelData(), controller->levelData);
    EXPECT_FALSE(controller->GetLevelProperties()->IsRetry());

    // The next start disposes the old instance (no status for that) and builds a fresh one.
    RecordingLevel* first = &Level();
    // The weak reference turns false once the object is gone, which the raw pointer could not
    // show.
    Engine::WeakRef<RecordingLevel> firstRef(first);
    // Lets the first level count up, so that the zero checked after the retry proves a restarted
    // timer and not one that never ran.
    StepSeconds(2.0f);
    Journal().clear();
    controller->nextLevelId = "T1-2";
    Start(GameplayStartType::Retry);
    EXPECT_EQ(Journal(), (Lines{"OnDisposeLevel", "controller.OnLevelDisposed", "OnPrepareLevel",
                                "status:Prepared (current Prepared)", "controller.OnLevelPrepared",
                                "OnStartLevel(retry)", "status:Started (current Started)",
                                "controller.OnLevelStarted"}));
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(controller->LevelID(), "T1-2");
    EXPECT_TRUE(controller->GetLevelProperties()->IsRetry());
    EXPECT_EQ(controller->LevelTimer().ElapsedTime(), 0);
}

// The line "controller.OnLevelPaused(timer paused)" stands before "event:fail:fail_time", so the
// timer is already paused when the failure is reported.
TEST_F(LevelFrameworkTest,
       APreFailPausesTheTimerBeforeTheFailEventAndThePreFailedStatusAndAContinueResumesIt) {
    Start();
    StepSeconds(3.0f);
    const int counted = controller->seconds;
    // Guards the later comparisons: without some counted seconds, an unchanged count after the
    // pre-fail would prove nothing.
    ASSERT_GE(counted, 2);
    Journal().clear();
    Level().PreFailLevel(LevelPreFailReason::fail_time);
    EXPECT_EQ(Journal(), (Lines{"OnPauseLevel", "controller.OnLevelPaused(timer paused)", "OnPreFailLevel",
                                "event:fail:fail_time", "status:PreFailed (current PreFailed)",
                                "controller.OnLevelPreFailed"}));
    // Three more seconds pass while the level is pre-failed, and none of them may be counted.
    StepSeconds(3.0f);
    EXPECT_EQ(controller->seconds, counted);

    Journal().clear();
    Start(GameplayStartType::Continue);
    // No dispose or prepare line appears: unlike a retry, a Continue goes on with the same level
    // instance.
    EXPECT_EQ(Journal(), (Lines{"OnResumeLevel", "controller.OnLevelResumed", "OnContinueLevel",
                                "status:Continued (current Continued)", "controller.OnLevelContinued"}));
    EXPECT_FALSE(controller->LevelTimer().IsPaused());
    StepSeconds(2.0f);
    EXPECT_GT(controller->seconds, counted);
}

// A level that ends by itself supplies the detail from its result, while a request supplies its
// own, such as fail_approved. The request also finishes the level, so the controller must keep
// that finish from sending a second event.
TEST_F(LevelFrameworkTest, AFinishSendsOneFinishEventWithTheRequestsDetailOrSuccessWithoutARequest) {
    struct Case {
        const char* name;
        std::shared_ptr<GameplayFinishActionData> request;  // null: the level finishes by itself
        Lines events;
        LevelStatus status;
    };
    const std::vector<Case> cases = {
        {"won by play", nullptr, {"event:finish:success"}, LevelStatus::FinishSuccess},
        {"request fail_approved",
         std::make_shared<GameplayFinishActionData>(GameplayFinishActionDetail::fail_approved, false),
         {"event:finish:fail_approved"},
         LevelStatus::FinishFail},
        {"request success",
         std::make_shared<GameplayFinishActionData>(GameplayFinishActionDetail::success, true),
         {"event:finish:success"},
         LevelStatus::FinishSuccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepFrame();
        Start();
        Journal().clear();
        if (c.request) {
            controller->OnGameplayFinishAction(c.request);
        } else {
            Level().FinishLevel(true);
        }
        // Keeps only the event lines. Comparing the whole list then fails on a second finish event
        // as well as on a wrong detail, whatever hooks and statuses surround it.
        Lines events;
        for (const std::string& line : Journal())
            if (line.starts_with("event:")) events.push_back(line);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(controller->CurrentLevelStatus(), c.status);
        EXPECT_FALSE(controller->LevelTimer().IsRunning());
    }
    // The one-shot flag was spent: a later finish by play reports itself again.
    StepFrame();
    Start();
    Journal().clear();
    // The last row finished through a request. Had its flag stayed set, this finish by play would
    // send no event and the second journal line would be something else.
    Level().FinishLevel(false);
    EXPECT_EQ(Journal().front(), "OnFinishLevel(false)");
    EXPECT_EQ(Journal().at(1), "event:finish:fail");
}

// After a failure only the level data is reset, with no pause hook and the level left unpaused.
// The other details pause both level and timer.
TEST_F(LevelFrameworkTest, AHomeRequestResetsAfterAFailurePausesOtherwiseAndNeverDisposes) {
    struct Case {
        GameplayHomeActionDetail detail;
        Lines expected;
        bool paused;
    };
    for (const Case& c : {Case{GameplayHomeActionDetail::fail, {"ResetLevelData"}, false},
                          Case{GameplayHomeActionDetail::success,
                               {"OnPauseLevel", "controller.OnLevelPaused(timer paused)"},
                               true},
                          Case{GameplayHomeActionDetail::in_game_settings_quit,
                               {"OnPauseLevel", "controller.OnLevelPaused(timer paused)"},
                               true}}) {
        SCOPED_TRACE(Engine::ToString(c.detail));
        StepFrame();
        Start();
        // Remembered to show that the request neither removed nor replaced the level.
        LevelBase* instance = controller->ActiveLevel();
        Journal().clear();
        controller->OnGameplayHomeAction(std::make_shared<GameplayHomeActionData>(c.detail, false));
        EXPECT_EQ(Journal(), c.expected);
        EXPECT_EQ(controller->ActiveLevel(), instance);
        EXPECT_EQ(instance->IsPaused(), c.paused);
    }
}

// A home request is ignored without a level, and even the fail detail resets nothing. A finish or
// a Continue needs an instance and throws std::logic_error, before any hook, event or status
// change is noted.
TEST_F(LevelFrameworkTest, RequestsWithoutALevelInstanceDoNothingOrFailClearly) {
    controller->OnGameplayHomeAction(
        std::make_shared<GameplayHomeActionData>(GameplayHomeActionDetail::fail, false));
    controller->OnGameplayHomeAction(
        std::make_shared<GameplayHomeActionData>(GameplayHomeActionDetail::in_game_settings_quit, false));
    EXPECT_TRUE(Journal().empty());

    EXPECT_THROW(controller->OnGameplayFinishAction(
                     std::make_shared<GameplayFinishActionData>(GameplayFinishActionDetail::success, true)),
                 std::logic_error);
    EXPECT_THROW(Start(GameplayStartType::Continue), std::logic_error);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::None);
}

// After 3.5 seconds the count is 3. The halt stops the timer, the resume in the same frame must
// show 3 again, and one more second gives 4; a timer restarted from zero would show 1.
TEST_F(LevelFrameworkTest, ResumingAStoppedTimerStartsItAgainFromTheSecondsCounted) {
    Start();
    StepSeconds(3.5f);
    const int counted = controller->seconds;
    ASSERT_EQ(counted, 3);
    Level().HaltLevel();
    EXPECT_FALSE(controller->LevelTimer().IsRunning());
    Level().ResumeLevel(false);  // in the frame of the stop
    EXPECT_TRUE(controller->LevelTimer().IsRunning());
    EXPECT_EQ(controller->LevelTimer().ElapsedTime(), counted);
    StepSeconds(1.0f);
    EXPECT_EQ(controller->LevelTimer().ElapsedTime(), counted + 1);
    EXPECT_EQ(controller->seconds, counted + 1);
}

// No frame passes between the pre-fail and the retry, so the old level's timer must be gone at
// once. If it still ticked beside the new one, two seconds would add four to the controller's
// count instead of two.
TEST_F(LevelFrameworkTest, ARetryInTheFrameOfAPreFailCountsWithOneTimerOnly) {
    Start();
    StepSeconds(2.0f);
    Level().PreFailLevel(LevelPreFailReason::fail_life);
    Start(GameplayStartType::Retry);
    // Read after the retry, so the check measures only what the new run adds.
    const int before = controller->seconds;
    // Slightly more than two seconds, so the second tick falls inside the step despite float
    // rounding.
    StepSeconds(2.01f);
    EXPECT_EQ(controller->LevelTimer().ElapsedTime(), 2);
    EXPECT_EQ(controller->seconds, before + 2);
}

// A halt marks the level finished but raises no status, so the controller still reports Started
// afterwards. Code that asks whether play has ended can't rely on the status alone.
TEST_F(LevelFrameworkTest, AHaltSendsTheGameplayFailureEventAndKeepsTheStatus) {
    Start();
    Journal().clear();
    Level().HaltLevel();
    EXPECT_EQ(Journal(), (Lines{"OnHaltLevel", "event:finish:fail_gameplay", "controller.OnLevelHalted"}));
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::Started);
}

TEST_F(LevelFrameworkTest, ATutorialStepGoesOutAsAGameplayTutorialEventExceptNone) {
    StartAnalyticsClient();
    Start();
    // Drops what the client start and the level start sent, leaving only the tutorial steps to
    // compare.
    ForgetSentEvents();
    Level().FireTutorialStepCompleted(RevovaZevuvi::TutorialSystem::TutorialStepName::none);
    Level().FireTutorialStepCompleted(RevovaZevuvi::TutorialSystem::TutorialStepName::zoom_select);
    EXPECT_EQ(SentTutorialSteps(), std::vector<std::string>{"5 zoom_select gameplay"});
}

// Builds on the scene and recording controller of the base fixture, so the base SetUp must come
// first. The endless controller is listed ahead of the recording one, so a choice by position
// instead of by kind would be noticed.
class LevelManagerTest : public LevelFrameworkTest {
protected:
    void SetUp() override {
        LevelFrameworkTest::SetUp();
        endless = scene->AddComponent<Endless::EndlessLevelController>();
        manager = scene->AddComponent<LevelManager>();
        manager->SetLevelControllerObjects({endless, controller});
        // Must follow the setting of the controller objects, because this call is what takes the
        // typed controllers from that list.
        manager->OnRemoteConfigLoaded();
        managerStatus = manager->LevelStatusChanged().Subscribe(
            [this](LevelStatus status) { Note("manager:" + Engine::ToString(status)); });
    }

    Endless::EndlessLevelController* endless = nullptr;
    LevelManager* manager = nullptr;
    Engine::Subscription managerStatus;
};

TEST_F(LevelManagerTest, TheSequentialControllerAnswersBeforeAnyStartAndTheChosenOneRelaysItsStatus) {
    // Nothing is active yet; the answer comes from the fallback to the only Sequential controller.
    EXPECT_EQ(manager->ActiveLevelController(), controller);
    manager->Initialize();
    EXPECT_EQ(Journal(), Lines{"controller.InitializeController"});

    Journal().clear();
    manager->OnGameplayStartAction(StartData(GameplayStartType::Start));
    EXPECT_TRUE(controller->IsActive());
    EXPECT_FALSE(endless->IsActive());
    EXPECT_EQ(manager->CurrentLevelType(), LevelBaseType::Sequential);
    EXPECT_EQ(manager->CurrentLevelStatus(), LevelStatus::Started);
    // The fixture subscribed to the controller before the manager did, so the order is
    // OnPrepareLevel, the fixture's status line, then the manager's relayed one at index 2.
    EXPECT_EQ(Journal().at(2), "manager:Prepared");

    // A retry stays with the chosen controller; the manager forwards finish and home.
    manager->OnGameplayStartAction(StartData(GameplayStartType::Retry));
    EXPECT_TRUE(controller->Properties().IsRetry());
    manager->OnGameplayHomeAction(
        std::make_shared<GameplayHomeActionData>(GameplayHomeActionDetail::success, true));
    EXPECT_TRUE(controller->ActiveLevel()->IsPaused());
    manager->OnGameplayFinishAction(
        std::make_shared<GameplayFinishActionData>(GameplayFinishActionDetail::fail, false));
    EXPECT_EQ(manager->CurrentLevelStatus(), LevelStatus::FinishFail);
    // The manager answers false when it has no controller, so true shows that the question reached
    // one.
    EXPECT_TRUE(manager->IsLevelIndexLooped(101));
}

TEST_F(LevelManagerTest, BadStartRequestsFailClearlyAndLeaveNoControllerActive) {
    struct Case {
        const char* name;
        // When true, a level is already being played, which checks that a failed request also ends
        // that level and deactivates its controller.
        bool levelRunning;  // a start of the sequential kind came first
        std::function<void()> changeScene;
        std::shared_ptr<GameplayStartActionData> request;
        // Only a part of the error text is compared, enough to tell which rule refused the
        // request.
        const char* message;
    };
    const std::vector<Case> cases = {
        {"continue before any start", false, [] {}, StartData(GameplayStartType::Continue),
         "active level controller"},
        {"retry before any start", false, [] {}, StartData(GameplayStartType::Retry),
         "active level controller"},
        {"a kind without controller", true, [this] { manager->SetLevelControllerObjects({controller}); },
         StartData(GameplayStartType::Start, LevelBaseType::Endless), "exactly one controller"},
        {"two controllers of a kind", true,
         [this] {
             // The second recording controller is Sequential too, so the kind matches twice. The
             // request is a Next, which shows that Next chooses by kind again, where a Retry would
             // stay with the active controller.
             manager->SetLevelControllerObjects({controller, scene->AddComponent<RecordingController>()});
         },
         StartData(GameplayStartType::Next), "there are 2"},
        {"the endless kind", true, [] {}, StartData(GameplayStartType::Start, LevelBaseType::Endless),
         "not implemented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the full list, since an earlier row may have replaced it, and clears the active
        // controller so each row begins without one.
        manager->SetLevelControllerObjects({endless, controller});
        manager->OnRemoteConfigLoaded();
        manager->ClearActiveLevelControllerIfExists();
        if (c.levelRunning) manager->OnGameplayStartAction(StartData(GameplayStartType::Start));
        c.changeScene();
        // Loads again because a changed list has no effect until the manager takes its controllers
        // from it.
        manager->OnRemoteConfigLoaded();
        try {
            manager->OnGameplayStartAction(c.request);
            // Reached only if the request was accepted; it fails the row without ending the loop.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Holds for rows with a running level as well: the old controller is inactive and its
        // level is gone, even though the new request could not be served.
        EXPECT_FALSE(controller->IsActive());
        EXPECT_EQ(controller->ActiveLevel(), nullptr);
    }
}

}  // namespace
}  // namespace GameSystem::LevelSystem
