/*
 * Plays sequential levels frame by frame and checks the countdown, the mistake budget, what a
 * continue grants and what the saved level state holds after a resume, a retry or a win. Tests act
 * from outside: Request starts, retries or continues a level, signals stand for touches, hints,
 * finder and rocket, and StepFrames lets time pass. Results are read from the static save data,
 * the analytics events and, where order matters, the string that Record fills with a short code
 * per signal. Save data and remote config are static, so looped cases set what they depend on
 * before each Request.
 */
#include "gameplay/level/sequential/SequentialLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/data/gameplay/InputState.h"
#include "core/data/gameplay/LevelFinishStatus.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/keepplaying/KeepPlayingRemoteData.h"
#include "gameplay/level/PopupController.h"
#include "gameplay/level/framework/LevelStatus.h"
#include "gameplay/level/sequential/SequentialLevelTestFixture.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/KeepPlayingSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using Gameplay::GameplayStartType;
using RevovaZevuvi::RevovaZevuviRemoteConfig;
using RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// Adds to the fixture a recorder that turns signals into one string, so that a single comparison
// checks which were sent, how often and in what order.
class SequentialLevelRunTest : public Testing::SequentialLevelTest {
protected:
    SequentialLevelRunTest() : SequentialLevelTest(true) {}

    // Records the countdown's and the level's signals, in order, into `events`.
    void Record(bool withTime = true) {
        // A running countdown reports the time as frames pass, so a test that steps many frames
        // can leave T out.
        if (withTime)
            listeners.push_back(Signals::Get<Gameplay::TimeUpdated>().Subscribe(this, "t", [this] { events += "T"; }));
        listeners.push_back(
            Signals::Get<Gameplay::GameplayUserMistakeUpdated>().Subscribe(this, "m", [this] { events += "M"; }));
        listeners.push_back(Signals::Get<Gameplay::HintClicked>().Subscribe(this, "h", [this] { events += "H"; }));
        // The state is cut to its first letter: Started is recorded as IS.
        listeners.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            this, "i", [this](InputSystem::InputState state) { events += "I" + Engine::ToString(state).substr(0, 1); }));
        // Statuses are written whole and in brackets, so their letters can't be taken for signal
        // codes. The subscriptions stay in listeners, so a second Record call in one test would
        // write each code twice.
        listeners.push_back(controller->LevelStatusChanged().Subscribe(
            this, "s", [this](LevelStatus status) { events += "[" + Engine::ToString(status) + "]"; }));
    }

    static void Touch() { Signals::Get<::Common::InputPointerDown>().Dispatch(Engine::Vector2{}); }
    static float TimeLeft() { return RevovaZevuviSaveData::CurrentRemainingTime(); }

    std::string events;
};

TEST_F(SequentialLevelRunTest, CountdownWaitsForTheFirstTouchAndPreFailsAtZero) {
    Request(GameplayStartType::Start);
    EXPECT_FLOAT_EQ(TimeLeft(), 480.0f);  // the remote time of B5-2
    // The background is 2048 pixels at 100 per unit, so 20.48 units wide; half of that is 10.24.
    EXPECT_FLOAT_EQ(controller->cameraManager->MapWorldHalfSize(), 10.24f);
    // No touch yet, so frames leave the time alone; after one, 60 frames take off about a second.
    StepFrames(30);
    EXPECT_FLOAT_EQ(TimeLeft(), 480.0f);
    Touch();
    StepFrames(60);
    EXPECT_NEAR(TimeLeft(), 479.0f, 0.01f);

    // Less than one frame's time, so the next step overshoots zero; the result must be exactly 0,
    // not a small negative.
    RevovaZevuviSaveData::SetCurrentRemainingTime(0.001f);
    Record();
    StepFrame();
    EXPECT_EQ(TimeLeft(), 0.0f);
    EXPECT_FALSE(Level().IsTimerRunning());
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::PreFailed);
    // The input state change is heard twice before the status, and the time comes last.
    EXPECT_EQ(events, "IPIP[PreFailed]T");  // the zero frame still reports the time
    EXPECT_EQ(SentKinds().back(), "fail/fail_time");
    EXPECT_EQ(GlobalSaveData::CurrentLevelFinishStatus(), LevelFinishStatus::PreFailed);
    StepFrames(10);
    EXPECT_EQ(events, "IPIP[PreFailed]T");
}

TEST_F(SequentialLevelRunTest, WhatHoldsAndReleasesTheCountdown) {
    struct Case {
        const char* name;
        void (*before)();  // before the first touch
        bool runs;
    };
    for (const Case& c : {
             Case{"a touch alone", [] {}, true},
             Case{"a rocket run", [] { Signals::Get<Gameplay::RocketActivated>().Dispatch(); }, false},
             Case{"a rocket run that ended",
                  [] {
                      Signals::Get<Gameplay::RocketActivated>().Dispatch();
                      Signals::Get<Gameplay::RocketUsageFinished>().Dispatch();
                  },
                  true},
             Case{"a hint's fly-in", [] { Signals::Get<Gameplay::HintAnimStarted>().Dispatch(); }, false},
             Case{"the finder", [] { Signals::Get<Gameplay::FinderUsed>().Dispatch({}); }, false},
             Case{"the finder completed",
                  [] {
                      Signals::Get<Gameplay::FinderUsed>().Dispatch({});
                      Signals::Get<Gameplay::FinderCompleted>().Dispatch();
                  },
                  true},
             Case{"countdown mode off", [] { RevovaZevuviRemoteConfig::TimedGameplayActive = false; }, false},
         }) {
        SCOPED_TRACE(c.name);
        RevovaZevuviRemoteConfig::TimedGameplayActive = true;
        // A retry refills the time to 480 s and drops the holds a former case left, which would
        // otherwise keep the next countdown still.
        Request(GameplayStartType::Retry);
        c.before();
        Touch();
        StepFrames(6);
        EXPECT_EQ(TimeLeft() < 480.0f, c.runs);
    }
}

TEST_F(SequentialLevelRunTest, StartsWithoutATouchAndHaltsForTheFinder) {
    Request(GameplayStartType::Start);
    // A hint that does not come from the player starts the countdown too, with no touch before it.
    Signals::Get<Gameplay::HintUsed>().Dispatch(false, nullptr);
    StepFrames(6);
    EXPECT_LT(TimeLeft(), 480.0f);
    Signals::Get<Gameplay::FinderUsed>().Dispatch({});
    const float halted = TimeLeft();
    StepFrames(6);
    EXPECT_EQ(TimeLeft(), halted);
    Signals::Get<Gameplay::FinderCompleted>().Dispatch();
    StepFrames(6);
    EXPECT_LT(TimeLeft(), halted);

    // The first-level tutorial keeps it still until it completes.
    SetLevelNumber(1);
    Request(GameplayStartType::Start);
    Touch();
    StepFrames(6);
    EXPECT_EQ(TimeLeft(), 600.0f);
    RevovaZevuviSaveData::IsTutorialCompleted = true;
    // The touch made during the tutorial did not start the countdown; completion does, and no
    // further touch is needed.
    Signals::Get<::Common::TutorialCompleted>().Dispatch();
    StepFrames(6);
    EXPECT_LT(TimeLeft(), 600.0f);
}

TEST_F(SequentialLevelRunTest, FifthMistakePreFailsAndAContinueRestoresMistakesAndAddsTime) {
    Request(GameplayStartType::Start);
    for (int i = 0; i < 4; ++i) Mistake();
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 1);
    Record();
    Mistake();
    // The mistake is announced before the level pre-fails. No T appears, as no time has passed.
    EXPECT_EQ(events, "M" "IP" "IP[PreFailed]");
    EXPECT_EQ(SentKinds().back(), "fail/fail_life");
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 0);

    const float left = TimeLeft();
    events.clear();
    // The continue brings the level back; the tier that follows carries 60 s and no hints, so the
    // time grows by 60 and no H is recorded.
    Request(GameplayStartType::Continue, Gameplay::GameplayStartActionDetail::continue_with_currency);
    Signals::Get<Gameplay::KeepPlayingInitiated>().Dispatch(KeepPlaying::KeepPlayingRemoteData(250, 60, 0));
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 5);
    EXPECT_FLOAT_EQ(TimeLeft(), left + 60.0f);
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::Continued);
    // Mistakes and time are announced, and the input state changes, before listeners hear
    // Continued; one more T comes after it.
    EXPECT_EQ(events, "IS" "MTIS" "[Continued]" "T");
    StepFrames(6);
    EXPECT_LT(TimeLeft(), left + 60.0f);  // a continue runs the countdown on
}

// A saved count may hold anything: the lowest one must not wrap to the highest on a mistake.
TEST_F(SequentialLevelRunTest, AMistakeOnTheLowestCountPreFailsAndLeavesZero) {
    Request(GameplayStartType::Start);
    // Written after the start, which sets a fresh level's count to 5 and would overwrite it.
    RevovaZevuviSaveData::CurrentMistakeCount = std::numeric_limits<int32_t>::min();
    Mistake();
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 0);
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::PreFailed);
}

TEST_F(SequentialLevelRunTest, ContinueAfterTimeRunsOutKeepsMistakesAndPressesTheTiersHints) {
    Request(GameplayStartType::Start);
    for (int i = 0; i < 2; ++i) Mistake();
    Touch();
    RevovaZevuviSaveData::SetCurrentRemainingTime(0.001f);
    StepFrame();
    ASSERT_EQ(controller->CurrentLevelStatus(), LevelStatus::PreFailed);
    Request(GameplayStartType::Continue);
    // Recording begins after the continue, so the string holds the signals of the tier's grant and
    // not those of the continue itself.
    Record(false);
    Signals::Get<Gameplay::KeepPlayingInitiated>().Dispatch(KeepPlaying::KeepPlayingRemoteData(800, 60, 2));
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 5);  // raised to the top-up of 5 from 3
    EXPECT_FLOAT_EQ(TimeLeft(), 60.0f);  // added to the 0 left
    // Taps are ignored while the hints are pressed, 0.35 s apart.
    EXPECT_EQ(events, "IFH");
    // The first press comes at once and the second after HintPressInterval: 0.3 s is short of
    // 0.35, 0.4 s is past it. By 0.8 s the second interval, ending at 0.7 s, is over as well and
    // taps count again.
    StepSeconds(0.3f);
    EXPECT_EQ(events, "IFH");
    StepSeconds(0.1f);
    EXPECT_EQ(events, "IFHH");
    StepSeconds(0.4f);
    EXPECT_EQ(events, "IFHHIS");
}

TEST_F(SequentialLevelRunTest, RetryResetsFindsMistakesTimeAndTheRocketFlag) {
    Request(GameplayStartType::Start);
    FindNext();
    Mistake();
    Touch();
    StepFrames(60);
    RevovaZevuviSaveData::RocketUsed = true;
    Request(GameplayStartType::Retry);
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), 0);
    // The map's own list must be emptied along with the saved finds, or the two would disagree
    // about what is left to find.
    EXPECT_EQ(Map().SelectedItems().size(), 0u);
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 5);
    EXPECT_FLOAT_EQ(TimeLeft(), 480.0f);
    EXPECT_FALSE(RevovaZevuviSaveData::RocketUsed);
}

TEST_F(SequentialLevelRunTest, EveryNthFindIsACheckpointCountingEarlierFinds) {
    struct Case {
        int32_t every;
        int restoredFinds;
        int newFinds;
        int checkpoints;
    };
    // With an interval of 5, 11 finds pass the marks 5 and 10. With 3 finds restored, 2 new ones
    // reach 5 and give one checkpoint. An interval of 0 gives none, and 1 makes each find a
    // checkpoint. At most 11 of the 12 objects are found, so no win gets mixed in.
    for (const Case& c : {Case{5, 0, 11, 2}, Case{5, 3, 2, 1}, Case{0, 0, 11, 0}, Case{1, 0, 3, 3}}) {
        SCOPED_TRACE(c.every);
        RevovaZevuviRemoteConfig::SendDataEveryNthCorrect = c.every;
        // The saved level must qualify for resuming: Ongoing, the same id, mistakes and time left.
        // Otherwise the start would clear the restored finds and the count would begin at 0.
        GlobalSaveData::SetCurrentLevelFinishStatus(LevelFinishStatus::Ongoing);
        GlobalSaveData::SetLastSequentialLevelId(std::string("B5-2"));
        RevovaZevuviSaveData::CurrentMistakeCount = 5;
        RevovaZevuviSaveData::SetCurrentRemainingTime(100.0f);
        RevovaZevuviSaveData::ClearSelectableItems();
        for (int i = 1; i <= c.restoredFinds; ++i)
            RevovaZevuviSaveData::SaveSelectableItem(fmt::format("B5-2_Zibbet_{0:02}", i), true, true);
        Request(GameplayStartType::Start);
        ForgetSentEvents();
        int nth = 0;
        auto counter = Level().UserDidCorrectNth.Subscribe(this, "nth", [&nth] { ++nth; });
        for (int i = 0; i < c.newFinds; ++i) FindNext();
        EXPECT_EQ(nth, c.checkpoints);
        // SentKinds returns a new vector on each call, so begin and end have to come from one
        // stored copy.
        const std::vector<std::string> kinds = SentKinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "success/checkpoint"), c.checkpoints);
    }
}

TEST_F(SequentialLevelRunTest, ALeftLevelResumesUnlessItsIdChangedOrNothingIsLeft) {
    struct Case {
        const char* name;
        LevelFinishStatus status;
        const char* lastLevelId;
        int32_t mistakesLeft;
        float timeLeft;
        bool resumes;
    };
    // To resume, the status must be Ongoing, the last id must not name another level, and both
    // mistakes and time must be above 0. Each failing case breaks one of these and keeps the rest.
    for (const Case& c : {Case{"left during the level", LevelFinishStatus::Ongoing, "B5-2", 3, 200.0f, true},
                          Case{"no last id", LevelFinishStatus::Ongoing, "", 3, 200.0f, true},
                          Case{"the order changed", LevelFinishStatus::Ongoing, "B6-2", 3, 200.0f, false},
                          Case{"no mistakes left", LevelFinishStatus::Ongoing, "B5-2", 0, 200.0f, false},
                          Case{"no time left", LevelFinishStatus::Ongoing, "B5-2", 3, 0.0f, false},
                          Case{"won before", LevelFinishStatus::Succeeded, "B5-2", 3, 200.0f, false}}) {
        SCOPED_TRACE(c.name);
        GlobalSaveData::SetCurrentLevelFinishStatus(c.status);
        GlobalSaveData::SetLastSequentialLevelId(std::string(c.lastLevelId));
        RevovaZevuviSaveData::CurrentMistakeCount = c.mistakesLeft;
        RevovaZevuviSaveData::SetCurrentRemainingTime(c.timeLeft);
        RevovaZevuviSaveData::ClearSelectableItems();
        for (const char* id : {"B5-2_Zibbet_01", "B5-2_Zibbet_02", "B5-2_Zibbet_03"})
            RevovaZevuviSaveData::SaveSelectableItem(id, true, true);
        Request(GameplayStartType::Start);
        EXPECT_EQ(Map().SelectedItems().size(), c.resumes ? 3u : 0u);
        EXPECT_FLOAT_EQ(TimeLeft(), c.resumes ? c.timeLeft : 480.0f);
        EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, c.resumes ? c.mistakesLeft : 5);
    }
}

TEST_F(SequentialLevelRunTest, PopupsPauseAndResumeTheLevel) {
    Request(GameplayStartType::Start);
    Touch();
    Signals::Get<UI::Common::PopupOpened>().Dispatch(UI::ScreenId::SettingsPopup);
    EXPECT_TRUE(Level().IsPaused());
    EXPECT_FALSE(Level().IsTimerRunning());
    // The controller's own level timer must pause as well as the level's countdown.
    EXPECT_TRUE(controller->LevelTimer().IsPaused());
    const float left = TimeLeft();
    StepFrames(6);
    EXPECT_EQ(TimeLeft(), left);
}

TEST_F(SequentialLevelRunTest, WinningFinishesTheLevelAndReportsItsFinds) {
    Request(GameplayStartType::Start);
    Record();
    for (int i = 0; i < kObjects; ++i) FindNext();
    EXPECT_EQ(controller->CurrentLevelStatus(), LevelStatus::FinishSuccess);
    EXPECT_EQ(GlobalSaveData::CurrentLevelFinishStatus(), LevelFinishStatus::Succeeded);
    EXPECT_EQ(SentKinds().back(), "finish/success");
    EXPECT_EQ(SentLevelEvents().back().ObjectSequence->size(), static_cast<size_t>(kObjects));
    // The finish event lists 12 finds, yet the saved ones are gone and the mistakes full again, so
    // the next level inherits neither.
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), 0);
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 5);
    Mistake();  // the finished level no longer listens
    EXPECT_EQ(RevovaZevuviSaveData::CurrentMistakeCount, 5);
}

TEST_F(SequentialLevelRunTest, CompletedTutorialStepsAreReportedInTheOrderAnnounced) {
    using RevovaZevuvi::TutorialSystem::TutorialStepData;
    using RevovaZevuvi::TutorialSystem::TutorialStepName;
    using RevovaZevuvi::TutorialSystem::TutorialStepType;
    SetLevelNumber(1);
    Request(GameplayStartType::Start);
    const auto complete = [](TutorialStepType type) { Signals::Get<::Common::TutorialStepCompleted>().Dispatch(type); };
    complete(TutorialStepType::SelectItem);  // nothing announced: nothing sent
    // Three steps are announced before one completes, so the level has to queue them; each
    // completion takes the oldest.
    for (TutorialStepName name : {TutorialStepName::select_first, TutorialStepName::zoom_in, TutorialStepName::select_second}) {
        auto step = std::make_shared<TutorialStepData>();
        step->stepName = name;
        Signals::Get<::Common::TutorialStepUpdated>().Dispatch(step);
    }
    complete(TutorialStepType::SelectItem);
    complete(TutorialStepType::ZoomSelect);
    complete(TutorialStepType::SelectItem);
    // The queue is empty by now, so this fourth completion sends nothing.
    complete(TutorialStepType::SelectItem);
    // The step zoom_in goes out as zoom_select, and the leading numbers 1, 5 and 3 belong to the
    // steps rather than counting the events.
    EXPECT_EQ(SentTutorialSteps(), (std::vector<std::string>{"1 select_first gameplay", "5 zoom_select gameplay", "3 select_second gameplay"}));
}

}  // namespace

}  // namespace GameSystem::LevelSystem::Sequential
