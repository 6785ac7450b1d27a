/*
 * Runs a GameplayManager against a LevelManager whose levels come from a recording controller, and
 * checks the states, signals, coins and haptics that follow. The fixture builds the scene, then
 * turns signals into text lines in the same journal the recording level writes to, so one list
 * shows the order of events. Tests clear that journal just before the step they judge and compare
 * the lines left by Signalled(). Delayed state changes are reached by stepping time, so checks
 * made straight after a call see the state before the delay has run.
 */
#include "gameplay/manager/GameplayManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/gameplay/GameplayDataType.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/gameplay/InputState.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/services/HapticsService.h"
#include "engine/testing/EngineTest.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/framework/RecordingLevelKind.h"

namespace GameSystem::Gameplay {
namespace {

using Enum::GameplayState;
using LevelSystem::LevelBaseType;
using LevelSystem::LevelDifficulty;
using LevelSystem::LevelPreFailReason;
using LevelSystem::Testing::Journal;
using LevelSystem::Testing::Note;
using LevelSystem::Testing::RecordingController;
using LevelSystem::Testing::RecordingLevel;
using Vantor::Utils::Signals;
using Lines = std::vector<std::string>;

class GameplayManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is reached through a free function and is not a member of this fixture, so
        // lines of an earlier test could still be in it.
        Journal().clear();
        RecordingLevel::RegisterTemplate();
        Engine::GameObject* scene = Engine::GameObject::Create("Gameplay");
        controller = scene->AddComponent<RecordingController>();
        levelManager = scene->AddComponent<LevelSystem::LevelManager>();
        // The controller is handed over before the manager is attached and initialised, so the
        // level manager already has something to run when the first request or query arrives.
        levelManager->SetLevelControllerObjects({controller});
        manager = scene->AddComponent<GameplayManager>();
        manager->SetLevelManager(levelManager);
        manager->OnRemoteConfigLoaded();
        manager->Initialize();
        NoteSignals();
        // Drops whatever the set-up itself noted, so a test that does not clear the journal again,
        // like the first one, still begins with an empty list.
        Journal().clear();
    }

    void NoteSignals() {
        // Both helpers read the manager when a signal arrives, not when it is subscribed. The
        // handlers below copy them with [=] because these locals are gone once NoteSignals
        // returns.
        auto state = [this] { return Engine::ToString(manager->CurrentGameplayState()); };
        auto levelId = [this] {
            const auto result = manager->GetCurrentResultData();
            // A null result and a result whose id has not been set yet both read as "no id".
            return result && !result->LevelId().empty() ? result->LevelId() : std::string("no id");
        };
        subscriptions.push_back(
            Signals::Get<GameplayStateChanged>().Subscribe([](GameplayState from, GameplayState to) {
                Note("StateChanged(" + Engine::ToString(from) + "," + Engine::ToString(to) + ")");
            }));
        subscriptions.push_back(Signals::Get<GameplayPrepared>().Subscribe(
            [=](const auto&) { Note("Prepared in " + state() + ", " + levelId()); }));
        subscriptions.push_back(Signals::Get<GameplayStarted>().Subscribe(
            [=](const auto&) { Note("Started in " + state() + ", " + levelId()); }));
        subscriptions.push_back(
            Signals::Get<GameplayContinued>().Subscribe([](const auto&) { Note("Continued"); }));
        subscriptions.push_back(
            Signals::Get<GameplayPreFailed>().Subscribe([](const auto&) { Note("PreFailed"); }));
        subscriptions.push_back(
            Signals::Get<GameplayFinished>().Subscribe([](bool success, const auto& result) {
                // The amount is read while the signal is being handled, so "gold 25" in this line
                // shows that the reward was set before the finish was reported.
                Note(std::string("Finished(") + (success ? "true" : "false") + ", gold " +
                     std::to_string(result->GameplayGoldData()->Amount()) + ")");
            }));
        subscriptions.push_back(
            Signals::Get<AddAmountToGameplayData>().Subscribe([](GameplayDataType type, int32_t amount) {
                Note("AddAmount(" + Engine::ToString(type) + "," + std::to_string(amount) + ")");
            }));
        subscriptions.push_back(Signals::Get<::Common::DailyTaskRequested>().Subscribe(
            [](auto task) { Note("DailyTask(" + Engine::ToString(task) + ")"); }));
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [](InputSystem::InputState input) { Note("Input(" + Engine::ToString(input) + ")"); }));
    }

    // Only the gameplay signals, without the level's own journal entries.
    static Lines Signalled() {
        // Filtering goes by the text alone: a new signal note beginning with "On", "controller."
        // or "event:" would vanish from the comparisons.
        Lines lines;
        for (const std::string& line : Journal())
            if (!line.starts_with("On") && !line.starts_with("controller.") && !line.starts_with("event:") &&
                line != "ResetLevelData")
                lines.push_back(line);
        return lines;
    }

    void Start(GameplayStartType type = GameplayStartType::Start,
               GameplayStartActionDetail detail = GameplayStartActionDetail::start) {
        // The type asked for is Default; the level manager resolves it, and the first test expects
        // Sequential as the outcome.
        manager->OnGameplayStartAction(
            std::make_shared<GameplayStartActionData>(detail, type, LevelBaseType::Default));
    }

    // Finishes the level itself instead of sending the manager a finish request, so the win has to
    // reach the manager through the level status. Needs a level that Start has made active.
    void Win() { controller->ActiveLevel()->FinishLevel(true); }

    // Searches from the newest call backwards and passes over calls of other kinds; -1 when no
    // preset was played.
    static int LastHapticPreset() {
        const auto& calls = Engine::HapticsService::Instance().Calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->kind == Engine::HapticsCallKind::PlayPreset) return call->preset;
        return -1;
    }

    RecordingController* controller = nullptr;
    LevelSystem::LevelManager* levelManager = nullptr;
    GameplayManager* manager = nullptr;
    // Keeps the subscription handles for as long as the fixture, since some handlers read the
    // manager through it.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(GameplayManagerTest, AStartRequestBuildsTheLevelWhileCreatingThenHandsOverToTheUser) {
    controller->levelData->levelDifficulty = LevelDifficulty::Hard;
    SaveSystem::GlobalSaveData::Level = Items::LevelItem(80);
    Start();
    // The id is still missing in Prepared and Started, yet is set by the time Start returns, so
    // listeners of those two signals cannot rely on it.
    EXPECT_EQ(Signalled(), (Lines{"StateChanged(None,Creating)", "Prepared in Creating, no id",
                                  "Started in Creating, no id", "StateChanged(Creating,UserControl)"}));
    const auto result = manager->GetCurrentResultData();
    EXPECT_EQ(result->LevelId(), "T1-1");
    EXPECT_EQ(result->LevelDifficulty(), LevelDifficulty::Hard);
    EXPECT_EQ(result->LevelNumber(), 80) << "the saved level the level started at";
    EXPECT_EQ(result->GameplayProgressiveEventData()->ItemType(),
              Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
    EXPECT_EQ(levelManager->CurrentLevelType(), LevelBaseType::Sequential);  // Default became the remote kind

    controller->ActiveLevel()->PreFailLevel(LevelPreFailReason::fail_life);
    // One second outlasts the half-second wait before PreFail. Without it the continue would leave
    // from UserControl, and the first expected line below would differ.
    StepSeconds(1.0f);
    Journal().clear();
    Start(GameplayStartType::Continue, GameplayStartActionDetail::continue_with_ad);
    EXPECT_EQ(Signalled(),
              (Lines{"StateChanged(PreFail,Creating)", "Continued", "StateChanged(Creating,UserControl)"}));
    // The old result is still held here, so the new one cannot occupy the same address and
    // comparing pointers is enough.
    EXPECT_NE(manager->GetCurrentResultData(), result);  // a continue starts a fresh result
}

TEST_F(GameplayManagerTest, APreFailSignalsAtOnceAndOpensThePreFailStateHalfASecondLaterWithAFailureHaptic) {
    Start();
    Journal().clear();
    controller->ActiveLevel()->PreFailLevel(LevelPreFailReason::fail_time);
    EXPECT_EQ(Signalled(), Lines{"PreFailed"});
    // The two steps bracket the half-second delay: at 0.45 seconds the state has not moved, at
    // 0.55 it has.
    StepSeconds(0.45f);
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::UserControl);
    StepSeconds(0.1f);
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::PreFail);
    EXPECT_EQ(LastHapticPreset(), static_cast<int>(::Common::HapticType::Failure));
}

TEST_F(GameplayManagerTest, AWinSetsTheCoinsThenReportsAndOpensFinishSuccessAFifthOfASecondLater) {
    // Level 30 is the first above the default NoHardLevelCount of 29, so a hard level here earns
    // 25 coins.
    SaveSystem::GlobalSaveData::Level = Items::LevelItem(30);
    controller->levelData->levelDifficulty = LevelDifficulty::Hard;
    Start();
    Journal().clear();
    Win();
    EXPECT_EQ(Signalled(), (Lines{"AddAmount(Gold,25)", "DailyTask(CompleteLevel)", "Input(Finished)",
                                  "Finished(true, gold 25)"}));
    // Brackets the delay of 0.2 seconds: UserControl at 0.15, FinishSuccess at 0.25.
    StepSeconds(0.15f);
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::UserControl);
    StepSeconds(0.1f);
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::FinishSuccess);
    EXPECT_EQ(LastHapticPreset(), static_cast<int>(::Common::HapticType::Success));
}

TEST_F(GameplayManagerTest, OnlyAHardLevelAboveTheNoHardCountPaysTheHardReward) {
    struct Case {
        int64_t level;
        LevelDifficulty difficulty;
        int32_t coins;
    };
    // The comparison with 29 is strict: hard level 30 pays 25, while hard level 29 pays 10 like a
    // normal one. Level 30 at normal difficulty shows that the number alone is not enough.
    for (const Case& c : {Case{30, LevelDifficulty::Hard, 25}, Case{29, LevelDifficulty::Hard, 10},
                          Case{30, LevelDifficulty::Normal, 10}, Case{1, LevelDifficulty::Normal, 10}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + Engine::ToString(c.difficulty));
        SaveSystem::GlobalSaveData::Level = Items::LevelItem(c.level);
        controller->levelData->levelDifficulty = c.difficulty;
        StepFrame();
        Start();
        Win();
        // Start creates a new result for each case, so the 10 expected after the first case cannot
        // be mixed with its 25.
        EXPECT_EQ(manager->GetCurrentResultData()->GameplayGoldData()->Amount(), c.coins);
    }
}

TEST_F(GameplayManagerTest, AFailedFinishRequestReportsWithoutRewardAndOpensFinishFail) {
    Start();
    Journal().clear();
    manager->OnGameplayFinishAction(
        std::make_shared<GameplayFinishActionData>(GameplayFinishActionDetail::fail, false));
    // Neither an AddAmount nor a DailyTask line may appear: the gold stays at the 0 a new result
    // begins with.
    EXPECT_EQ(Signalled(), (Lines{"Input(Finished)", "Finished(false, gold 0)"}));
    StepSeconds(0.55f);
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::FinishFail);
    EXPECT_EQ(LastHapticPreset(), static_cast<int>(::Common::HapticType::Failure));

    // A home request leaves the state alone.
    manager->OnGameplayHomeAction(
        std::make_shared<GameplayHomeActionData>(GameplayHomeActionDetail::fail, false));
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::FinishFail);
}

TEST_F(GameplayManagerTest, AnAmountIsSetNotAddedAndAnUnknownTypeIsRejected) {
    Start();
    const auto result = manager->GetCurrentResultData();
    // Two signals of 10 must leave 10, not 20. Star lands in the progress data.
    Signals::Get<AddAmountToGameplayData>().Dispatch(GameplayDataType::Gold, 10);
    Signals::Get<AddAmountToGameplayData>().Dispatch(GameplayDataType::Gold, 10);
    Signals::Get<AddAmountToGameplayData>().Dispatch(GameplayDataType::Star, 3);
    EXPECT_EQ(result->GameplayGoldData()->Amount(), 10);
    EXPECT_EQ(result->GameplayProgressData()->Amount(), 3);

    // 9 matches no case of the amount switch, which throws. The exception does not reach this
    // test; its text is found in the log instead, and the amounts checked below keep their values.
    Signals::Get<AddAmountToGameplayData>().Dispatch(static_cast<GameplayDataType>(9), 5);
    EXPECT_TRUE(log.Contains("dataType"));
    EXPECT_EQ(result->GameplayGoldData()->Amount(), 10);
    EXPECT_EQ(result->GameplayHealthData()->Amount(), 0);
    EXPECT_EQ(result->GameplayProgressiveEventData()->Amount(), 0);
}

TEST_F(GameplayManagerTest, WithoutAProgressiveEventManagerTheMissionStaysNone) {
    // Already logged during SetUp, whose scene has no such manager, so the check can stand before
    // Start.
    EXPECT_TRUE(log.Contains("No progressive-event manager"));
    Start();
    EXPECT_EQ(manager->GetCurrentResultData()->GameplayProgressiveEventData()->ItemType(),
              Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
}

TEST_F(GameplayManagerTest, QueriesGoToTheSequentialControllerBeforeAnyStart) {
    EXPECT_EQ(manager->GetCurrentLevelData(), controller->levelData);
    EXPECT_EQ(manager->GetLevelId(4), "T1-1");
    EXPECT_TRUE(manager->IsLevelIndexLooped(101));
    EXPECT_FALSE(manager->IsLevelIndexLooped(3));
    // Answering queries creates no result; that takes a start request.
    EXPECT_EQ(manager->GetCurrentResultData(), nullptr);
}

TEST_F(GameplayManagerTest, WithoutALevelManagerEveryOperationLogsAndDoesNothing) {
    manager->SetLevelManager(nullptr);
    Start();
    manager->OnGameplayFinishAction(
        std::make_shared<GameplayFinishActionData>(GameplayFinishActionDetail::success, true));
    manager->OnGameplayHomeAction(
        std::make_shared<GameplayHomeActionData>(GameplayHomeActionDetail::success, true));
    EXPECT_EQ(manager->GetCurrentLevelData(), nullptr);
    EXPECT_TRUE(manager->GetLevelIds(0, 3).empty());
    // Looks at the whole journal instead of Signalled(), so it also rules out calls that reached
    // the recording level or controller.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(manager->CurrentGameplayState(), GameplayState::None);
    EXPECT_TRUE(log.Contains("has no level manager"));
}

}  // namespace
}  // namespace GameSystem::Gameplay
