/*
 * Plays the zoom step in the tutorial test scene with simulated touches and stepped time, then
 * reads the result from recorded signals, the camera size and the container's state. Most tests
 * first send the select step's completion by signal, wait for the camera to close in, and clear
 * the recorded completions, so that later checks see only what the pinch or tap caused. They cover
 * opening, telling a pinch from a tap, a level without extras, and hiding.
 */
#include "gameplay/tutorial/TutorialZoomContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/platform/Platform.h"
#include "gameplay/tutorial/TutorialTestScene.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {
namespace {

using ::testing::ElementsAre;

class TutorialZoomContainerTest : public Testing::TutorialTestScene {
protected:
    void SetUp() override {
        TutorialTestScene::SetUp();
        // The overlay exists only after the base SetUp has built the scene.
        container = overlay->zoomContainer;
        // Two different non-zero values, so a hand position with a lost or swapped offset would
        // show.
        container->handOffset = {5.0f, 7.0f};
        subscriptions.push_back(Vantor::Utils::Signals::Get<::Common::InputClicked>().Subscribe(
            [this](std::span<const Engine::PhysicsHit2D> hits, int32_t count) {
                // The objects are copied out during the dispatch, because the span refers to the
                // container's reused array.
                for (int32_t i = 0; i < count; ++i) clicked.push_back(hits[static_cast<size_t>(i)].object);
            }));
    }

    // From the first step into the zoom step, and on until the camera has closed in.
    void ReachZoomStep() {
        StartTutorial();
        Complete(TutorialStepType::SelectItem);
        ASSERT_EQ(CurrentType(), TutorialStepType::Zoom);
        // Long enough for the step's camera zoom, which is still running at 0.5 s in the first
        // test below.
        StepSeconds(0.8f);
        ASSERT_TRUE(container->IsShown());
        // Drops the SelectItem completion sent above.
        completions.clear();
    }

    static float CameraSize() { return Engine::Camera::Main()->OrthographicSize(); }
    static Engine::Vector2 ScreenCentre() {
        return {Engine::Platform::ScreenWidth() / 2.0f, Engine::Platform::ScreenHeight() / 2.0f};
    }

    TutorialZoomContainer* container = nullptr;
    std::vector<Engine::GameObject*> clicked;
};

TEST_F(TutorialZoomContainerTest, TheZoomStepClosesInOnItsTargetThenShowsTheHandAndTakesInput) {
    StartTutorial();
    EXPECT_FALSE(container->IsShown());
    Complete(TutorialStepType::SelectItem);
    StepSeconds(0.5f);
    EXPECT_FALSE(container->IsShown()) << "still zooming";
    // The level's zoom size is 10, and the camera approaches it from its largest size.
    EXPECT_GT(CameraSize(), 10.0f);

    StepSeconds(0.3f);
    EXPECT_TRUE(container->IsShown());
    EXPECT_TRUE(container->IsInputEnabled());
    EXPECT_TRUE(log.Contains("TutorialZoomContainer activated !"));
    EXPECT_FLOAT_EQ(CameraSize(), 10.0f);
    EXPECT_FLOAT_EQ(container->StartCameraSize(), 10.0f);
    // The map holds no view of the target here: the hand stands at the origin, moved by its offset.
    EXPECT_EQ(container->HandPosition(), (Engine::Vector3{5.0f, 7.0f, 0.0f}));
    // The info's 0.1 s delay is not over yet. The next 0.35 s cover that delay and the 0.2 s of
    // growth.
    EXPECT_EQ(container->InfoScale(), 0.0f);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(container->InfoScale(), 1.0f);
}

TEST_F(TutorialZoomContainerTest, OnlyAPinchOfTwoUnitsCompletesTheStep) {
    struct Case {
        float fromDistance;
        float toDistance;
        bool completes;
    };
    // The first pinch spreads the fingers by only 6 percent, too little for two units; the second
    // spreads them ninefold.
    for (const Case& c : {Case{200.0f, 212.0f, false}, Case{100.0f, 900.0f, true}}) {
        SCOPED_TRACE(c.toDistance);
        inputStates.clear();
        ReachZoomStep();
        // Read once the step's zoom is over, so it matches the size the container noted on
        // opening.
        const float start = CameraSize();

        Engine::TouchScreen::Pinch(ScreenCentre(), c.fromDistance, c.toDistance, 6);
        StepFrames(9);
        // Makes sure the fingers have lifted, since the step is decided on release and not during
        // the pinch.
        ASSERT_TRUE(Engine::TouchScreen::Idle());
        EXPECT_TRUE(log.Contains("Zoom From TutorialZoomContainer !"));
        EXPECT_LT(CameraSize(), start);
        // Never closer than the step allows.
        EXPECT_GE(CameraSize(), manager->CurrentStep() != nullptr ? 6.0f : 0.0f);
        if (c.completes) {
            EXPECT_LE(CameraSize(), start - 2.0f);
            EXPECT_THAT(completions, ElementsAre("Zoom"));
            EXPECT_THAT(inputStates, ElementsAre("Started"));
            // The step after the zoom is another select step, and its update hides the container.
            EXPECT_EQ(CurrentType(), TutorialStepType::SelectItem);
            EXPECT_FALSE(container->IsShown());
        } else {
            EXPECT_GT(CameraSize(), start - 2.0f);
            EXPECT_TRUE(completions.empty());
            EXPECT_TRUE(inputStates.empty());
            EXPECT_EQ(CurrentType(), TutorialStepType::Zoom);
            // A pinch that falls short leaves the step open, so the player can try again.
            EXPECT_TRUE(container->IsInputEnabled());
        }
    }
}

TEST_F(TutorialZoomContainerTest, ATapThroughTheContainerReachesTheMapOnlyWhileItIsShown) {
    const Engine::Vector3 world =
        Engine::Camera::Main()->ScreenToWorldPoint({ScreenCentre().x, ScreenCentre().y, 0.0f});
    Engine::GameObject* object = Engine::GameObject::Create("Zibbet");
    object->GetTransform()->SetPosition({world.x, world.y, 0.0f});
    // The tap is cast through physics, so the object needs a collider to be found.
    object->AddComponent<Engine::BoxCollider2D>();

    StartTutorial();
    Engine::TouchScreen::Tap(ScreenCentre());
    StepFrames(3);
    EXPECT_TRUE(clicked.empty()) << "the container is hidden before the zoom step";

    Complete(TutorialStepType::SelectItem);
    completions.clear();
    StepSeconds(0.8f);
    // The camera has zoomed since the object was placed, so its screen point is worked out again.
    const Engine::Vector3 centred =
        Engine::Camera::Main()->WorldToScreenPoint(object->GetTransform()->Position());
    Engine::TouchScreen::Tap({centred.x, centred.y});
    StepFrames(3);
    EXPECT_THAT(clicked, ElementsAre(object));
    // A tap leaves the camera size as it was, so it cannot complete the step.
    EXPECT_TRUE(completions.empty());
    // An empty spot sends nothing.
    Engine::TouchScreen::Tap({centred.x + 300.0f, centred.y + 300.0f});
    StepFrames(3);
    // Still the one object from the first tap.
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(TutorialZoomContainerTest, AZoomStepWithoutExtrasForTheLevelHasNoTargetAndStillRuns) {
    const float start = CameraSize();
    StartTutorial();
    gameplay->level->levelId = "C1-1";  // the select steps had their target; the zoom step finds none
    Complete(TutorialStepType::SelectItem);
    completions.clear();
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no extras"));
    // No time is stepped first: without extras the container opens during the step update itself.
    EXPECT_TRUE(container->IsShown());
    EXPECT_FLOAT_EQ(CameraSize(), start);
    EXPECT_EQ(container->HandPosition(), (Engine::Vector3{5.0f, 7.0f, 0.0f}));

    Engine::TouchScreen::Pinch(ScreenCentre(), 100.0f, 900.0f, 6);
    StepFrames(9);
    // The two units are measured from the unzoomed start size here, so the player's pinch alone
    // completes the step.
    EXPECT_THAT(completions, ElementsAre("Zoom"));
}

TEST_F(TutorialZoomContainerTest, ItHidesWhenALevelIsPreparedOrAnotherStepComes) {
    ReachZoomStep();
    // The container ignores the signal's data, so null is enough.
    Vantor::Utils::Signals::Get<Gameplay::GameplayPrepared>().Dispatch(nullptr);
    EXPECT_FALSE(container->IsShown());
    EXPECT_FALSE(container->IsInputEnabled());
    Engine::TouchScreen::Pinch(ScreenCentre(), 100.0f, 900.0f, 6);
    StepFrames(9);
    // The same pinch completes the step in the test above, so an empty list shows that the hidden
    // container took no touches.
    EXPECT_TRUE(completions.empty());

    ReachZoomStep();
    // Completing the step brings the next one, which is the second way to hide the container.
    Complete(TutorialStepType::Zoom);
    EXPECT_FALSE(container->IsShown());
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
