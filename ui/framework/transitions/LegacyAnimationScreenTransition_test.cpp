/*
 * Checks when a clip-driven transition reports its completion: after the clip's length, at once
 * when interrupted, and at once when the target cannot play. Each test runs on a simulated clock
 * that moves only through the step calls. The callbacks count their calls, so a completion that is
 * missing or doubled shows up as a wrong number.
 */
#include "ui/framework/transitions/LegacyAnimationScreenTransition.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/render/ClipPlayer.h"
#include "engine/testing/EngineTest.h"

namespace Vantor::UIFramework::Examples {
namespace {

class LegacyAnimationScreenTransitionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With 0.1 s frames the 0.5 s clip set below lasts about five steps.
        SetFrameStep(0.1f);
        target = Engine::GameObject::Create("Popup");
        player = target->AddComponent<Engine::ClipPlayer>();
        transition = target->AddComponent<LegacyAnimationScreenTransition>();
        transition->SetClip({"Open", 0.5f, false});
    }

    Engine::GameObject* target = nullptr;
    Engine::ClipPlayer* player = nullptr;
    LegacyAnimationScreenTransition* transition = nullptr;
};

TEST_F(LegacyAnimationScreenTransitionTest,
       ReversePlayStartsAtTheClipsEndBackwardsAndCompletesAfterItsLength) {
    transition->SetPlayReverse(true);
    int calls = 0;
    transition->Animate(target->GetTransform(), [&] { ++calls; });
    Engine::ClipState* state = player->State("Open");
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->Time(), 0.5f);
    EXPECT_FLOAT_EQ(state->Speed(), -1.0f);
    EXPECT_TRUE(state->IsPlaying());
    // About 0.2 s have passed: time runs down from 0.5 and the completion is still due.
    StepFrames(2);
    EXPECT_LT(state->Time(), 0.5f);
    EXPECT_EQ(calls, 0);
    // Brings the total to about 0.8 s, well past the clip's length.
    StepSeconds(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(LegacyAnimationScreenTransitionTest, StopAndANewAnimateFinishTheRunningPlayAtOnce) {
    int first = 0;
    int second = 0;
    transition->Animate(target->GetTransform(), [&] { ++first; });
    EXPECT_FLOAT_EQ(player->State("Open")->Speed(), 1.0f);
    StepFrame();
    transition->Animate(target->GetTransform(), [&] { ++second; });
    EXPECT_EQ(first, 1);
    transition->Stop(target->GetTransform());
    EXPECT_EQ(second, 1);
    // Twice the clip's length: a routine left over from either play would complete again here and
    // raise a count.
    StepSeconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(LegacyAnimationScreenTransitionTest, ATargetWithoutAClipPlayerLogsAndCompletesAtOnce) {
    // The transition stays on "Popup" while the target is another object, so this also shows that
    // the player is looked up on the target.
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    int calls = 0;
    transition->Animate(bare->GetTransform(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("[LegacyAnimationScreenTransition] No Animation component in Bare"));
}

}  // namespace
}  // namespace Vantor::UIFramework::Examples
