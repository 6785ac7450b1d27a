/*
 * Plays the first-level tutorial through the scene fixture and checks which steps are announced,
 * when it ends and what the end changes. StartTutorial begins a run, Complete reports a finished
 * step kind, and the fixture's records (updates, tutorialCompletions, inputStates, log) show the
 * outcome. The remote switches, the completed flag and the current level are static state, so a
 * test sets them before it starts the tutorial. Tests that need other steps write their own
 * settings file first and then start.
 */
#include "gameplay/tutorial/TutorialManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/tutorial/TutorialTestScene.h"
#include "gameplay/ui/widgets/HintWidget.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {
namespace {

using SaveSystem::RevovaZevuviSaveData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TutorialManagerTest : public Testing::TutorialTestScene {
protected:
    // Completes whatever step is current until the tutorial ends (or `limit` completions were sent).
    void CompleteEveryStep(int limit = 10) {
        // CurrentType() is read again on each pass because a completion moves the manager on. The
        // limit keeps the loop finite should a completion ever fail to advance the step.
        for (int i = 0; i < limit && manager->CurrentStep() != nullptr; ++i) Complete(CurrentType());
    }
};

// A step whose feature is switched off is passed over together with the entry behind it, so the
// index moves by two. With hints off, show_hint at index 3 leads to 3 + 2 = 5, which is past the
// five entries, and level_time is not announced even though the timer is on.
TEST_F(TutorialManagerTest, StepsRunInOrderAndSwitchedOffOnesTakeTheNextEntryAlong) {
    struct Case {
        bool hints;
        bool timer;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {true, true, {"select_first", "zoom_in", "select_second", "show_hint", "level_time"}},
        // The hint step is the second-to-last entry: skipping it and the timer step ends the tutorial.
        {false, true, {"select_first", "zoom_in", "select_second"}},
        {true, false, {"select_first", "zoom_in", "select_second", "show_hint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hints " << c.hints << ", timer " << c.timer);
        HintSystem::HintRemoteConfig::HintAvailable = c.hints;
        RevovaZevuviRemoteConfig::TimedGameplayActive = c.timer;
        // The previous case ended with this flag set to true, and a completed tutorial does not
        // start again.
        RevovaZevuviSaveData::IsTutorialCompleted = false;
        // The fixture's records add up over runs, so without this reset the second case would also
        // see the first one's steps.
        updates.clear();
        tutorialCompletions = 0;

        StartTutorial();
        CompleteEveryStep();
        EXPECT_THAT(updates, ElementsAreArray(c.steps));
        EXPECT_EQ(tutorialCompletions, 1);
        EXPECT_TRUE(RevovaZevuviSaveData::IsTutorialCompleted);
        EXPECT_EQ(manager->CurrentStep(), nullptr);
    }
}

// The entries are select_first 0, show_hint 1, level_time 2, select_second 3, level_time 4.
// Finishing entry 0 reaches the switched-off hint at 1, and the skip lands on 1 + 2 = 3.
TEST_F(TutorialManagerTest, ASkippedStepContinuesTwoEntriesOn) {
    Engine::Testing::TemporaryAssets assets;
    ASSERT_TRUE(assets.Write("Settings/TutorialSettings.json", R"({"tutorialSteps": [
        {"type": "SelectItem", "stepName": "select_first", "levelExtras": {"keyData": ["B4-2"], "valueData": [{"targetItemId": "B4-2_Zibbet_01"}]}},
        {"type": "ShowHint", "stepName": "show_hint"}, {"type": "LevelTime", "stepName": "level_time"},
        {"type": "SelectItem", "stepName": "select_second", "levelExtras": {"keyData": ["B4-2"], "valueData": [{"targetItemId": "B4-2_Zibbet_02"}]}},
        {"type": "LevelTime", "stepName": "level_time"}]})"));
    // The test itself turns off just the hint. The timer entry at index 2 is left out because it
    // follows the hint.
    HintSystem::HintRemoteConfig::HintAvailable = false;

    StartTutorial();
    Complete(TutorialStepType::SelectItem);
    EXPECT_THAT(updates, ElementsAre("select_first", "select_second"));
    EXPECT_EQ(manager->CurrentStepIndex(), 3);
    // A skip in the middle of the list must not count as the end: one entry still follows
    // select_second.
    EXPECT_EQ(tutorialCompletions, 0);
}

TEST_F(TutorialManagerTest, OnlyTheCurrentStepsKindCompletesIt) {
    StartTutorial();
    // A hint or the info panel do not finish a find step; the map's zoom find does only in the zoom step.
    for (const TutorialStepType other : {TutorialStepType::ShowHint, TutorialStepType::LevelTime,
                                         TutorialStepType::Zoom, TutorialStepType::ZoomSelect})
        Complete(other);
    // None of the four foreign kinds added an update, so the tutorial still stands on its first
    // step.
    EXPECT_THAT(updates, ElementsAre("select_first"));

    Complete(TutorialStepType::SelectItem);
    // An object found during the zoom step also does the find step after it.
    Complete(TutorialStepType::ZoomSelect);
    // ZoomSelect arrives at index 1 and also covers the find step at index 2, so select_second is
    // missing here and the index is 3.
    EXPECT_THAT(updates, ElementsAre("select_first", "zoom_in", "show_hint"));
    EXPECT_EQ(manager->CurrentStepIndex(), 3);
}

TEST_F(TutorialManagerTest, APressOnTheHintWidgetCompletesTheHintStep) {
    // The widget takes the place of the Complete helper for the hint step: the test never reports
    // ShowHint itself, so the move to LevelTime has to come from the click.
    auto* widget = ::UI::Widgets::HintWidget::Build(nullptr);
    StartTutorial();
    for (const TutorialStepType type : {TutorialStepType::SelectItem, TutorialStepType::Zoom,
                                        TutorialStepType::SelectItem})
        Complete(type);
    // Stops the test here if the three completions did not lead to the hint step, since the click
    // would then prove nothing.
    ASSERT_EQ(CurrentType(), TutorialStepType::ShowHint);
    widget->Show();
    widget->OnButtonClicked();
    EXPECT_EQ(CurrentType(), TutorialStepType::LevelTime);
    EXPECT_EQ(updates.back(), "level_time");
}

// The end has three effects: the saved flag is set, the input state changes to Started exactly
// once, and one call is left under the drag tutorial's id, which KillById reports by its count.
TEST_F(TutorialManagerTest, TheEndMarksItDoneAndGivesInputBack) {
    StartTutorial();
    CompleteEveryStep();
    ASSERT_EQ(tutorialCompletions, 1);
    EXPECT_TRUE(RevovaZevuviSaveData::IsTutorialCompleted);
    EXPECT_THAT(inputStates, ElementsAre("Started"));
    EXPECT_TRUE(log.Contains("Switching InputState to Started !"));
    // A late completion (a second tap on the info panel) changes nothing.
    Complete(TutorialStepType::LevelTime);
    EXPECT_EQ(tutorialCompletions, 1);
    // The drag tutorial is booked by its id.
    EXPECT_EQ(Engine::TweenManager::Instance().KillById(TutorialManager::DragTutorialCallId), 1);
}

// Each refused case breaks one condition: level 2 with the flag unset, then level 1 with the flag
// set.
TEST_F(TutorialManagerTest, ItStartsOnlyOnTheFirstLevelBeforeItWasCompleted) {
    struct Case {
        int64_t level;
        bool completed;
        bool starts;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", completed " << c.completed);
        ::GameSystem::SaveSystem::GlobalSaveData::Level = Items::LevelItem(c.level);
        RevovaZevuviSaveData::IsTutorialCompleted = c.completed;
        updates.clear();
        StartTutorial();
        // Asked after the start, so it also shows that starting alone does not mark the tutorial
        // as done.
        EXPECT_EQ(TutorialManager::TutorialAvailable(), c.starts);
        // A start announces the first step at once, without any completion. A refused start
        // announces nothing.
        EXPECT_EQ(updates.size(), c.starts ? 1u : 0u);
    }
}

TEST_F(TutorialManagerTest, ALevelLeftMidTutorialStartsOverFromTheFirstStep) {
    StartTutorial();
    Complete(TutorialStepType::SelectItem);
    Complete(TutorialStepType::Zoom);
    ASSERT_EQ(manager->CurrentStepIndex(), 2);

    // Starting again without a completed run resets the index from 2 to 0. The updates are not
    // cleared in between, so the check below looks at the last one.
    StartTutorial();
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_EQ(CurrentType(), TutorialStepType::SelectItem);
    EXPECT_EQ(updates.back(), "select_first");
}

// Finds saved during an unfinished tutorial would be out of step with a run that starts over, so a
// new manager drops them. After completion they are the player's progress and stay.
TEST_F(TutorialManagerTest, AManagerCreatedWhileItIsPendingClearsTheSavedFinds) {
    struct Case {
        bool completed;
        int32_t findsLeft;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.completed);
        RevovaZevuviSaveData::IsTutorialCompleted = c.completed;
        // Must be saved before the component is added, because adding it is what triggers the
        // clearing.
        RevovaZevuviSaveData::SaveSelectableItem("B4-2_Zibbet_01", true, false);
        Engine::GameObject::Create("Another")->AddComponent<TutorialManager>();
        EXPECT_EQ(RevovaZevuviSaveData::GetSelectedItemCount(), c.findsLeft);
        RevovaZevuviSaveData::ClearSelectableItems();
    }
}

TEST_F(TutorialManagerTest, SettingsWithoutStepsEndTheTutorialAtOnceWithAnErrorLine) {
    Engine::Testing::TemporaryAssets assets;
    // The file is well-formed and its list is empty, so this covers missing steps and not a parse
    // failure.
    ASSERT_TRUE(assets.Write("Settings/TutorialSettings.json", R"({"tutorialSteps": []})"));
    StartTutorial();
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no step"));
    EXPECT_TRUE(updates.empty());
    // The early end goes through the normal completion, so listeners are told and input is given
    // back although no step ran.
    EXPECT_EQ(tutorialCompletions, 1);
    EXPECT_THAT(inputStates, ElementsAre("Started"));
}

// Its first level was skipped, or the order starts elsewhere: no step names a target there.
TEST_F(TutorialManagerTest, AFirstLevelTheStepsDoNotKnowEndsTheTutorialAtOnceWithAnErrorLine) {
    // Set before the start, which is when the steps are matched against the level.
    gameplay->level->levelId = "B5-2";
    StartTutorial();
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "The tutorial names no object to find on the first level played"));
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(tutorialCompletions, 1);
    EXPECT_THAT(inputStates, ElementsAre("Started"));
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
