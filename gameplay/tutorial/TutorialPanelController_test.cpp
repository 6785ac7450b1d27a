/*
 * Drives the overlay through real tutorial steps and simulated time, then reads its state instead
 * of any drawing. ReachStep restarts the tutorial and stops right as the wanted step is announced,
 * so a test's clock begins at zero with the step's delay still ahead. StepSeconds then moves the
 * tweens, and the waits are chosen to fall shortly before or after a change. Level, hint and
 * banner events are sent as signals, the way the controller receives them in play.
 */
#include "gameplay/tutorial/TutorialPanelController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/tutorial/TutorialTestScene.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {
namespace {

using ::testing::ElementsAre;
using Vantor::Utils::Signals;

class TutorialPanelControllerTest : public Testing::TutorialTestScene {
protected:
    const TutorialOverlayState& State() const { return overlay->State(); }

    // Completes the steps before the first one of `type`.
    void ReachStep(TutorialStepType type) {
        // A fresh start lets one test call this several times, also for a step that lies before
        // the current one. The saved completed flag must still be unset, or nothing starts.
        StartTutorial();
        while (manager->CurrentStep() != nullptr && CurrentType() != type) Complete(CurrentType());
        // Catches a kind that is not among the steps, where the loop ends with the tutorial. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(manager->CurrentStep(), nullptr);
    }

    // A hidden object standing at `position`, as the map places it.
    static MapSystem::SelectableItem* ObjectAt(Engine::Vector3 position) {
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* object = Engine::GameObject::Create("B4-2_Zibbet_01");
        object->GetTransform()->SetPosition(position);
        auto* item = object->AddComponent<MapSystem::SelectableItem>();
        // Fills the item's three renderer fields, each with a renderer on a child object of its
        // own, while the build scope is still open.
        for (Engine::SpriteRenderer** renderer :
             {&item->outlineRenderer, &item->fillRenderer, &item->hintRenderer})
            *renderer = Engine::GameObject::Create("Renderer", object->GetTransform())
                            ->AddComponent<Engine::SpriteRenderer>();
        return item;
    }
};

// The step's delay is 0.5 seconds and the click delay 1.25, so the panel appears at 0.5 and
// accepts a press from 1.75. The waits add up to 0.45, 0.55, 1.70 and 1.85 and so check both sides
// of each limit.
TEST_F(TutorialPanelControllerTest, TheInfoPanelCompletesTheTimerStepOnlyOnceClickable) {
    ReachStep(TutorialStepType::LevelTime);
    StepSeconds(0.45f);
    EXPECT_FALSE(State().infoPanelContainer.active) << "before the step's delay";

    StepSeconds(0.1f);
    EXPECT_TRUE(State().infoPanelContainer.active);
    EXPECT_TRUE(State().infoPanel.active);
    EXPECT_EQ(State().infoPanelDescription.position, (Engine::Vector3{0.0f, 320.0f, 0.0f}));
    EXPECT_THAT(State().infoPanelDescriptionText, ::testing::HasSubstr("time runs out"));
    StepSeconds(1.15f);
    EXPECT_FLOAT_EQ(State().infoPanelDescription.scale, 1.0f);
    EXPECT_FALSE(overlay->PressInfoPanel());
    EXPECT_FALSE(State().infoPanelContainerImageShown);
    // ShowHint was reported on the way to this step. That it is still the last entry shows the
    // refused press sent nothing.
    EXPECT_EQ(completions.back(), "ShowHint");

    StepSeconds(0.15f);
    EXPECT_TRUE(State().infoPanelContainerImageShown);
    EXPECT_TRUE(overlay->PressInfoPanel());
    EXPECT_EQ(completions.back(), "LevelTime");
    // LevelTime is the last step, so one accepted press also ends the tutorial.
    EXPECT_EQ(tutorialCompletions, 1);
    EXPECT_FALSE(State().infoPanelContainer.active);
    EXPECT_FALSE(State().bg.active);
    EXPECT_FALSE(overlay->PressInfoPanel());
}

TEST_F(TutorialPanelControllerTest, EachStepShowsItsBackdropAndHandAfterItsDelay) {
    struct Case {
        TutorialStepType type;
        float delay;
        bool backdrop;
        bool zoomHand;
        bool hintHand;
    };
    for (const Case& c : {Case{TutorialStepType::SelectItem, 0.5f, true, false, false},
                          Case{TutorialStepType::Zoom, 0.25f, false, true, false},
                          Case{TutorialStepType::ShowHint, 0.5f, true, false, true}}) {
        SCOPED_TRACE(Engine::ToString(c.type));
        ReachStep(c.type);
        StepSeconds(c.delay - 0.05f);
        EXPECT_FALSE(State().bg.active || State().zoomHand.active || State().hintHand.active);
        // Ends 0.25 seconds after the delay, which is longer than the backdrop's 0.2-second fade,
        // so alpha has reached its full 0.75.
        StepSeconds(0.3f);
        EXPECT_EQ(State().bg.active, c.backdrop);
        if (c.backdrop) {
            EXPECT_FLOAT_EQ(State().bg.alpha, 0.75f);
        }
        EXPECT_EQ(State().zoomHand.active, c.zoomHand);
        EXPECT_EQ(State().hintHand.active, c.hintHand);
        // Holds for the find step too: its hand waits for a hint, and none is sent here.
        EXPECT_FALSE(State().selectionHand.active);
    }
}

TEST_F(TutorialPanelControllerTest, TheZoomHandFadesInAndOutAndSwapsItsPicture) {
    ReachStep(TutorialStepType::Zoom);
    // The delay of 0.25 plus the 0.3-second fade-in brings the hand to full alpha. The tolerance
    // allows for the size of a time step.
    StepSeconds(0.25f + 0.3f);
    EXPECT_NEAR(State().zoomHand.alpha, 1.0f, 0.05f);
    EXPECT_FALSE(State().zoomHandShowsZoomIn);
    // Now 0.85 seconds into the loop, just past the first swap at 0.8. The next wait ends at 1.65,
    // past the second swap at 1.6.
    StepSeconds(0.55f);
    EXPECT_TRUE(State().zoomHandShowsZoomIn) << "the first swap gives the zoom-in picture";
    StepSeconds(0.8f);
    EXPECT_FALSE(State().zoomHandShowsZoomIn);
}

TEST_F(TutorialPanelControllerTest, TheHintHandStandsHigherOverTheRaisedHintWidget) {
    struct Case {
        float anchorMinY;
        float top;
    };
    // The last two cases lie on either side of 0.1, which shows that a larger anchor does not
    // raise the hand either.
    for (const Case& c : {Case{0.1f, 520.0f}, Case{0.0f, 400.0f}, Case{0.25f, 400.0f}}) {
        SCOPED_TRACE(c.anchorMinY);
        // Set before the step is reached, because the height is read when the hand is shown and
        // not updated afterwards.
        overlay->widgetRectAnchorMinY = c.anchorMinY;
        ReachStep(TutorialStepType::ShowHint);
        // Waits just for the delay, so the hand is at the top of its stroke. Two further waits of
        // 0.4 seconds follow it down by 50 and back.
        StepSeconds(0.5f);
        EXPECT_NEAR(State().hintHand.position.y, c.top, 5.0f);
        StepSeconds(0.4f);
        EXPECT_NEAR(State().hintHand.position.y, c.top - 50.0f, 5.0f);
        StepSeconds(0.4f);
        EXPECT_NEAR(State().hintHand.position.y, c.top, 5.0f);
    }
}

TEST_F(TutorialPanelControllerTest, AHintedObjectGetsTheSelectionHandOnlyDuringAFindStep) {
    MapSystem::SelectableItem* item = ObjectAt({1.0f, 2.0f, 0.0f});
    // Uses the same camera conversion as the controller, so the comparison checks that it is
    // applied and that the offset is added to its result.
    const Engine::Vector3 expected =
        camera->GameUIViewportToWorldPoint({1.0f, 2.0f, 0.0f}) + Engine::Vector3{0.3f, -0.3f, 0.0f};

    ReachStep(TutorialStepType::Zoom);
    Signals::Get<Gameplay::HintedItem>().Dispatch(item);
    EXPECT_FALSE(State().selectionHand.active);

    ReachStep(TutorialStepType::SelectItem);
    // Sent before the step's delay has passed: the hand does not wait for the backdrop.
    Signals::Get<Gameplay::HintedItem>().Dispatch(item);
    EXPECT_TRUE(State().selectionHand.active);
    EXPECT_EQ(State().selectionHand.position, expected);
    // Half of the 0.8-second shrink, so the scale lies strictly between 1.2 and 1.0. The next wait
    // reaches 0.85 seconds, where the fade has begun.
    StepSeconds(0.4f);
    EXPECT_GT(State().selectionHand.scale, 1.0f);
    EXPECT_LT(State().selectionHand.scale, 1.2f);
    StepSeconds(0.45f);
    EXPECT_LT(State().selectionHand.alpha, 1.0f);

    // A new step hides it again.
    Complete(TutorialStepType::SelectItem);
    EXPECT_FALSE(State().selectionHand.active);
}

TEST_F(TutorialPanelControllerTest, TheEndOfALevelOrOfTheTutorialHidesEverything) {
    // Null payloads will do, since the controller's handlers ignore them.
    const std::function<void()> ends[] = {
        [] { Signals::Get<Gameplay::GameplayPrepared>().Dispatch(nullptr); },
        [] { Signals::Get<Gameplay::GameplayPreFailed>().Dispatch(nullptr); },
        [] { Signals::Get<Gameplay::GameplayFinished>().Dispatch(false, nullptr); },
    };
    for (const auto& end : ends) {
        ReachStep(TutorialStepType::LevelTime);
        // Past the 0.5-second delay, so the panel is open, but before it turns clickable. The end
        // therefore comes while the click call is pending.
        StepSeconds(0.6f);
        ASSERT_TRUE(State().bg.active && State().infoPanel.active);
        end();
        EXPECT_FALSE(State().bg.active);
        EXPECT_FALSE(State().infoPanel.active);
        EXPECT_FALSE(overlay->IsInfoPanelClickable());
        EXPECT_EQ(overlay->CurrentStep(), nullptr);
        // Together with the 0.1 seconds before the end this exceeds the click delay of 1.25, so a
        // call left alive would have fired by now.
        StepSeconds(1.5f);
        EXPECT_FALSE(overlay->PressInfoPanel()) << "the panel does not become clickable later";
    }

    ReachStep(TutorialStepType::LevelTime);
    StepSeconds(2.0f);
    ASSERT_TRUE(overlay->PressInfoPanel());
    // After the tutorial the overlay no longer follows steps.
    SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = false;
    // With the flag reset the manager can run again, so an empty overlay must come from the
    // subscriptions the controller dropped. The wait below outlasts the first step's delay.
    StartTutorial();
    StepSeconds(1.0f);
    EXPECT_EQ(overlay->CurrentStep(), nullptr);
    EXPECT_FALSE(State().bg.active);
}

TEST_F(TutorialPanelControllerTest, ABannerLiftsTheOverlayOnlyInLandscape) {
    struct Case {
        int width;
        int height;
        bool banner;
        float offsetY;
    };
    for (const Case& c :
         {Case{2400, 1080, true, 70.0f}, Case{1080, 2400, true, 0.0f}, Case{2400, 1080, false, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " banner " << c.banner);
        // The screen size has to be in place before the signal, because the layout is worked out
        // while the banner signal is handled.
        Engine::Platform::Device().screenWidth = c.width;
        Engine::Platform::Device().screenHeight = c.height;
        Signals::Get<::Common::BannerStateUpdated>().Dispatch(c.banner);
        EXPECT_EQ(State().containerOffsetMin, (Engine::Vector2{0.0f, c.offsetY}));
    }
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
