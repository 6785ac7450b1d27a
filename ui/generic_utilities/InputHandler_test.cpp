/*
 * Drives the input handler with simulated touches and checks what its static queries report about
 * swipes, the joystick, combined axes, scene rays and drags. A typical step sets the finger
 * through TouchScreen, runs StepFrame so that the handler takes the change in, and only then
 * queries. The fixture fixes screen size, dpi and camera, so pixels, inches and world units
 * convert by round numbers. Several queries share state inside the handler, so the order of calls
 * within one frame is part of what the drag checks pin down.
 */
#include "ui/generic_utilities/InputHandler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputAxes.h"
#include "engine/input/TouchScreen.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace Kelmwick::Utility::GenericUtilities {
namespace {

using Engine::TouchScreen;
using Engine::Vector2;
using Engine::Vector3;

// Gives each test a main camera and one handler on a screen of known size. At 200 pixels a unit
// and 200 dots an inch, one inch of finger travel is also one world unit.
class InputHandlerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        // An override replaces the base version, so the engine's own set-up has to be called here,
        // before objects are created.
        EngineTest::SetUp();
        // 1000 x 2000 pixels over a camera 10 units high: 200 pixels a unit, (500, 1000) the origin.
        Engine::Platform::Device().screenWidth = 1000;
        // The height sets the scale: 2000 pixels over 10 units is 200 pixels a unit.
        Engine::Platform::Device().screenHeight = 2000;
        Engine::Platform::Device().screenDpi = 200.0f;
        Engine::Camera* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        // Ten units in front of the z = 0 plane, which is why a ray that hits the box reports a
        // distance of 10.
        camera->GetTransform()->SetPosition({0, 0, -10});
        handler = Engine::GameObject::Create("Input")->AddComponent<InputHandler>();
        // Distances count in pixels unless a test switches to inches, so thresholds and rims below
        // can be given as plain pixel numbers.
        handler->SetSwipeDistanceType(DistanceType::Pixels);
    }

    // A 2 x 2 unit box (400 pixels a side) around the origin.
    static Engine::BoxCollider2D* MakeTarget() {
        // With half a side being 1 unit, the box covers x from 300 to 700 and y from 800 to 1200
        // in screen pixels.
        auto* box = Engine::GameObject::Create("Target")->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        return box;
    }

    // Not owned: the engine object holds the component, and the pointer dangles once that object
    // is destroyed.
    InputHandler* handler = nullptr;
};

// The threshold is a speed in pixels a second, compared at release. The same 600 pixel drag counts
// as a swipe at 800 and as none at 1300, and the direction is cleared one frame after the release.
TEST_F(InputHandlerTest, AFastReleaseSwipesForItsFrameOnly) {
    struct Case {
        Vector2 to;
        float threshold;
        SwipeDirection expected;
    };
    // 600 pixels in 0.5 s: 1200 a second.
    const Case cases[] = {
        {{1100, 1000}, 800.0f, SwipeDirection::Right}, {{-100, 1000}, 800.0f, SwipeDirection::Left},
        {{500, 1600}, 800.0f, SwipeDirection::Up},     {{500, 400}, 800.0f, SwipeDirection::Down},
        {{1100, 1000}, 1300.0f, SwipeDirection::None},
    };
    // Two frames of 0.25 s pass between the touch's first frame and its release, which makes the
    // 0.5 s drag time.
    SetFrameStep(0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        handler->SetSwipePixelsThreshold(c.threshold);
        TouchScreen::Begin(0, {500, 1000});
        StepFrame();
        EXPECT_TRUE(InputHandler::GetMouseButtonDown());
        TouchScreen::Move(0, c.to);
        StepFrame();
        // Read in the frame of the move, where the delta is the whole jump from the starting
        // point, for example (600, 0) for the first case.
        EXPECT_EQ(InputHandler::DeltaMousePosition(), (c.to - Vector2{500, 1000}));
        TouchScreen::End(0);
        StepFrame();
        EXPECT_TRUE(InputHandler::GetMouseButtonUp());
        EXPECT_FLOAT_EQ(InputHandler::DragMovementTime(), 0.5f);
        EXPECT_EQ(InputHandler::GetSwipeDirection(), c.expected);
        // One frame past the release everything is back at rest, which also lets the next case
        // start from a clean state.
        StepFrame();
        EXPECT_EQ(InputHandler::GetSwipeDirection(), SwipeDirection::None);
        EXPECT_FALSE(InputHandler::GetMouseButton());
        EXPECT_EQ(InputHandler::GetMousePosition(), Vector3::Zero());
    }
}

// The finger starts at (100, 100), which becomes the centre, and then moves. Past the rim, a
// floating centre is pulled along behind the finger, while a fixed one stays and holds the knob at
// the rim. The input is the knob's offset from the centre as a fraction of the rim.
TEST_F(InputHandlerTest, TheJoystickFollowsOrStopsAtItsRimAndHasADeadZone) {
    struct Case {
        const char* what;
        bool floating;
        float rim;
        Vector2 finger;
        Vector2 centre;
        Vector2 knob;
        Vector2 input;
    };
    // With a rim of 250 and the finger 400 to the right, the floating centre moves to 500 - 250 =
    // 250 and the fixed knob stops at 100 + 250 = 350. Halfway up is 125 / 250 = 0.5. In the dead
    // zone case 5 / 250 = 0.02 reads as 0, though the knob still shows the finger's real place.
    const Case cases[] = {
        {"floating, 400 right", true, 250, {500, 100}, {250, 100}, {500, 100}, {1, 0}},
        {"fixed, 400 right", false, 250, {500, 100}, {100, 100}, {350, 100}, {1, 0}},
        {"halfway up", false, 250, {100, 225}, {100, 100}, {100, 225}, {0, 0.5f}},
        {"within the dead zone", true, 250, {105, 100}, {100, 100}, {105, 100}, {0, 0}},
        {"on the centre", true, 250, {100, 100}, {100, 100}, {100, 100}, {0, 0}},
        // A negative rim (bad settings) puts the finger beyond it even on the centre: direction 0 there.
        {"on the centre of a negative rim", true, -10, {100, 100}, {100, 100}, {100, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings are changed before the touch begins, so the whole press runs under one case's
        // rules.
        handler->Settings().isFloatingJoystickCenterPoint = c.floating;
        handler->Settings().joystickMaxDistancePixels = c.rim;
        TouchScreen::Begin(0, {100, 100});
        StepFrame();
        EXPECT_TRUE(InputHandler::IsActiveJoystick());
        TouchScreen::Move(0, c.finger);
        StepFrame();
        EXPECT_EQ(InputHandler::JoystickCenter(), c.centre);
        EXPECT_EQ(InputHandler::JoystickPosition(), c.knob);
        // Compared with a tolerance because the value comes from a division, while centre and knob
        // are compared exactly.
        const Vector2 input = InputHandler::GetJoystickInput();
        EXPECT_NEAR(input.x, c.input.x, 1e-5f);
        EXPECT_NEAR(input.y, c.input.y, 1e-5f);
        // Releasing ends the joystick and zeroes its input, so the next case begins with a new
        // centre.
        TouchScreen::End(0);
        StepFrame();
        EXPECT_FALSE(InputHandler::IsActiveJoystick());
        EXPECT_EQ(InputHandler::GetJoystickInput(), Vector2::Zero());
    }
}

// The finger moves 50 pixels: half of the 100 pixel rim gives input 0.5, and 50 / 200 dpi gives a
// delta of 0.25 inches.
TEST_F(InputHandlerTest, InchesScaleTheJoystickByTheScreensDotsPerInch) {
    handler->SetSwipeDistanceType(DistanceType::Inches);  // 0.5 inches at 200 dpi: 100 pixels
    TouchScreen::Begin(0, {100, 100});
    StepFrame();
    TouchScreen::Move(0, {150, 100});
    StepFrame();
    EXPECT_FLOAT_EQ(InputHandler::ScreenDPI(), 200.0f);
    EXPECT_NEAR(InputHandler::GetJoystickInput().x, 0.5f, 1e-5f);
    EXPECT_EQ(InputHandler::DeltaMouseInchesPosition(), (Vector2{0.25f, 0}));
}

// Horizontally the raw 0.5 and the push to the right add up to more than the limit and are cut to
// 1. Vertically the finger did not move, so the raw -0.25 comes through unchanged.
TEST_F(InputHandlerTest, TheAxesAddTheJoystickToTheRawAxesClamped) {
    handler->Settings().isFloatingJoystickCenterPoint = false;
    EXPECT_EQ(InputHandler::GetInput(), Vector2::Zero());  // headless: no keys, no finger
    Engine::InputAxes::SetRaw("Horizontal", 0.5f);
    Engine::InputAxes::SetRaw("Vertical", -0.25f);
    TouchScreen::Begin(0, {100, 100});
    StepFrame();
    TouchScreen::Move(0, {400, 100});
    StepFrame();
    EXPECT_EQ(InputHandler::GetInput(), (Vector2{1.0f, -0.25f}));
    // The 3D form lays the same input on the ground plane: the vertical axis goes to z and y stays
    // 0.
    EXPECT_EQ(InputHandler::Get3DInput(), (Vector3{1.0f, 0.0f, -0.25f}));
}

// The first handler stays the shared instance. A later one removes only its component, leaving its
// object alive, and destroying the kept one resets Instance() to null.
TEST_F(InputHandlerTest, ASecondInstanceDestroysItselfAndTheKeptOneIsForgottenWhenDestroyed) {
    auto* second = Engine::GameObject::Create("Second")->AddComponent<InputHandler>();
    // Taken before the frame runs, because `second` is no longer valid once the component has
    // destroyed itself.
    Engine::GameObject* secondObject = second->GetGameObject();
    StepFrame();
    EXPECT_EQ(InputHandler::Instance(), handler);
    EXPECT_EQ(secondObject->GetComponent<InputHandler>(), nullptr);
    Engine::DestroyImmediate(handler->GetGameObject());
    EXPECT_EQ(InputHandler::Instance(), nullptr);
}

// Rays start from the touch position, so without a touch there is nothing to cast, even with a
// target in the middle of the view.
TEST_F(InputHandlerTest, RaysFromTheTouchHitTheSceneOnlyWhileThereIsATouch) {
    Engine::BoxCollider2D* target = MakeTarget();
    Engine::PhysicsRayHit hit;
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(hit, 100.0f));

    TouchScreen::Begin(0, {500, 1000});
    StepFrame();
    ASSERT_TRUE(InputHandler::RaycastWithMousePosition(hit, 100.0f));
    EXPECT_EQ(hit.collider, target);
    // From the camera at z = -10 to the box at z = 0.
    EXPECT_FLOAT_EQ(hit.distance, 10.0f);
    // This overload takes the one collider the ray should meet in place of a layer mask.
    EXPECT_TRUE(InputHandler::RaycastWithMousePosition(hit, 100.0f, *target));
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(100.0f, 0));  // no layer
    // A reach of 9 ends one unit short of the box.
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(9.0f, Engine::Physics::kAllLayers));
    // One inch right is 200 pixels, one unit: still on the box; two inches miss it.
    EXPECT_TRUE(
        InputHandler::RaycastWithMousePosition(hit, 100.0f, Engine::Physics::kAllLayers, {0.9f, 0, 0}));
    // 0.9 inches is 180 pixels or 0.9 units, just inside the box's edge at 1; an offset of 2 lands
    // a unit beyond it.
    EXPECT_NEAR(hit.point.x, 0.9f, 1e-4f);
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(hit, 100.0f, Engine::Physics::kAllLayers, {2, 0, 0}));
    // A miss also clears the hit, so the collider from the earlier cast does not linger.
    EXPECT_EQ(hit.collider, nullptr);
}

// Three things decide the answer: a touch must exist, it must still be held, and no interface
// element may lie under it. The finger visits the free middle, then the button, then the middle
// again.
TEST_F(InputHandlerTest, APointerIsOverTheSceneWhileHeldWhereNoInterfaceElementIs) {
    using namespace Engine::UI::Testing;
    Engine::UI::Canvas* canvas = MakeCanvas("Canvas");
    MakeBox("Button", canvas->GetTransform(), {0, 0, 200, 200});
    EXPECT_FALSE(InputHandler::IsPointerOverSceneObject());  // no touch

    TouchScreen::Begin(0, {500, 1000});
    StepFrame();
    EXPECT_TRUE(InputHandler::IsPointerOverSceneObject());
    TouchScreen::Move(0, {100, 100});
    StepFrame();
    EXPECT_FALSE(InputHandler::IsPointerOverSceneObject());
    // Back off the button before releasing, so that the final false can only come from the
    // release.
    TouchScreen::Move(0, {500, 1000});
    StepFrame();
    TouchScreen::End(0);
    StepFrame();
    EXPECT_FALSE(InputHandler::IsPointerOverSceneObject());  // released: no longer held
}

// The world drag measures from the first hit to the latest one, the per-frame form from the
// previous hit, and the screen form in pixels from the last touch position. The first call over
// the target arms a drag; later calls may leave the target.
TEST_F(InputHandlerTest, WorldAndScreenDragsFollowATouchThatBeganOverTheTarget) {
    MakeTarget();
    const int mask = Engine::Physics::kAllLayers;
    Engine::PhysicsRayHit hit;
    Vector3 drag;
    Vector3 step;
    Vector3 screen;
    TouchScreen::Begin(0, {500, 1000});
    StepFrame();
    EXPECT_TRUE(InputHandler::DeltaWorldPositionWithRay(drag, hit, 100.0f, mask));
    EXPECT_EQ(drag, Vector3::Zero());
    // In the first frame there is no earlier hit to measure a step from, so the per-frame form
    // reports false.
    EXPECT_FALSE(InputHandler::DeltaWorldPositionWithRayForFrame(step, hit, 100.0f, mask));
    EXPECT_FALSE(InputHandler::DeltaScreenPositionWithRay(screen, hit, 100.0f, mask));  // armed

    TouchScreen::Move(0, {600, 1000});  // half a unit right
    StepFrame();
    // 100 pixels is 0.5 units. This call also records the hit that the whole-drag query returns in
    // the next frame, although that query is not called here.
    EXPECT_TRUE(InputHandler::DeltaWorldPositionWithRayForFrame(step, hit, 100.0f, mask));
    EXPECT_NEAR(step.x, 0.5f, 1e-4f);
    TouchScreen::Move(0, {950, 1000});  // off the box: the world drag keeps its last hit
    StepFrame();
    EXPECT_TRUE(InputHandler::DeltaWorldPositionWithRay(drag, hit, 100.0f, mask));
    EXPECT_NEAR(drag.x, 0.5f, 1e-4f);
    // At 950 the finger is 450 pixels or 2.25 units out, past the edge at 1, so the step is false
    // and zero while the whole drag still holds.
    EXPECT_FALSE(InputHandler::DeltaWorldPositionWithRayForFrame(step, hit, 100.0f, mask));
    EXPECT_EQ(step, Vector3::Zero());
    // The per-frame step moved the shared last touch position already this frame.
    EXPECT_TRUE(InputHandler::DeltaScreenPositionWithRay(screen, hit, 100.0f, mask));
    EXPECT_EQ(screen, Vector3::Zero());

    TouchScreen::End(0);
    StepFrame();
    // The first frame carries the release itself; the second is past it, with no touch left.
    StepFrame();
    EXPECT_FALSE(InputHandler::DeltaWorldPositionWithRay(drag, hit, 100.0f, mask));
    EXPECT_FALSE(InputHandler::DeltaScreenPositionWithRay(screen, hit, 100.0f, mask));  // released: disarmed

    TouchScreen::Begin(0, {950, 1000});  // begins beside the target: never armed
    StepFrame();
    // Moving onto the target later does not help: what counts is where the touch began.
    TouchScreen::Move(0, {500, 1000});
    StepFrame();
    EXPECT_FALSE(InputHandler::DeltaScreenPositionWithRay(screen, hit, 100.0f, mask));
}

// A touch is set up first, so the false result comes from the absent camera and not from an absent
// finger.
TEST_F(InputHandlerTest, WithoutAGameCameraTheRayMeetsNothingWithAnErrorLine) {
    MakeTarget();
    Engine::DestroyImmediate(InputHandler::GameCamera()->GetGameObject());
    TouchScreen::Begin(0, {500, 1000});
    StepFrame();
    // Capturing starts after the frame has run, so the line found must come from the ray call.
    Engine::LogCapture log;
    Engine::PhysicsRayHit hit;
    EXPECT_FALSE(InputHandler::RaycastWithMousePosition(hit, 100.0f));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no game camera"));
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities
