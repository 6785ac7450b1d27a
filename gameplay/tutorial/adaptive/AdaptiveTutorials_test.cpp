/*
 * Drives the tutorial manager and its overlay through signals and checks when each adaptive hint
 * appears, what it does to the map's input and what gets saved. The fixture records shown hints,
 * completions and rocket completions, and the tests compare those records with the overlay's state
 * and the saved flags. Expectations directly after a dispatch rely on handlers running inside it,
 * while delayed hints and taps need stepped time. A hint can be held back by its saved flag or by
 * having been shown earlier in the same run, so cases that want it again clear the flags and start
 * a new manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/items/LevelItem.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/Object.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/time/Time.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/tutorial/TutorialTestScene.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {
namespace {

using Adaptive::AdaptiveTutorialData;
using Adaptive::AdaptiveTutorialType;
using ::GameSystem::SaveSystem::GlobalSaveData;
using SaveSystem::RevovaZevuviSaveData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Vantor::Utils::Signals;

// The tutorial scene with the committed adaptive contents read (as the manager pass does), and the
// adaptive tutorials' signals recorded.
class AdaptiveTutorialsTest : public Testing::TutorialTestScene {
protected:
    void SetUp() override {
        TutorialTestScene::SetUp();
        manager->Initialize();
        subscriptions.push_back(Signals::Get<::Common::AdaptiveTutorialShown>().Subscribe(
            [this](AdaptiveTutorialType type, std::shared_ptr<AdaptiveTutorialData>) {
                // Kept by name, so a test can compare the order of hints with plain strings.
                shown.push_back(Engine::ToString(type));
            }));
        // Also counts a hint that was completed without ever being shown, as when the player pans
        // before the drag hint is due.
        subscriptions.push_back(Signals::Get<::Common::AdaptiveTutorialCompleted>().Subscribe(
            [this] { ++adaptiveCompletions; }));
        subscriptions.push_back(Signals::Get<Gameplay::RocketTutorialCompleted>().Subscribe(
            [this] { ++rocketCompletions; }));
    }

    // The mistake hint stays away on level 1 and may appear from level 2, so tests choose the
    // level before they dispatch.
    static void SetPlayerLevel(int64_t level) { GlobalSaveData::Level = Items::LevelItem(level); }
    // Past the first level, its tutorial done.
    static void PastTheFirstLevel() {
        RevovaZevuviSaveData::IsTutorialCompleted = true;
        SetPlayerLevel(2);
    }
    static void Mistake() { Signals::Get<Gameplay::UserDidMistake>().Dispatch(Engine::Vector3{1.0f, 2.0f, 0.0f}); }
    // The signal carries no time, so the remaining seconds have to be stored before it is
    // dispatched.
    static void TimeUpdate(float left) {
        RevovaZevuviSaveData::SetCurrentRemainingTime(left);
        Signals::Get<Gameplay::TimeUpdated>().Dispatch();
    }
    static void Pan() { Signals::Get<::Common::CameraPanTriggered>().Dispatch(); }
    // The player's tap on the info panel once it takes taps.
    void Dismiss() {
        // Taps count only after InfoPanelClickDelay, and the extra 0.05 s steps clear of that
        // limit. A failed ASSERT here leaves only this helper; the calling test goes on.
        StepSeconds(TutorialPanelController::InfoPanelClickDelay + 0.05f);
        ASSERT_TRUE(overlay->PressInfoPanel());
    }
    // The next run of the game: a new manager reads the saved flags.
    void NextRun() {
        // The old manager goes before the new one exists, so that two managers never answer the
        // same signal. The overlay pointer, the recorded lists and the counters carry over, which
        // is why some tests clear them.
        Engine::DestroyImmediate(manager->GetGameObject());
        manager = Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        manager->Initialize();
    }
    bool ContentActive(AdaptiveTutorialType type) const {
        return overlay->adaptiveContent.at(type)->ActiveSelf();
    }
    static bool Saved(AdaptiveTutorialType type) { return RevovaZevuviSaveData::IsAdaptiveTutorialShown(type); }

    std::vector<std::string> shown;
    int adaptiveCompletions = 0;
    int rocketCompletions = 0;
};

// Three conditions are tried in turn: level 1, level 2 with unlimited lives, and level 2 with a
// life at stake. Only the last shows the hint, and a further mistake after the dismissal adds
// nothing.
TEST_F(AdaptiveTutorialsTest, TheFirstMistakeThatCostsALifeShowsTheMistakeTutorial) {
    Mistake();
    EXPECT_TRUE(shown.empty()) << "level 1";

    SetPlayerLevel(2);
    GlobalSaveData::UnlimitedLive->AddInfiniteMinutes(
        30, std::make_shared<Data::DiffInfo>(Enum::DiffReason::unlimited_live, Enum::DiffReasonAction::buy));
    Mistake();
    EXPECT_TRUE(shown.empty()) << "unlimited lives";

    // Replacing the item with zero unlimited time ends the exemption bought above, so the next
    // mistake costs a life again.
    GlobalSaveData::UnlimitedLive = Items::UnlimitedLiveItem(0);
    // Drops the earlier input changes, so that the exact lists below hold only what this hint
    // causes.
    inputStates.clear();
    Mistake();
    EXPECT_THAT(shown, ElementsAre("Mistake"));
    EXPECT_EQ(overlay->CurrentAdaptiveType(), AdaptiveTutorialType::Mistake);
    EXPECT_TRUE(ContentActive(AdaptiveTutorialType::Mistake));
    EXPECT_THAT(inputStates, ElementsAre("Paused")) << "its backdrop holds the map";
    // The backdrop is expected to have finished fading in by now, so its opacity is compared with
    // the final value and not with one on the way.
    StepSeconds(0.25f);
    EXPECT_TRUE(overlay->State().bg.active);
    EXPECT_FLOAT_EQ(overlay->State().bg.alpha, 0.75f);
    EXPECT_TRUE(overlay->State().infoPanel.active);
    EXPECT_THAT(overlay->State().infoPanelDescriptionText, HasSubstr("wrong tap"));

    Dismiss();
    EXPECT_TRUE(Saved(AdaptiveTutorialType::Mistake));
    EXPECT_FALSE(ContentActive(AdaptiveTutorialType::Mistake));
    EXPECT_FALSE(overlay->State().bg.active);
    EXPECT_EQ(overlay->CurrentAdaptiveType(), AdaptiveTutorialType::None);
    // Dismissing this hint hands the input back, so "Started" follows "Paused". The rocket hint's
    // test expects no such second entry.
    EXPECT_THAT(inputStates, ElementsAre("Paused", "Started"));
    EXPECT_TRUE(log.Contains("Switching InputState to Started !"));
    Mistake();
    EXPECT_THAT(shown, ElementsAre("Mistake"));
}

// The limit of 60 s is inclusive: 61 shows nothing, while 60 and 12 each show the hint once. The
// follow-up updates at 59 and 11 s leave the count at one.
TEST_F(AdaptiveTutorialsTest, ALevelWithAMinuteOrLessLeftShowsTheTimeTutorialAtItsFirstUpdate) {
    PastTheFirstLevel();
    struct Case {
        float left;
        bool shows;
    };
    for (const Case& c : {Case{61.0f, false}, Case{60.0f, true}, Case{12.0f, true}}) {
        SCOPED_TRACE(c.left);
        // Clearing the saved flags is not enough by itself, because a manager also holds back what
        // it has shown in its own run; hence the new run for each case.
        RevovaZevuviSaveData::ClearAdaptiveTutorials();
        NextRun();
        shown.clear();
        TimeUpdate(c.left);
        EXPECT_EQ(shown.size(), c.shows ? 1u : 0u);
        if (!c.shows) continue;
        TimeUpdate(c.left - 1.0f);
        EXPECT_EQ(shown.size(), 1u) << "once per run";
    }
}

// The scene is left on the first level here, since only there is the drag hint expected to follow
// the time hint.
TEST_F(AdaptiveTutorialsTest, OnTheFirstLevelTheTimeTutorialsDismissalBringsTheDragTutorial) {
    TimeUpdate(30.0f);
    ASSERT_THAT(shown, ElementsAre("LevelTime"));
    Dismiss();
    // Dismiss steps its wait before it presses, so the drag delay counts from the press. This
    // stops 0.1 s short of the delay, and the next step ends 0.1 s past it.
    StepSeconds(TutorialManager::DragTutorialDelay - 0.1f);
    EXPECT_THAT(shown, ElementsAre("LevelTime"));
    StepSeconds(0.2f);
    EXPECT_THAT(shown, ElementsAre("LevelTime", "Pan"));
    EXPECT_TRUE(ContentActive(AdaptiveTutorialType::Pan));
}

// Both orders are played from the same fresh state. A pan made before the hint is due completes
// and saves it unseen; without one the hint appears and stays unsaved until the player pans.
TEST_F(AdaptiveTutorialsTest, TheDragTutorialFollowsTheFirstLevelsTutorialUnlessThePlayerPannedFirst) {
    for (const bool panFirst : {true, false}) {
        SCOPED_TRACE(panFirst);
        RevovaZevuviSaveData::ClearAdaptiveTutorials();
        RevovaZevuviSaveData::IsTutorialCompleted = false;
        NextRun();
        shown.clear();
        adaptiveCompletions = 0;
        // The loop after this completes whichever step is current until none is left, so it
        // doesn't depend on how many steps are authored.
        StartTutorial();
        while (manager->CurrentStep() != nullptr) Complete(CurrentType());
        // Paused play does not hold it back.
        Engine::Time::SetTimeScale(0.0f);
        // The early pan comes 2 s in, before the hint is due. The further 3.1 s make 5.1 s in all,
        // by which time the hint must have appeared if nobody panned.
        StepSeconds(2.0f);
        if (panFirst) Pan();
        StepSeconds(3.1f);
        Engine::Time::SetTimeScale(1.0f);
        // Being shown is not enough to be saved: in the case without an early pan the hint is on
        // screen here and its flag is still unset.
        EXPECT_TRUE(Saved(AdaptiveTutorialType::Pan) == panFirst);
        EXPECT_EQ(shown.size(), panFirst ? 0u : 1u);
        if (panFirst) {
            EXPECT_EQ(adaptiveCompletions, 1);
            continue;
        }
        // A pan while it shows does it.
        EXPECT_TRUE(ContentActive(AdaptiveTutorialType::Pan));
        Pan();
        EXPECT_TRUE(Saved(AdaptiveTutorialType::Pan));
        EXPECT_FALSE(ContentActive(AdaptiveTutorialType::Pan));
        EXPECT_EQ(overlay->CurrentAdaptiveType(), AdaptiveTutorialType::None);
    }
}

// Each request must run its launch exactly once, whichever way it is answered: at once with combo
// rockets off (1), on dismissal when the hint shows (2), and at once when the hint is already
// saved (3).
TEST_F(AdaptiveTutorialsTest, TheComboRocketTutorialShowsTheIntervalAndLaunchesWhenDismissed) {
    int launches = 0;
    const std::function<void()> launch = [&launches] { ++launches; };
    // Combo rockets off: nothing to learn.
    Signals::Get<Gameplay::RequestComboRocketTutorial>().Dispatch(launch);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(shown.empty());

    ComboSystem::ComboRemoteConfig::ComboRocketAvailable = true;
    Signals::Get<Gameplay::RequestComboRocketTutorial>().Dispatch(launch);
    EXPECT_THAT(shown, ElementsAre("ComboRocket"));
    EXPECT_EQ(launches, 1) << "waits for the dismissal";
    EXPECT_THAT(overlay->State().infoPanelDescriptionText, HasSubstr("Find 10 objects in a row"));
    // Checks that the placeholder itself is gone, which finding the number in the text would not
    // prove.
    EXPECT_THAT(overlay->State().infoPanelDescriptionText, Not(HasSubstr("{ComboCount}")));
    Dismiss();
    EXPECT_EQ(launches, 2);
    EXPECT_FALSE(manager->IsComboRocketActionPending());
    EXPECT_TRUE(Saved(AdaptiveTutorialType::ComboRocket));

    Signals::Get<Gameplay::RequestComboRocketTutorial>().Dispatch(launch);
    EXPECT_EQ(launches, 3);
    EXPECT_THAT(shown, ElementsAre("ComboRocket"));
}

TEST_F(AdaptiveTutorialsTest, DismissingTheRocketTutorialTellsTheRocketWidget) {
    PastTheFirstLevel();
    inputStates.clear();
    Signals::Get<::Common::AdaptiveTutorialRequested>().Dispatch(AdaptiveTutorialType::Rocket);
    EXPECT_THAT(shown, ElementsAre("Rocket"));
    EXPECT_TRUE(ContentActive(AdaptiveTutorialType::Rocket));
    // The widget must not be told while the hint is still up; the count moves only with the
    // dismissal.
    EXPECT_EQ(rocketCompletions, 0);
    Dismiss();
    EXPECT_EQ(rocketCompletions, 1);
    EXPECT_TRUE(Saved(AdaptiveTutorialType::Rocket));
    EXPECT_THAT(inputStates, ElementsAre("Paused")) << "the rockets hand input over themselves";
}

// Both requesters wait for an answer, so missing content must not leave them hanging. The rocket
// completion and the launch come at once, and the flags stay unset because the player has learned
// nothing.
TEST_F(AdaptiveTutorialsTest, WithoutContentTheRocketAndComboRocketAreAnsweredAtOnceAndNothingIsSaved) {
    Engine::Testing::TemporaryAssets assets;
    // This settings file has no adaptive entries, so the lookup misses for each type requested
    // below.
    ASSERT_TRUE(assets.Write("Settings/TutorialSettings.json", R"({"tutorialSteps": []})"));
    ::GameSystem::Common::GameResources::Dispose();
    // Loaded settings could otherwise be handed out again, so the held resources and the cache are
    // both emptied before Initialize reads the replacement.
    Engine::Resources::ClearCache();
    manager->Initialize();
    PastTheFirstLevel();
    ComboSystem::ComboRemoteConfig::ComboRocketAvailable = true;

    Signals::Get<::Common::AdaptiveTutorialRequested>().Dispatch(AdaptiveTutorialType::Rocket);
    EXPECT_EQ(rocketCompletions, 1);
    int launches = 0;
    Signals::Get<Gameplay::RequestComboRocketTutorial>().Dispatch([&launches] { ++launches; });
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(manager->IsComboRocketActionPending());

    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Saved(AdaptiveTutorialType::Rocket));
    EXPECT_FALSE(Saved(AdaptiveTutorialType::ComboRocket));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No adaptive tutorial content for Rocket"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No adaptive tutorial content for ComboRocket"));
}

// Run 1 shows the mistake hint but the level ends under it; run 2 shows it again and it is
// dismissed. Run 3 shows only the time hint, also dismissed, and run 4 shows neither. The list is
// never cleared, so it ends with three entries.
TEST_F(AdaptiveTutorialsTest, OnlyADismissedTutorialStaysShownAcrossRuns) {
    PastTheFirstLevel();
    Mistake();
    ASSERT_THAT(shown, ElementsAre("Mistake"));
    // The level ends under it: hidden, not saved, and not shown again in this run.
    Signals::Get<Gameplay::GameplayFinished>().Dispatch(false, nullptr);
    EXPECT_FALSE(ContentActive(AdaptiveTutorialType::Mistake));
    EXPECT_FALSE(Saved(AdaptiveTutorialType::Mistake));
    // The flag is unset at this point, so only the manager's memory of this run keeps the hint
    // from returning.
    Mistake();
    EXPECT_THAT(shown, ElementsAre("Mistake"));

    NextRun();
    Mistake();
    EXPECT_THAT(shown, ElementsAre("Mistake", "Mistake"));
    Dismiss();

    NextRun();
    Mistake();
    // Hints are saved by type: the dismissed mistake hint stays silent while the time hint can
    // still appear.
    TimeUpdate(20.0f);
    Dismiss();
    NextRun();
    Mistake();
    TimeUpdate(10.0f);
    EXPECT_THAT(shown, ElementsAre("Mistake", "Mistake", "LevelTime"));
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
