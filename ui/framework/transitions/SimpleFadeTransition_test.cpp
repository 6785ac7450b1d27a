/*
 * Pins down the fade's timing frame by frame: the alpha curve, the frame of the completion, and
 * what happens on interruption, stop and restart. The clock moves only through the step calls, so
 * alphas and call counts can be checked at known times. With the fixture's settings a run spends
 * four frames fading and completes on the fifth.
 */
#include "ui/framework/transitions/SimpleFadeTransition.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantor::UIFramework {
namespace {

class SimpleFadeTransitionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.125f);  // exact in binary: 0.5 s is four frames
        target = Engine::GameObject::Create("Screen");
        fade = target->AddComponent<SimpleFadeTransition>();
        fade->SetFadeDuration(0.5f);
    }
    // Needs an earlier Animate on the target, which adds the CanvasGroup; SetUp creates none.
    float Alpha() const { return target->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }
    // The callback keeps a reference, so the counter must live until the completion has run.
    TransitionCallback Count(int& calls) {
        return [&calls] { ++calls; };
    }

    Engine::GameObject* target = nullptr;
    SimpleFadeTransition* fade = nullptr;
};

TEST_F(SimpleFadeTransitionTest, FadeInMovesLinearlyAndCompletesOnTheFrameAfterItsTimeRanOut) {
    int calls = 0;
    fade->Animate(target->GetTransform(), Count(calls));
    EXPECT_EQ(calls, 0) << "never inside Animate";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Two frames leave 0.25 s of 0.5 s, half the way.
    StepFrames(2);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    StepFrames(2);  // 0.5 s: the timer reaches zero, the alpha its end
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(calls, 0);
    StepFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade->IsAnimating());
    // Further frames must not call the completion again.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SimpleFadeTransitionTest, FadeOutRunsFromOneToZero) {
    fade->SetFadeOut(true);
    // An empty completion is allowed: the fade runs to its end and calls nothing.
    fade->Animate(target->GetTransform(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    // Seven frames in all, three more than the fade needs, so the alpha must also stay at its end.
    StepFrames(6);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(SimpleFadeTransitionTest, ASecondAnimateCompletesTheFirstAtOnceAndRestartsFromTheStartAlpha) {
    int first = 0;
    int second = 0;
    fade->Animate(target->GetTransform(), Count(first));
    StepFrames(2);
    // The first fade stands at 0.5 here; it is set to its end, its completion runs, and the alpha
    // then drops to 0 for the new run.
    fade->Animate(target->GetTransform(), Count(second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    StepFrames(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SimpleFadeTransitionTest, StopFreezesTheFadeAndTheNextAnimateRunsTheHeldCompletionFirst) {
    std::vector<std::string> order;
    fade->Animate(target->GetTransform(), [&] { order.push_back("first"); });
    StepFrames(2);
    fade->Stop(target->GetTransform());
    const float frozen = Alpha();
    // Ten frames are 1.25 s, enough for the fade to have finished if Stop had not held it.
    StepFrames(10);
    EXPECT_TRUE(order.empty());
    EXPECT_FLOAT_EQ(Alpha(), frozen);
    fade->Animate(target->GetTransform(), [&] { order.push_back("second"); });
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    // The second run fades for a full four frames and completes on the fifth, as nothing is
    // carried over from the stopped timer.
    StepFrames(6);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SimpleFadeTransitionTest, ANonPositiveDurationCompletesOnTheNextFrameAtTheEndAlpha) {
    // The timer starts at or below zero, so the first update skips the interpolation and goes
    // straight to the end alpha and the completion.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        int calls = 0;
        fade->SetFadeDuration(duration);
        fade->Animate(target->GetTransform(), Count(calls));
        EXPECT_EQ(calls, 0);
        StepFrame();
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    }
}

TEST_F(SimpleFadeTransitionTest, ACompletionMayStartTheNextFadeOnTheSameComponent) {
    int second = 0;
    fade->Animate(target->GetTransform(), [&] { fade->Animate(target->GetTransform(), Count(second)); });
    // The first fade completes on frame five and starts the second from inside its callback; frame
    // six is the second's first step.
    StepFrames(6);
    EXPECT_TRUE(fade->IsAnimating());
    // The second fade's time runs out on frame nine and it completes on frame ten, within the
    // twelve stepped.
    StepFrames(6);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Vantor::UIFramework
