/*
 * Presses buttons through simulated touches and checks what comes out: clicks on the signal bus,
 * listener calls, sounds, haptics, scale, sprite and dump text. The tests build their buttons with
 * the fixture and step a frame before the first touch. Step lengths are chosen against the 0.1 s
 * press and release tweens: 0.2 s is past the end of one, while a few frames land in the middle.
 */
#include "ui/buttons/CustomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDump.h"
#include "ui/buttons/CustomButtonDump.h"
#include "ui/buttons/CustomButtonTestFixture.h"

namespace UI::Buttons {
namespace {

using Testing::CustomButtonTest;
using TransitionSystem::ButtonTransitionState;

TEST_F(CustomButtonTest, ATapClicksOnceReportsTheTypePlaysTheSoundAndVibrates) {
    // The second pass shows that the click, sound and haptic do not depend on a transition being
    // there.
    for (const bool withTransition : {true, false}) {
        SCOPED_TRACE(withTransition ? "with a transition" : "without a transition");
        clicked.clear();
        // Drops the clip of the previous pass, so that exactly one \"Click\" is expected in both.
        Engine::AudioMixer::Clear();
        CustomButton* button = MakeButton("Settings", {100, 100, 200, 100}, nullptr,
                                          withTransition ? PressAndRelease() : nullptr);
        int listenerCalls = 0;
        button->OnClick().Add(this, "count", [&] { ++listenerCalls; });
        StepFrame();
        const int impactsBefore = SoftImpacts();

        Engine::TouchScreen::Begin(0, {150, 150});
        StepSeconds(0.2f);
        // After 0.2 s the press tween has ended at 0.8; without a transition nothing touches the
        // scale.
        EXPECT_NEAR(ScaleOf(*button), withTransition ? 0.8f : 1.0f, 1e-4f);
        Engine::TouchScreen::End(0);
        StepSeconds(0.2f);

        EXPECT_EQ(clicked, (std::vector<CustomButtonType>{CustomButtonType::Settings}));
        EXPECT_EQ(listenerCalls, 1);
        EXPECT_EQ(StartedClips(), (std::vector<std::string>{"Click"}));
        EXPECT_EQ(SoftImpacts(), impactsBefore + 1);
        EXPECT_NEAR(ScaleOf(*button), 1.0f, 1e-4f);
        // Both passes put their button on the same spot, so the first is switched off before the
        // second is tapped.
        button->GetGameObject()->SetActive(false);
    }
}

TEST_F(CustomButtonTest, ANonInteractableButtonIgnoresPressAndClick) {
    CustomButton* button = MakeButton("Settings", {100, 100, 200, 100}, nullptr, PressAndRelease());
    StepFrame();
    button->SetInteractable(false);
    Engine::TouchScreen::Begin(0, {150, 150});
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleOf(*button), 1.0f);
    // The state shows that no press animation began; the scale alone could also have returned to
    // 1.
    EXPECT_EQ(button->GetButtonTransition()->CurrentState(), ButtonTransitionState::None);
    Engine::TouchScreen::End(0);
    StepFrames(2);
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(StartedClips().empty());
}

// Groups at two levels above the button (Outer holds Inner holds the button).
struct GroupCase {
    const char* name;
    bool outerInteractable;
    bool outerEnabled;
    bool innerIgnoresParents;
    bool innerInteractable;
    float outerAlpha;
    bool expected;
};

TEST_F(CustomButtonTest, TheCanvasGroupsAboveDecideWhetherItTakesClicksAndWhichSpriteItShows) {
    // Traced: in \"outer off\" the inner group passes the question on, so the outer's false
    // decides and the disabled sprite shows. In \"inner ignores the outer\" the question ends at
    // the inner group, which says true. Ignoring the parents does not lift a group's own false, a
    // disabled group has no say, and alpha 0 does not block clicks.
    const GroupCase cases[] = {
        {"all on", true, true, false, true, 1.0f, true},
        {"outer off", false, true, false, true, 1.0f, false},
        {"outer off but disabled", false, false, false, true, 1.0f, true},
        {"inner ignores the outer", false, true, true, true, 1.0f, true},
        {"inner off and ignoring", true, true, true, false, 1.0f, false},
        {"transparent but on", true, true, false, true, 0.0f, true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        clicked.clear();
        Engine::GameObject* outer =
            Engine::UI::Testing::MakeBox("Outer", canvas->GetTransform(), {0, 0, 800, 600}, false);
        Engine::GameObject* inner =
            Engine::UI::Testing::MakeBox("Inner", outer->GetTransform(), {0, 0, 800, 600}, false);
        auto* outerGroup = outer->AddComponent<Engine::UI::CanvasGroup>();
        auto* innerGroup = inner->AddComponent<Engine::UI::CanvasGroup>();
        CustomButton* button = MakeButton("Settings", {100, 100, 200, 100}, inner->GetTransform());
        button->SetDisabledSprite(true, disabledSprite);
        StepFrame();

        // Changed only after the button was enabled, so it has to learn of it from
        // OnCanvasGroupChanged and not from the reading in OnEnable.
        outerGroup->SetInteractable(c.outerInteractable);
        outerGroup->SetAlpha(c.outerAlpha);
        outerGroup->SetEnabled(c.outerEnabled);
        innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);
        innerGroup->SetInteractable(c.innerInteractable);
        StepFrame();

        EXPECT_EQ(button->IsInteractable(), c.expected);
        EXPECT_EQ(Background(*button).Sprite(), c.expected ? defaultSprite : disabledSprite);
        Tap({150, 150});
        EXPECT_EQ(clicked.size(), c.expected ? 1u : 0u);

        // Back to all on: the background must get its recorded default sprite again, not keep the
        // disabled one.
        outerGroup->SetEnabled(true);
        outerGroup->SetInteractable(true);
        innerGroup->SetIgnoreParentGroups(false);
        innerGroup->SetInteractable(true);
        StepFrame();
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_EQ(Background(*button).Sprite(), defaultSprite);
        // Takes the inner group and the button along, so the next case has the tapped spot to
        // itself.
        Engine::DestroyImmediate(outer);
    }
}

TEST_F(CustomButtonTest, WithoutTheDisabledSpriteOverrideTheBackgroundNeverChanges) {
    CustomButton* button = MakeButton("Settings", {100, 100, 200, 100});
    StepFrame();
    // No disabled sprite was given, so an override made despite the flag would leave the
    // background with a null sprite.
    button->SetInteractable(false);
    EXPECT_EQ(Background(*button).Sprite(), defaultSprite);
    button->SetInteractable(true);
    EXPECT_EQ(Background(*button).Sprite(), defaultSprite);
}

TEST_F(CustomButtonTest, TheFirstMoveOfAPressReleasesTheButtonAndLaterMovesDoNothing) {
    CustomButton* button = MakeButton("Settings", {100, 100, 200, 100}, nullptr, PressAndRelease());
    // Taken off before the vector goes: the button still reports when the world is torn down.
    std::vector<ButtonTransitionState> completed;
    const Engine::ListenerToken listener = button->GetButtonTransition()->OnComplete().Add(
        [&](ButtonTransitionState state) { completed.push_back(state); });
    StepFrame();

    Engine::TouchScreen::Begin(0, {150, 150});
    StepFrame();
    EXPECT_TRUE(button->IsPointerDown());
    Engine::TouchScreen::Move(0, {160, 150});
    StepFrame();
    EXPECT_FALSE(button->IsPointerDown());
    EXPECT_EQ(button->GetButtonTransition()->CurrentState(), ButtonTransitionState::UpTransition);
    StepSeconds(0.2f);
    EXPECT_NEAR(ScaleOf(*button), 1.0f, 1e-4f);

    Engine::TouchScreen::Move(0, {170, 150});
    StepFrame();
    // The release has ended and the second move did not start another, as isPointerDown_ was
    // already false.
    EXPECT_EQ(button->GetButtonTransition()->CurrentState(), ButtonTransitionState::None);
    // The move cut the press animation short, yet its completion is reported too, ahead of the
    // release's.
    EXPECT_EQ(completed, (std::vector<ButtonTransitionState>{ButtonTransitionState::DownTransition,
                                                             ButtonTransitionState::UpTransition}));
    Engine::TouchScreen::End(0);
    StepFrames(2);
    EXPECT_EQ(clicked.size(), 1u);  // released over the button: still a click
    button->GetButtonTransition()->OnComplete().Remove(listener);
}

TEST_F(CustomButtonTest, TheIdleAnimationStartsAnIntervalAfterThePreviousOneEnded) {
    CustomButton* button = nullptr;
    {
        // Keeps the build open past MakeButton's own scope, so the interval is set before enabling
        // starts the timer; otherwise the first wait could use the default of 0.
        Engine::Lifecycle::BuildScope build;
        button = MakeButton("Settings", {100, 100, 200, 100}, nullptr, PressAndRelease(Breath(0.25f, 2)));
        button->SetIdleAnimationInterval(1.0f);
    }
    StepFrame();  // the idle timer started when the button was enabled
    EXPECT_TRUE(button->IsIdleTimerRunning());

    // Idle from 1.0 s to 1.5 s, then again from 2.5 s.
    struct Sample {
        float at;
        bool breathing;
    };
    float now = 0.0f;
    for (const Sample sample : {Sample{0.9f, false}, Sample{1.2f, true}, Sample{1.6f, false},
                                Sample{2.4f, false}, Sample{2.7f, true}}) {
        // Samples are absolute times, so each step is the difference: 0.9 s, then 0.3 s to reach
        // 1.2 s, then 0.4 s to reach 1.6 s.
        StepSeconds(sample.at - now);
        now = sample.at;
        EXPECT_EQ(ScaleOf(*button) > 1.001f, sample.breathing) << "at " << sample.at << " s";
    }

    // A press stops the timer; the release's end starts it again.
    Engine::TouchScreen::Begin(0, {150, 150});
    // The press comes at about 2.7 s, while the second idle animation is still playing.
    StepFrame();
    EXPECT_FALSE(button->IsIdleTimerRunning());
    Engine::TouchScreen::End(0);
    StepSeconds(0.2f);
    EXPECT_TRUE(button->IsIdleTimerRunning());
    EXPECT_NEAR(ScaleOf(*button), 1.0f, 1e-4f);
    // The release ended about 0.1 s after the finger was lifted and the timer started then. Now,
    // 0.9 s after lifting, only about 0.8 s of the 1 s interval has passed, so the button is still
    // at rest.
    StepSeconds(0.7f);
    EXPECT_NEAR(ScaleOf(*button), 1.0f, 1e-4f);
    // At 1.4 s after lifting, the idle animation that began at about 1.1 s is under way and has
    // 0.2 s left.
    StepSeconds(0.5f);
    EXPECT_GT(ScaleOf(*button), 1.001f);

    button->SetEnabled(false);  // a disabled button has no idle routine
    EXPECT_FALSE(button->IsIdleTimerRunning());
}

// Both transitions hold the same press and release tweens, so the test fails if a tween kept one
// button's progress or start scale for the other.
TEST_F(CustomButtonTest, TwoButtonsOnOneAssetAnimateOnTheirOwn) {
    CustomButton* left = MakeButton("Left", {0, 0, 200, 100}, nullptr, PressAndRelease());
    CustomButton* right = nullptr;
    {
        Engine::Lifecycle::BuildScope build;  // scaled before its transition registers the start scale
        right = MakeButton("Right", {400, 0, 200, 100}, nullptr, PressAndRelease());
        right->GetTransform()->SetLocalScale({2, 2, 2});
    }
    StepFrame();

    Engine::TouchScreen::Begin(0, {50, 50});
    Engine::TouchScreen::Begin(1, {450, 50});
    StepFrames(3);  // both halfway down
    EXPECT_LT(ScaleOf(*left), 1.0f);
    EXPECT_LT(ScaleOf(*right), 2.0f);

    right->SetInteractable(false);  // stops it at its own registered scale
    EXPECT_FLOAT_EQ(ScaleOf(*right), 2.0f);
    StepSeconds(0.2f);
    // Stopping the right button did not stop the left one, which went on to its full press.
    EXPECT_NEAR(ScaleOf(*left), 0.8f, 1e-4f);
    // The second finger is still down, but a button that is off stays at its own scale.
    EXPECT_FLOAT_EQ(ScaleOf(*right), 2.0f);
    Engine::TouchScreen::End(0);
    StepSeconds(0.2f);
    EXPECT_NEAR(ScaleOf(*left), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ScaleOf(*right), 2.0f);
}

TEST_F(CustomButtonTest, AHandlerRemovedAndAddedAgainRunsOncePerClick) {
    CustomButton* button = MakeButton("Close", {100, 100, 200, 100});
    int closes = 0;
    // The first Remove finds nothing and must do no harm; the second takes off the handler of the
    // first pass. Without it, one tap would count 2.
    for (int bind = 0; bind < 2; ++bind) {
        button->OnClick().Remove(this, "close");
        button->OnClick().Add(this, "close", [&] { ++closes; });
    }
    StepFrame();
    Tap({150, 150});
    EXPECT_EQ(closes, 1);
    // Removing by owner and key leaves the button's own listener in place, so the bus still gets
    // the click.
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(CustomButtonTest, TheDumpShowsTheTypeAndWhetherTheButtonTakesClicks) {
    CustomButtonDump::Register();
    CustomButton* button = MakeButton("Settings", {100, 100, 200, 100});
    StepFrame();
    EXPECT_NE(Engine::UI::UiDump::Dump().find("CustomButton(Settings, on)"), std::string::npos);
    button->SetInteractable(false);
    // No frame is stepped after the change: the describer asks the button at the moment of the
    // dump.
    EXPECT_NE(Engine::UI::UiDump::Dump().find("CustomButton(Settings, off)"), std::string::npos);
}

}  // namespace
}  // namespace UI::Buttons
