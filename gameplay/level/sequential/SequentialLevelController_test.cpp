/*
 * Drives a sequential level controller over the fixture's four small levels and checks which level
 * id it picks, which session id it keeps or replaces and which analytics events it sends. A test
 * first sets static save data or the level number, then calls Request, which passes the same start
 * data to SetControllerProperties and OnGameplayStartAction, and reads the controller, the save
 * data and the captured events. The level number counts from 1 and order indices from 0, so the
 * fixture's default number 2 is index 1, B5-2.
 */
#include "gameplay/level/sequential/SequentialLevelController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/gameplay/InputState.h"
#include "core/data/gameplay/LevelFinishStatus.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/crypto/Guid.h"
#include "engine/input/TouchScreen.h"
#include "engine/resources/Resources.h"
#include "gameplay/input/InputController.h"
#include "gameplay/level/sequential/SequentialLevelTestFixture.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using Gameplay::GameplayStartActionDetail;
using Gameplay::GameplayStartType;
using RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using SaveSystem::GlobalSaveData;

class SequentialLevelControllerTest : public Testing::SequentialLevelTest {
protected:
    // True starts the analytics client in SetUp, before the controller is built, so that the sent
    // level events can be read back.
    SequentialLevelControllerTest() : SequentialLevelTest(true) {}
};

TEST_F(SequentialLevelControllerTest, QueriesFollowTheOrderAndItsLoop) {
    // Order B4-2 B5-2 B6-2 X1-1, loop B5-2 B6-2 X1-1 in three collection groups.
    EXPECT_EQ(controller->GetLevelIds(0, 4), (std::vector<std::string>{"B4-2", "B5-2", "B6-2", "X1-1"}));
    EXPECT_TRUE(controller->GetLevelIds(5, 0).empty());
    EXPECT_TRUE(controller->GetLevelIds(5, -2).empty());
    // The order holds four ids, so index 3 is its last place and index 4 the first of the loop.
    EXPECT_FALSE(controller->IsLevelIndexLooped(3));
    EXPECT_TRUE(controller->IsLevelIndexLooped(4));
    EXPECT_EQ(controller->GetLevelId(), "B5-2");
    EXPECT_EQ(controller->GetCurrentLevelData()->levelId, "B5-2");
    EXPECT_EQ(controller->GetPreviousLevelData()->levelId, "B4-2");
    // The current index is 1: B4-2 at index 0 lies behind it, B5-2 at index 1 is still being
    // played.
    EXPECT_TRUE(controller->IsLevelCompleted("B4-2"));
    EXPECT_FALSE(controller->IsLevelCompleted("B5-2"));
    EXPECT_TRUE(controller->IsLevelCompleted("Q7-7"));  // not in the order

    // Number 1 is index 0, so the previous level would be index -1, which LevelIdAt refuses with
    // std::out_of_range.
    SetLevelNumber(1);
    EXPECT_THROW(controller->GetPreviousLevelData(), std::out_of_range);
}

TEST_F(SequentialLevelControllerTest, AFirstLevelThatCannotBeLoadedIsReportedOnceAndTheNextLevelPlays) {
    const struct {
        const char* name;
        std::string text;
    } broken[] = {
        {"truncated", R"({"levelId": "B4-2", "levelObjects": [{"id": "B4-2_Zibbet_01")"},
        {"empty", ""},
        {"mistyped", R"({"levelId": 42, "levelObjects": []})"},
        {"empty object", "{}"},
        {"repeated object id", R"({"levelId": "B4-2", "levelObjects": [{"id": "a"}, {"id": "a"}]})"},
        {"far coordinate",
         R"({"levelId": "B4-2", "levelObjects": [{"id": "a", "fillLocalPosition": {"x": -1e38}}]})"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        // Without this the level data loaded in SetUp or an earlier round could be served again
        // and the new text never be read.
        Engine::Resources::ClearCache();
        ASSERT_TRUE(assets.Write("LevelData/B4-2_LevelData.json", c.text));
        log.Clear();
        // Reads the order again now that its first asset is bad; the bad id is dropped, the other
        // three keep their sequence and number 1 then means B5-2.
        controller->CalculateLoopOrders();
        EXPECT_EQ(controller->Order().LevelOrder(), (std::vector<std::string>{"B5-2", "B6-2", "X1-1"}));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "'LevelData/B4-2_LevelData'"));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The level order skips \"B4-2\""));
        EXPECT_FALSE(log.Contains("using the built-in order"));

        SetLevelNumber(1);
        Request(GameplayStartType::Start);
        EXPECT_EQ(controller->CurrentLevelID(), "B5-2");
        ASSERT_NE(controller->RunningLevel(), nullptr);
        // Asking for the level data on later frames must not log the bad asset again, which the
        // count below would show.
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(controller->GetCurrentLevelData()->levelId, "B5-2");
        // The bad asset's line and the order's, once each (the fixture's levels lack their object sprites).
        const auto entries = log.Entries();
        EXPECT_EQ(
            std::count_if(entries.begin(), entries.end(),
                          [](const auto& entry) { return entry.message.find("B4-2") != std::string::npos; }),
            2);
    }
}

TEST_F(SequentialLevelControllerTest, LoopedRetryReplaysItsLevelAndDeterminesOneWhenNoneIsKnown) {
    SetLevelNumber(7);  // index 6: the loop's third id of pass 0
    const std::string looped = controller->GetLevelIdByIndex(6);
    EXPECT_EQ(controller->DetermineLevelID(true), looped);  // nothing known yet: determined afresh
    // Index 7 opens the loop's second pass, yet a retry stays on the id determined last; without
    // the retry flag the counter is followed again.
    SetLevelNumber(8);
    EXPECT_EQ(controller->DetermineLevelID(true), looped);
    EXPECT_EQ(controller->DetermineLevelID(false), controller->GetLevelIdByIndex(7));
    SetLevelNumber(2);
    EXPECT_EQ(controller->DetermineLevelID(true), "B5-2");  // inside the order a retry reads the order
}

TEST_F(SequentialLevelControllerTest, SessionIdsByStartTypeAndLeftLevel) {
    struct Case {
        const char* name;
        LevelFinishStatus savedStatus;
        const char* lastLevelId;
        GameplayStartType type;
        bool keepsSession;
        const char* detail;
    };
    const char* saved = "11111111-2222-3333-4444-555555555555";
    // The saved session survives only a Start of an Ongoing level whose last id is still the
    // current B5-2. For a Start the reported detail follows the saved status alone: with the last
    // id B4-2 it is still continue, though the session is new.
    for (const Case& c : {Case{"start after a win", LevelFinishStatus::Succeeded, "B5-2", GameplayStartType::Start, false, "start"},
                          Case{"start of a left level", LevelFinishStatus::Ongoing, "B5-2", GameplayStartType::Start, true, "continue"},
                          Case{"left level, id changed", LevelFinishStatus::Ongoing, "B4-2", GameplayStartType::Start, false, "continue"},
                          Case{"next", LevelFinishStatus::Ongoing, "B5-2", GameplayStartType::Next, false, "start"},
                          Case{"retry", LevelFinishStatus::PreFailed, "B5-2", GameplayStartType::Retry, false, "start"}}) {
        SCOPED_TRACE(c.name);
        GlobalSaveData::SetCurrentLevelFinishStatus(c.savedStatus);
        GlobalSaveData::SetLastSequentialLevelId(std::string(c.lastLevelId));
        RevovaZevuviSaveData::CurrentLevelSessionId = saved;
        // Drops the previous round's events, so that back() below is one sent by this request.
        ForgetSentEvents();
        Request(c.type);
        const std::string session = controller->LevelSessionID();
        EXPECT_EQ(session == saved, c.keepsSession);
        EXPECT_TRUE(Engine::Crypto::Guid::IsValid(session));
        EXPECT_EQ(RevovaZevuviSaveData::CurrentLevelSessionId.Get(), session);
        EXPECT_EQ(GlobalSaveData::CurrentLevelFinishStatus(), LevelFinishStatus::Ongoing);
        EXPECT_EQ(GlobalSaveData::LastSequentialLevelId(), "B5-2");
        ASSERT_FALSE(SentLevelEvents().empty());
        EXPECT_EQ(SentLevelEvents().back().ProgressType, c.type == GameplayStartType::Retry ? "retry" : "start");
        EXPECT_EQ(SentLevelEvents().back().ProgressDetail, c.detail);
        EXPECT_EQ(SentLevelEvents().back().LevelSessionId, session);
    }
}

TEST_F(SequentialLevelControllerTest, ContinueKeepsTheSessionAndNeedsALevel) {
    // No level is running yet, so a continue has nothing to go on with and raises
    // std::logic_error.
    EXPECT_THROW(Request(GameplayStartType::Continue), std::logic_error);
    Request(GameplayStartType::Start);
    const std::string session = controller->LevelSessionID();
    // Five mistakes use up the budget and pre-fail the level, the state this continue starts from.
    for (int i = 0; i < 5; ++i) Mistake();
    // A finger still down from the failed level must not count in the continued one.
    Vantor::Utils::Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
    Engine::TouchScreen::Begin(0, {100.0f, 100.0f});
    StepFrame();
    // Makes sure the finger was counted; otherwise the 0 after the continue would prove nothing.
    ASSERT_EQ(controller->inputController->TouchDownCount(), 1);
    Request(GameplayStartType::Continue, GameplayStartActionDetail::continue_with_ad);
    EXPECT_EQ(controller->LevelSessionID(), session);
    EXPECT_EQ(SentKinds().back(), "start/continue_with_ad");
    EXPECT_EQ(controller->inputController->TouchDownCount(), 0);
}

TEST_F(SequentialLevelControllerTest, WrapUpAtStartUpReportsTheSavedLevelAsFailed) {
    GlobalSaveData::SetCurrentLevelFinishStatus(LevelFinishStatus::PreFailed);
    RevovaZevuviSaveData::CurrentLevelSessionId = "11111111-2222-3333-4444-555555555555";
    RevovaZevuviSaveData::SaveSelectableItem("B5-2_Zibbet_03", true, true);
    // No level has been requested here, so the wrap-up has to work from the save data: the
    // PreFailed status, the session id and the level number 2, which stands for B5-2.
    Vantor::Utils::Signals::Get<::Common::RequestLevelWrapUp>().Dispatch();
    EXPECT_EQ(GlobalSaveData::CurrentLevelFinishStatus(), LevelFinishStatus::FinishFailed);
    ASSERT_EQ(SentKinds(), std::vector<std::string>{"finish/fail"});
    EXPECT_EQ(SentLevelEvents()[0].LevelId, "B5-2");
    EXPECT_EQ(SentLevelEvents()[0].LevelSessionId, "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(SentLevelEvents()[0].TotalObjectCount, kObjects);
    EXPECT_EQ(SentLevelEvents()[0].OldLevel, 1);
    EXPECT_EQ(SentLevelEvents()[0].NewLevel, 2);
}

TEST_F(SequentialLevelControllerTest, FindsAndMistakesAreReported) {
    SetLevelNumber(1);
    Request(GameplayStartType::Start);  // B4-2, the first level: every find is a checkpoint
    FindNext();
    Mistake();
    EXPECT_EQ(SentKinds(), (std::vector<std::string>{"start/start", "success/checkpoint_first_level", "fail/wrong_click"}));
    // Index 0 is the start event, 1 the find and 2 the mistake. The size is asserted first because
    // the next line indexes the sequence.
    ASSERT_EQ(SentLevelEvents()[1].ObjectSequence->size(), 1u);
    EXPECT_EQ((*SentLevelEvents()[1].ObjectSequence)[0][0], "B4-2_Zibbet_01");
    EXPECT_EQ(SentLevelEvents()[1].RemainingObjectCount, kObjects - 1);
    EXPECT_EQ(SentLevelEvents()[2].RemainingLife, 4);
}

}  // namespace

}  // namespace GameSystem::LevelSystem::Sequential
