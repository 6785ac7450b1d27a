/*
 * Checks the popup transitions on a single popup: the drop in, the throw out and the small scale
 * overshoot. Completion callbacks write names to a journal, so the tests can check both that a
 * callback ran and in what order. The main rule under test is that a stopped transition keeps its
 * completion and delivers it at its own next Animate, ahead of the new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "ui/animations/FinishPopupAnimation.h"
#include "ui/animations/PopupOpenAnimation.h"

namespace UI::Popups::Animation {
namespace {

using Journal = std::vector<std::string>;

class PopupTransitionsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.05f);
        popup = Engine::GameObject::Create("Popup");
        // A rest position away from 0 lets the tests tell an offset from the rest apart from an
        // absolute position.
        popup->GetTransform()->SetLocalPosition({10.0f, 20.0f, 0.0f});
        dropIn = popup->AddComponent<FinishPopupAnimation>();
        // Both components move the same transform, which is why Run stops both before it starts
        // one.
        throwOut = popup->AddComponent<FinishPopupAnimation>();
        throwOut->SetFadeOut(true);
    }
    Vantor::UIFramework::TransitionCallback Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }
    Engine::Transform* Target() const { return popup->GetTransform(); }
    float Y() const { return Target()->LocalPosition().y; }
    // What the screen controller does: both transitions stopped, then one started.
    void Run(Vantor::UIFramework::ATransitionComponent* transition, std::string entry) {
        // Stopping does not run an unfinished completion; it stays with its component until that
        // one animates again.
        dropIn->Stop(Target());
        throwOut->Stop(Target());
        transition->Animate(Target(), Note(std::move(entry)));
    }

    Engine::GameObject* popup = nullptr;
    FinishPopupAnimation* dropIn = nullptr;
    FinishPopupAnimation* throwOut = nullptr;
    Journal journal;
};

TEST_F(PopupTransitionsTest, TheDropCurveOvershootsByATenthAtSixtyPercentWithFlatKeys) {
    const Engine::AnimationCurve curve = FinishPopupAnimation::DropCurve();
    ASSERT_EQ(curve.Length(), 3u);
    for (const Engine::Keyframe& key : curve.Keys()) {
        EXPECT_EQ(key.inTangent, 0.0f);
        EXPECT_EQ(key.outTangent, 0.0f);
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    // At 80 % the curve is still on its way back from the 1.1 peak to 1.
    EXPECT_GT(curve.Evaluate(0.8f), 1.0f);
}

TEST_F(PopupTransitionsTest, TheInTransitionDropsFromAboveAndTheOutTransitionThrowsDownFromWhereItIs) {
    Run(dropIn, "in");
    // The rest at 20 plus an upper offset of 1000.
    EXPECT_FLOAT_EQ(Y(), 1020.0f);
    EXPECT_EQ(Target()->LocalPosition().x, 10.0f);
    StepSeconds(0.3f);  // 60 % of the time: 10 % below the rest
    // The curve stands at 1.1 here, so the popup has covered 1100 of the 1000 units: 1020 - 1100 =
    // -80.
    EXPECT_NEAR(Y(), 20.0f - 100.0f, 1.0f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Y(), 20.0f);
    EXPECT_EQ(journal, Journal{"in"});

    // Moved off its rest on purpose: the throw starts from 50 but still ends 2000 below the rest
    // at 20, not below 50.
    Target()->SetLocalPosition({10.0f, 50.0f, 0.0f});
    Run(throwOut, "out");
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Y(), 20.0f - 2000.0f);
    EXPECT_EQ(journal, (Journal{"in", "out"}));
}

TEST_F(PopupTransitionsTest, AnOpeningDuringACloseLeavesThatCompletionToTheNextCloseRunOnceBeforeItsOwn) {
    Run(dropIn, "open 1");
    StepSeconds(0.6f);
    Run(throwOut, "close 1");
    // Only 0.2 s into the close, so its completion is still outstanding when the popup reopens.
    StepSeconds(0.2f);
    Run(dropIn, "open 2");  // reopened while closing
    EXPECT_TRUE(throwOut->HasPendingCompletion());
    StepSeconds(0.6f);
    EXPECT_EQ(journal, (Journal{"open 1", "open 2"}));
    EXPECT_FLOAT_EQ(Y(), 20.0f) << "the stopped close no longer moves the popup";

    Run(throwOut, "close 2");
    // Checked before any frame is stepped: the held completion runs inside Animate itself.
    EXPECT_EQ(journal, (Journal{"open 1", "open 2", "close 1"})) << "held completion first, at once";
    StepSeconds(0.6f);
    EXPECT_EQ(journal, (Journal{"open 1", "open 2", "close 1", "close 2"}));
    StepSeconds(1.0f);
    // A third opening shows that the delivered completions are not repeated.
    Run(dropIn, "open 3");
    StepSeconds(0.6f);
    EXPECT_EQ(journal, (Journal{"open 1", "open 2", "close 1", "close 2", "open 3"}));
}

TEST_F(PopupTransitionsTest, ASecondAnimateKillsTheFirstTweenWhereItStandsAndRestartsFromTheUpperOffset) {
    dropIn->Animate(Target(), Note("first"));
    StepSeconds(0.2f);
    // There is no Stop in between, so Animate itself must end the first run and deliver its
    // completion before it starts over.
    dropIn->Animate(Target(), Note("second"));
    EXPECT_EQ(journal, Journal{"first"});
    EXPECT_FLOAT_EQ(Y(), 1020.0f);
    StepSeconds(0.55f);
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_FLOAT_EQ(Y(), 20.0f);
}

TEST_F(PopupTransitionsTest, TheOpenOvershootScalesThroughOnePointZeroOneAndZeroPointNineNine) {
    auto* open = popup->AddComponent<PopupOpenAnimation>();
    open->Animate(Target(), Note("open"));
    EXPECT_FLOAT_EQ(Target()->LocalScale().x, PopupOpenAnimation::kStartScale);
    StepSeconds(0.1f);
    EXPECT_NEAR(Target()->LocalScale().x, PopupOpenAnimation::kUndershootScale, 1e-4f);
    EXPECT_TRUE(journal.empty());
    // Brings the total to 0.25 s, one frame past the two 0.1 s steps.
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Target()->LocalScale().x, 1.0f);
    EXPECT_EQ(journal, Journal{"open"});
}

TEST_F(PopupTransitionsTest, AStoppedOpenNoLongerReportsAndItsNextAnimateRunsTheHeldCompletionFirst) {
    auto* open = popup->AddComponent<PopupOpenAnimation>();
    open->Animate(Target(), Note("open 1"));
    // Halfway through the first step, so the scale is caught between its two end values.
    StepSeconds(0.05f);
    open->Stop(Target());  // the popup closes
    const float frozen = Target()->LocalScale().x;
    // Longer than the whole 0.2 s run, so a sequence that survived the stop would have finished
    // and reported.
    StepSeconds(0.5f);
    EXPECT_TRUE(journal.empty()) << "a stopped open must not mark a closing popup visible";
    EXPECT_FLOAT_EQ(Target()->LocalScale().x, frozen);
    open->Animate(Target(), Note("open 2"));
    EXPECT_EQ(journal, Journal{"open 1"});
    StepSeconds(0.3f);
    EXPECT_EQ(journal, (Journal{"open 1", "open 2"}));
}

// With no run begun there is no completion to hold and no tween to kill, so the popup stays at its
// rest.
TEST_F(PopupTransitionsTest, StopWhenIdleDoesNothing) {
    auto* open = popup->AddComponent<PopupOpenAnimation>();
    open->Stop(Target());
    dropIn->Stop(Target());
    StepFrames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(Y(), 20.0f);
}

}  // namespace
}  // namespace UI::Popups::Animation
