/*
 * Drives the floating button's idle loop frame by frame and checks when the skeleton shakes, when
 * the notification marker wobbles and what stopping leaves behind. One button holds the animator,
 * with a child carrying the skeleton view and its SkeletalAnimation and another carrying the
 * marker. Tests read the state from track 0 of the view: no entry means the set-up pose, time
 * scale 0 a frozen frame, above 0 a running one. The completion counter tells finished runs from
 * runs that were cut short.
 */
#include "ui/animations/FloatingButtonContentAnimator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/render/SkeletonView.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenManager.h"
#include "ui/animations/NotificationMarker.h"
#include "ui/animations/SkeletalAnimation.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::CustomAnimation {
namespace {

// The single animation lasts 1 s, which the tests count on when they expect a completion 1 s after
// a start.
std::shared_ptr<Engine::SkeletonModel> ButtonSkeleton() {
    auto model = std::make_shared<Engine::SkeletonModel>();
    model->name = "Button";
    model->animations = {{"Shake", 1.0f, {}}};
    return model;
}

class FloatingButtonContentAnimatorTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The waits in these tests are whole multiples of 0.25 s, a step that binary floats hold
        // exactly, so a start falls on a known frame: 1.75 s is frame 7.
        SetFrameStep(0.25f);
        button = Engine::GameObject::Create("Button");
        // Held open until SetUp returns, so start-up work sees the fields set below.
        // SkeletalAnimation::Initialize returns early without a view and would leave track 0
        // empty.
        Engine::Lifecycle::BuildScope build;
        animator = button->AddComponent<FloatingButtonContentAnimator>();
        Engine::GameObject* content = Engine::GameObject::Create("Content", button->GetTransform());
        view = content->AddComponent<Engine::SkeletonView>();
        view->SetModel(ButtonSkeleton());
        skeletal = content->AddComponent<SkeletalAnimation>();
        skeletal->SetSkeletonGraphic(view);
        skeletal->SetAnimationName("Shake");
        skeletal->OnComplete.Add([this] { ++completions; });
        marker = Engine::GameObject::Create("Marker", button->GetTransform())
                     ->AddComponent<Buttons::NotificationMarker>();
        // With these values a full wobble takes 0.25 s out, 2 swings of 0.25 s and 0.25 s back, 1
        // s in total.
        marker->SetRotationAngle(10.0f);
        marker->SetDuration(0.25f);
        marker->SetLoopCount(2);
        animator->SetAnimation(skeletal);
        animator->SetNotificationMarker(marker);
    }
    // The skeleton plays (not frozen on its first frame, not in the set-up pose).
    bool Playing() const {
        // The entry is looked up on every call because a rewind empties the track and a new run
        // replaces its entry.
        const Engine::SkeletonTrackEntry* entry = view->Track(0);
        return entry != nullptr && entry->TimeScale() > 0.0f;
    }

    Engine::GameObject* button = nullptr;
    FloatingButtonContentAnimator* animator = nullptr;
    Engine::SkeletonView* view = nullptr;
    SkeletalAnimation* skeletal = nullptr;
    Buttons::NotificationMarker* marker = nullptr;
    int completions = 0;
};

TEST_F(FloatingButtonContentAnimatorTest, CreationFreezesTheAnimationOnItsFirstFrame) {
    const Engine::SkeletonTrackEntry* entry = view->Track(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "Shake");
    EXPECT_EQ(entry->TimeScale(), 0.0f);
    // 8 frames are 2 s, twice the length of the animation, so a track that was running would have
    // moved and reported by now.
    StepFrames(8);
    EXPECT_EQ(view->Track(0)->Time(), 0.0f);
    EXPECT_EQ(completions, 0);
}

// Timeline: 0.25 s delay + 1.5 s puts the first start at 1.75 s and its end at 2.75 s. The loop
// wait of 2 s puts the second start at 3.75 s and its end at 4.75 s.
TEST_F(FloatingButtonContentAnimatorTest, TheLoopWaitsItsDelayAndOneAndAHalfSecondsThenPlaysEveryLoopWait) {
    animator->SetOverrideDefaultDuration(true);
    animator->SetAnimationDuration(2.0f);
    animator->Play();
    StepSeconds(1.5f);
    EXPECT_FALSE(Playing()) << "0.25 + 1.5 s first";
    StepSeconds(0.25f);
    EXPECT_TRUE(Playing());
    // The override reaches the animation's configured duration, yet the run below still ends after
    // 1 s, because a skeleton animation keeps its own length.
    EXPECT_FLOAT_EQ(skeletal->AnimDuration(), 2.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 1) << "one run of the 1 s animation";
    StepSeconds(1.0f);
    EXPECT_TRUE(Playing()) << "the second loop, 2 s after the first";
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(FloatingButtonContentAnimatorTest, PlayTwiceStartsOneLoopAndRewindThenPlayWaitsAgain) {
    animator->Play();
    // The delay of 0 is ignored together with the call. Had it been taken, the shake would start
    // at 1.5 s and the stored delay would read 0.
    animator->Play(0.0f);
    EXPECT_FLOAT_EQ(animator->AnimationInitialDelay(), 0.25f) << "a loop already runs";
    StepSeconds(1.75f);
    EXPECT_TRUE(Playing());
    animator->Rewind();
    EXPECT_FALSE(animator->IsPlaying());
    // A rewind empties the track, unlike SkeletalAnimation::Stop, which keeps the entry at time
    // scale 0.
    EXPECT_EQ(view->Track(0), nullptr) << "back to the set-up pose";
    animator->Play(0.0f);
    StepSeconds(1.25f);
    EXPECT_EQ(view->Track(0), nullptr) << "a delay of 0 still waits 1.5 s";
    StepSeconds(0.25f);
    EXPECT_TRUE(Playing());
}

// The stored 1 s plus the fixed 1.5 s gives a start at 2.5 s, so 2.25 s is the last frame without
// one.
TEST_F(FloatingButtonContentAnimatorTest, ANegativeDelayKeepsTheConfiguredOne) {
    animator->SetAnimationInitialDelay(1.0f);
    animator->Play(-1.0f);
    EXPECT_FLOAT_EQ(animator->AnimationInitialDelay(), 1.0f);
    StepSeconds(2.25f);
    EXPECT_FALSE(Playing());
    StepSeconds(0.25f);
    EXPECT_TRUE(Playing());
}

// Two cases: a Play on an inactive button is dropped, not remembered, and a running loop ends when
// the button goes inactive. Activating it again starts nothing by itself.
TEST_F(FloatingButtonContentAnimatorTest, NothingPlaysOnAnInactiveObjectAndDisablingRewinds) {
    button->SetActive(false);
    animator->Play();
    EXPECT_FALSE(animator->IsPlaying());
    button->SetActive(true);
    animator->Play();
    button->SetActive(false);
    EXPECT_FALSE(animator->IsPlaying());
    button->SetActive(true);
    // 3 s is well past the 1.75 s at which a surviving loop would have started the shake.
    StepSeconds(3.0f);
    EXPECT_FALSE(Playing());
}

TEST_F(FloatingButtonContentAnimatorTest, InstantPlayShowsAndAnimatesOnceAndStopFreezesTheTrack) {
    skeletal->GetGameObject()->SetActive(false);
    animator->InstantPlay();
    EXPECT_TRUE(skeletal->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Playing());
    // Half of the 1 s animation, so the stop falls inside the run. The further 1 s below would be
    // enough to finish it if the track still moved.
    StepSeconds(0.5f);
    skeletal->Stop();
    const float frozen = view->Track(0)->Time();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(view->Track(0)->Time(), frozen);
    EXPECT_EQ(completions, 0);
}

TEST_F(FloatingButtonContentAnimatorTest, TheMarkerWobblesOnEachLoopWhileActive) {
    // The marker must be shown before the loop reaches it, since its Play does nothing while its
    // state is inactive.
    animator->SetNotificationMarketState(true);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(marker->IsPlaying()) << "built paused";
    animator->Play(0.0f);
    StepSeconds(1.5f);
    EXPECT_TRUE(marker->IsPlaying());
    // The restart puts the sequence at its beginning, so one more frame is needed before the
    // rotation differs from 0.
    StepFrame();
    EXPECT_NE(marker->GetTransform()->LocalEulerAngles().z, 0.0f);
    StepSeconds(2.0f);  // to 10, 2 swings, back to 0: 1 s
    EXPECT_FALSE(marker->IsPlaying());
    EXPECT_NEAR(marker->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(FloatingButtonContentAnimatorTest, HidingTheMarkerKillsItsSequenceAndResetsItsRotation) {
    // Counting against a baseline keeps tweens from elsewhere out of the result. Three rounds make
    // a sequence left behind by each hiding add up.
    const int before = Engine::TweenManager::Instance().ActiveCount();
    for (int round = 0; round < 3; ++round) {
        marker->SetState(true);
        marker->Play();
        StepFrame();
        // Kills the sequence in mid-turn. The kill alone would leave the marker tilted, so the
        // rotation has to be set back to 0 as well.
        marker->SetState(false);
    }
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());
    EXPECT_EQ(marker->GetTransform()->LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), before) << "no sequence left behind";
    marker->Play();
    StepFrame();
    EXPECT_EQ(marker->GetTransform()->LocalEulerAngles().z, 0.0f) << "an inactive marker does not play";
}

TEST_F(FloatingButtonContentAnimatorTest, TheSkeletonHelpersFreezeAFirstFrameAndClearToTheSetUpPose) {
    // An unknown name gives no entry and leaves a log line that names it.
    EXPECT_EQ(Common::UIExtensions::UseFirstFrame(*view, "Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing"));
    Engine::SkeletonTrackEntry* entry = Common::UIExtensions::UseFirstFrame(*view, "Shake");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->Loop());
    EXPECT_EQ(entry->TimeScale(), 0.0f);
    Common::UIExtensions::UseSetupPose(*view);
    EXPECT_EQ(view->Track(0), nullptr);
    // Neither the frozen frame nor the clearing of the track may count as a finished run, even
    // after twice the animation's length.
    StepSeconds(2.0f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace UI::CustomAnimation
