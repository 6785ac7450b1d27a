/*
 * Checks the two halves of a level's report: that LevelWatch gathers the right events from
 * signals, and that LevelTally prints them in the expected form. The watch test dispatches the
 * game's own signals at a live watch, reads the record, then resets it. The tally test fills the
 * struct by hand, so a failure there points at the formatting and not at the listeners.
 */
#include "app/bot/LevelWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialData.h"

namespace Game::Bot {
namespace {

using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepName;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialData;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;
using Vantor::Utils::Signals;
namespace Gameplay = GameSystem::Gameplay;

using LevelWatchTest = Engine::Testing::EngineTest;

// Dispatches a step with just its type and name set. The watch looks at the name alone, and the
// type is filled in so that the step is consistent.
void ShowStep(TutorialStepName name, TutorialStepType type) {
    auto step = std::make_shared<TutorialStepData>();
    step->type = type;
    step->stepName = name;
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(step);
}

// The data object is a default one, as the watch ignores the second argument and goes by the type.
void ShowAdaptive(AdaptiveTutorialType type) {
    Signals::Get<::Common::AdaptiveTutorialShown>().Dispatch(type, std::make_shared<AdaptiveTutorialData>());
}

TEST_F(LevelWatchTest, CountsTheBoostersTheTopComboAndTheTutorialsShownUntilTheNextLevel) {
    LevelWatch watch;
    // Null targets are enough because the listeners use at most the size of the list and never
    // follow its pointers.
    const std::vector<SelectableItem*> two{nullptr, nullptr};
    Signals::Get<Gameplay::HintUsed>().Dispatch(false, nullptr);
    // The flag differs from the dispatch above to show that a hint counts either way.
    Signals::Get<Gameplay::HintUsed>().Dispatch(true, nullptr);
    Signals::Get<Gameplay::RocketUsed>().Dispatch(two);
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({nullptr}, nullptr);
    // The same two targets that add 2 to the rockets add only 1 to the finder, which is counted by
    // use.
    Signals::Get<Gameplay::FinderUsed>().Dispatch(two);
    // Numbers and texts both count; the chain's later, smaller counts do not lower the top.
    Signals::Get<Gameplay::ComboNumberRequested>().Dispatch(4, Engine::Vector3{});
    Signals::Get<Gameplay::ComboTextRequested>().Dispatch(7, Engine::Vector3{}, ObjectType::Cat, false);
    Signals::Get<Gameplay::ComboNumberRequested>().Dispatch(2, Engine::Vector3{});
    // Of the first-level tutorial only the hint step; an adaptive type saved as shown shows nothing.
    ShowStep(TutorialStepName::select_first, TutorialStepType::SelectItem);
    ShowStep(TutorialStepName::show_hint, TutorialStepType::ShowHint);
    // Must come before the dispatch of Pan, since the watch consults the save while handling the
    // signal.
    RevovaZevuviSaveData::SaveAdaptiveTutorial(AdaptiveTutorialType::Pan, true);
    ShowAdaptive(AdaptiveTutorialType::Pan);
    ShowAdaptive(AdaptiveTutorialType::Mistake);

    // A reference to the watch's own record, not a copy: after the Reset below it would show the
    // cleared values.
    const LevelEvents& events = watch.Events();
    EXPECT_EQ(events.hintsUsed, 2);
    EXPECT_EQ(events.rocketsUsed, 2);
    EXPECT_EQ(events.comboRockets, 1);
    EXPECT_EQ(events.findersUsed, 1);
    EXPECT_EQ(events.topCombo, 7);
    // The order is that of the dispatches. select_first is absent because of its name, Pan because
    // it was saved as shown.
    EXPECT_EQ(events.tutorials, (std::vector<std::string>{"show_hint", "Mistake"}));

    watch.Reset();
    // Neither count can be negative, so a sum of 0 proves that both were cleared.
    EXPECT_EQ(watch.Events().hintsUsed + watch.Events().topCombo, 0);
    EXPECT_TRUE(watch.Events().tutorials.empty());
}

// A plain TEST is enough, as Line reads only the struct's own fields and needs no engine.
TEST(LevelTallyTest, TheLineEndsWithTheBoostersTheTopComboAndTheTutorials) {
    LevelTally tally;
    tally.levelId = "B5-2";
    tally.result = LevelTally::Result::Won;
    tally.finds = 12;
    tally.taps = 14;
    // One hint used against no hint presses in the tally: the line must show "hints 0" and "used
    // hints 1" as separate figures.
    tally.events = LevelEvents{.hintsUsed = 1, .rocketsUsed = 2, .comboRockets = 0, .findersUsed = 1, .topCombo = 6,
                               .tutorials = {"Mistake", "LevelTime"}};
    tally.seconds = 47.3;
    tally.frames = 2838;
    // 47.3 has to appear as 47.30, which pins the two decimals. The fields left unset check that
    // zeros are printed and not dropped.
    EXPECT_EQ(tally.Line(3),
              "Level 3 B5-2: won, finds 12, taps 14, mistakes 0 counted 0 ignored, hints 0, pans 0, pinches 0, "
              "continues 0, used hints 1 rockets 2 combo rockets 0 finder 1, top combo 6, tutorials Mistake+LevelTime, "
              "47.30 s, 2838 frames");
    tally.events.tutorials.clear();
    // The commas on both sides make sure that "none" stands alone in its place, with no leftover
    // separator or name.
    EXPECT_NE(tally.Line(3).find(", tutorials none, "), std::string::npos);
}

}  // namespace
}  // namespace Game::Bot
