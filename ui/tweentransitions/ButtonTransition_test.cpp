/*
 * Plays button animations on real transforms, stepping engine time and checking the scale reached
 * and the states reported. Animated ties one transform to one ButtonTransition and logs each
 * completion, while With, ScaleTo and Breath build the assets in memory. Only the last test reads
 * assets by path, including two broken ones that must give null and an error line.
 */
#include "ui/tweentransitions/ButtonTransition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "ui/tweentransitions/BreathTransition.h"
#include "ui/tweentransitions/ScaleChangeTransition.h"

namespace UI::TransitionSystem {
namespace {

using State = ButtonTransitionState;

// Each call makes a separate asset; a test that wants two buttons to share one passes the same
// pointer twice.
std::shared_ptr<ScaleChangeTransition> ScaleTo(float target, float duration = 0.1f) {
    auto transition = std::make_shared<ScaleChangeTransition>();
    transition->targetScale = target;
    transition->duration = duration;
    return transition;
}

// Linear easing keeps the scale proportional to time, so a test can work out the expected value by
// hand.
std::shared_ptr<BreathTransition> Breath(float duration, int loops) {
    auto breath = std::make_shared<BreathTransition>();
    breath->additionPercent = 0.1f;
    breath->duration = duration;
    breath->ease = Engine::Ease::Linear;
    breath->loopCount = loops;
    return breath;
}

// A transform with its transition and the states its OnComplete reported.
struct Animated {
    // The start scale is set before SetTransform, which registers it as the scale that Undo
    // restores. The listener holds this, so an Animated must stay where it was built.
    explicit Animated(ButtonTransition setup, float startScale = 1.0f) : transition(std::move(setup)) {
        object = Engine::GameObject::Create("Button");
        object->GetTransform()->SetLocalScale({startScale, startScale, startScale});
        transition.SetTransform(*object->GetTransform());
        transition.OnComplete().Add([this](State state) { completed.push_back(state); });
    }
    float Scale() const { return object->GetTransform()->LocalScale().x; }

    Engine::GameObject* object;
    ButtonTransition transition;
    std::vector<State> completed;
};

ButtonTransition With(std::shared_ptr<ATweenTransition> down, std::shared_ptr<ATweenTransition> up,
                      std::shared_ptr<ATweenTransition> idle) {
    ButtonTransition transition;
    transition.downTransition = std::move(down);
    transition.upTransition = std::move(up);
    transition.idleTransition = std::move(idle);
    return transition;
}

class ButtonTransitionTest : public Engine::Testing::EngineTest {};

TEST_F(ButtonTransitionTest, ASecondPressChangesNothingAndTheAnimationReportsOnceAtItsEnd) {
    Animated button(With(ScaleTo(0.5f), ScaleTo(1.0f), nullptr));
    button.transition.PlayPointerDown();
    StepFrames(3);
    const float midway = button.Scale();
    // The state is already current, so PlayState returns before it stops or starts anything.
    button.transition.PlayPointerDown();
    StepFrame();
    EXPECT_LT(button.Scale(), midway);  // the same tween goes on
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(button.Scale(), 0.5f);
    // A restart would have gone through Stop and left a second DownTransition here.
    EXPECT_EQ(button.completed, (std::vector<State>{State::DownTransition}));
    EXPECT_EQ(button.transition.CurrentState(), State::None);

    button.transition.Stop();  // already complete: nothing more
    EXPECT_EQ(button.completed.size(), 1u);
}

TEST_F(ButtonTransitionTest, AReleaseThatInterruptsThePressReportsThePressAndStartsFromTheReachedScale) {
    Animated button(With(ScaleTo(0.5f, 1.0f), ScaleTo(1.0f, 1.0f), nullptr));
    button.transition.PlayPointerDown();
    // Half of the 1 s press, so the scale lies strictly between 1 and 0.5.
    StepSeconds(0.5f);
    const float reached = button.Scale();
    ASSERT_LT(reached, 1.0f);
    ASSERT_GT(reached, 0.5f);

    button.transition.PlayPointerUp();
    // PlayPointerUp stops the press before it starts the release, so the report is there without a
    // frame being stepped.
    EXPECT_EQ(button.completed, (std::vector<State>{State::DownTransition}));
    EXPECT_EQ(button.transition.CurrentState(), State::UpTransition);
    EXPECT_FLOAT_EQ(button.Scale(), reached);  // killed where it stood, not completed
    // Runs past the release's own 1 s, counted from the interruption.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(button.Scale(), 1.0f);
    EXPECT_EQ(button.completed, (std::vector<State>{State::DownTransition, State::UpTransition}));
}

TEST_F(ButtonTransitionTest, AStateWithoutAnAssetNeverBecomesCurrentAndTheIdleKeepsRunning) {
    // The press has no asset while the idle has one, which is the case where PlayState must return
    // before its Stop.
    Animated button(With(nullptr, ScaleTo(1.0f), Breath(0.5f, -1)));
    button.transition.PlayIdle();
    StepFrames(2);
    button.transition.PlayPointerDown();
    EXPECT_EQ(button.transition.CurrentState(), State::Idle);
    StepFrames(2);
    // The breath rises from 1 towards 1.1, so a value above 1 shows it was not stopped by the
    // press.
    EXPECT_GT(button.Scale(), 1.0f);
    EXPECT_TRUE(button.completed.empty());
}

TEST_F(ButtonTransitionTest, UndoRestoresTheFirstRegisteredScaleOfTheCurrentAssetAndNothingInNone) {
    Animated button(With(ScaleTo(0.5f), nullptr, nullptr));
    // Animated has already registered 1, and a later change of scale does not alter that entry.
    button.object->GetTransform()->SetLocalScale({2, 2, 2});
    button.transition.Undo();  // None: nothing to restore
    EXPECT_FLOAT_EQ(button.Scale(), 2.0f);

    // Undo finds its asset through the current state, so one has to be playing.
    button.transition.PlayPointerDown();
    StepFrames(2);
    button.transition.Undo();
    EXPECT_FLOAT_EQ(button.Scale(), 1.0f);  // registered before the scale was changed
}

TEST_F(ButtonTransitionTest, TwoButtonsSharingOneAssetKeepTheirOwnRecordsAndStartScales) {
    // Both assets are shared, so what they remember has to be kept apart by transform: a start
    // scale of 1 for the first button and 3 for the second.
    const auto press = ScaleTo(0.5f, 1.0f);
    const auto breath = Breath(1.0f, 2);
    Animated first(With(press, nullptr, breath));
    Animated second(With(press, nullptr, breath), 3.0f);

    first.transition.PlayPointerDown();
    second.transition.PlayPointerDown();
    EXPECT_TRUE(press->HasRecord(*first.object->GetTransform()));
    EXPECT_TRUE(press->HasRecord(*second.object->GetTransform()));

    first.transition.Stop();  // stops the first button's tween only
    EXPECT_EQ(first.completed, (std::vector<State>{State::DownTransition}));
    EXPECT_TRUE(second.completed.empty());
    // The second press lasts 1 s and ends within this step; the first was stopped earlier and must
    // not report again.
    StepSeconds(1.1f);
    EXPECT_EQ(second.completed, (std::vector<State>{State::DownTransition}));
    EXPECT_FLOAT_EQ(second.Scale(), 0.5f);

    second.transition.Undo();  // None again: nothing
    // Playing the idle makes the breath asset current. The breath starts from 0.5, but Undo goes
    // back to the registered 3.
    second.transition.PlayIdle();
    second.transition.Undo();
    EXPECT_FLOAT_EQ(second.Scale(), 3.0f);
    first.transition.PlayIdle();
    first.transition.Undo();
    EXPECT_FLOAT_EQ(first.Scale(), 1.0f);
}

TEST_F(ButtonTransitionTest, ABreathLoopsBackAndForthAroundTheScaleItStartedFrom) {
    Animated button(With(nullptr, nullptr, Breath(0.5f, 2)));
    button.transition.PlayIdle();
    // The end of the first of two 0.5 s loops: 1 plus 10 percent is 1.1, and nothing is reported
    // between loops.
    StepSeconds(0.5f);
    EXPECT_NEAR(button.Scale(), 1.1f, 0.01f);
    EXPECT_TRUE(button.completed.empty());
    // The second loop leads back to 1 at 1.0 s; the total of 1.02 s lies just past it.
    StepSeconds(0.52f);
    EXPECT_NEAR(button.Scale(), 1.0f, 0.001f);
    EXPECT_EQ(button.completed, (std::vector<State>{State::Idle}));
}

TEST_F(ButtonTransitionTest, SettingAnotherTransformUndoesTheCurrentAnimationOnTheOldOne) {
    Animated button(With(ScaleTo(0.5f), nullptr, nullptr));
    button.transition.PlayPointerDown();
    StepFrames(2);
    ASSERT_LT(button.Scale(), 1.0f);
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    // No frame is stepped before the check, so the scale of 1 comes from the Undo inside
    // SetTransform and not from a tween.
    button.transition.SetTransform(*other->GetTransform());
    EXPECT_FLOAT_EQ(button.Scale(), 1.0f);
}

TEST_F(ButtonTransitionTest, TheCommittedAssetsLoadSharedAndABadAssetGivesAnErrorLine) {
    const ButtonTransition first = ButtonTransition::FromAssets(
        "UI/ButtonTransitions/Press", "UI/ButtonTransitions/Release", "UI/ButtonTransitions/Breath");
    // The press path repeats the one above and must give the same object; the empty paths must
    // give null without a load.
    const ButtonTransition second = ButtonTransition::FromAssets("UI/ButtonTransitions/Press", "", "");
    ASSERT_NE(first.downTransition, nullptr);
    ASSERT_NE(first.upTransition, nullptr);
    ASSERT_TRUE(first.HasIdleAnimation());
    EXPECT_EQ(first.downTransition, second.downTransition);
    EXPECT_EQ(second.upTransition, nullptr);
    EXPECT_FALSE(second.HasIdleAnimation());
    // The subclass is picked by the file's "type" member, so the cast shows that the breath reader
    // was used.
    EXPECT_NE(dynamic_cast<BreathTransition*>(first.idleTransition.get()), nullptr);

    Engine::Testing::TemporaryAssets assets;
    // Two ways to fail while reading: a type that no reader handles, and a known type with an ease
    // name that does not parse. The files are written with .json but loaded without it.
    ASSERT_TRUE(assets.Write("UI/Bad/Spin.json", R"({"type": "SpinTransition"})"));
    ASSERT_TRUE(assets.Write("UI/Bad/Ease.json", R"({"type": "BreathTransition", "ease": "Wobbly"})"));
    EXPECT_EQ(ATweenTransition::Load("UI/Bad/Spin"), nullptr);
    EXPECT_EQ(ATweenTransition::Load("UI/Bad/Ease"), nullptr);
    EXPECT_TRUE(log.Contains("unknown transition type \"SpinTransition\""));
    EXPECT_TRUE(log.Contains("Requested value 'Wobbly' was not found in"));
}

}  // namespace
}  // namespace UI::TransitionSystem
