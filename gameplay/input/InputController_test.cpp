/*
 * Feeds simulated touches through the notifier and the controller and checks which of them end as
 * InputClicked. TouchScreen queues the touches, Play runs frames until they are used up, and the
 * subscription made in SetUp records each click in received. Boxes placed in the world serve as
 * the things to hit. The camera's pan and zoom signals come either from a real PanZoomController
 * or are dispatched by hand, and the cancellation line in the log shows that a pan, not something
 * else, stopped a tap.
 */
#include "gameplay/input/InputController.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/input/PointerReceiver.h"
#include "engine/input/TouchScreen.h"
#include "engine/input/Touches.h"
#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/camera/PanZoomController.h"
#include "gameplay/input/InputContainerNotifier.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace GameSystem::InputSystem {
namespace {

using Engine::GameObject;
using Engine::TouchScreen;
using Engine::Vector2;
using Managers::AppState;
using Vantor::Utils::Signals;

constexpr const char* kCancelledLine = "Input Cancelled due to PanOrZoom Protection ! | OnInputPointerUp";

// The map's input on a 1080 x 2400 screen: a main camera showing 4.5 x 10 world units around the origin,
// the notifier as the only touch receiver and the controller, with input Started.
class InputControllerTest : public Engine::Testing::EngineTest {
protected:
    // One InputClicked: the names of the valid hits' objects and the length of the buffer handed out.
    struct Click {
        // Only the first count entries are named, while bufferSize keeps the length of the whole
        // span, so both parts of the signal can be checked.
        std::vector<std::string> objects;
        size_t bufferSize = 0;
    };

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the cancellation line is beta-only
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        GameObject* input = GameObject::Create("Input");
        input->AddComponent<InputContainerNotifier>();
        controller = input->AddComponent<InputController>();
        // The span points into the controller's own buffer, which the next tap overwrites, so the
        // names are copied here.
        clicks = Signals::Get<::Common::InputClicked>().Subscribe(
            [this](std::span<const Engine::PhysicsHit2D> hits, int32_t count) {
                Click click{{}, hits.size()};
                for (int32_t i = 0; i < count; ++i) click.objects.push_back(hits[static_cast<size_t>(i)].object->Name());
                received.push_back(click);
            });
        // Has to follow the creation of the controller, which starts as Finished and learns the
        // state only from this signal.
        SetInputState(InputState::Started);
    }

    static void SetInputState(InputState state) { Signals::Get<::Common::InputStateChanged>().Dispatch(state); }

    // The camera's touch handling on a 20 x 20 map, which reports the pans it recognises (past the
    // first-level tutorial, which holds the camera's input itself).
    static void AddPanZoom() {
        RevovaZevuvi::SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = true;
        GameObject::Create("Camera")->AddComponent<RevovaZevuvi::CameraSystem::PanZoomController>()->SetMapWorldHalfSize(10.0f);
        // The Started sent by SetUp went out before this component existed, so it is sent once
        // more.
        SetInputState(InputState::Started);
    }

    static Engine::BoxCollider2D* MakeBox(const std::string& name, Vector2 position, Vector2 size,
                                          float edgeRadius = 0.0f) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition({position.x, position.y, 0.0f});
        auto* box = object->AddComponent<Engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetEdgeRadius(edgeRadius);
        return box;
    }

    // Uses the camera as it stands now: 2400 pixels show 10 units, so one world unit is 240
    // pixels, and the result shifts once the camera moves.
    Vector2 ScreenAt(Vector2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY(); }

    // Plays the queued touches to their end, and one frame more for the ended ones to leave the list.
    void Play() {
        while (!TouchScreen::Idle()) StepFrame();
        StepFrame();
    }

    void TapWorld(Vector2 world) {
        TouchScreen::Tap(ScreenAt(world));
        Play();
    }

    std::vector<std::string> LastClickObjects() const {
        // Empty both when nothing was clicked and, in principle, for a click without hits; tests
        // that care about the difference look at received itself.
        return received.empty() ? std::vector<std::string>{} : received.back().objects;
    }

    size_t CancelledLines() const {
        size_t lines = 0;
        // Each comparison adds 0 or 1, so the sum is the number of matching log entries.
        for (const auto& entry : log.Entries()) lines += entry.message.find(kCancelledLine) != std::string::npos;
        return lines;
    }

    Engine::Camera* camera = nullptr;
    InputController* controller = nullptr;
    std::vector<Click> received;
    Engine::Subscription clicks;
};

TEST_F(InputControllerTest, ACleanTapDispatchesOneClickWithTheHitsUnderTheFinger) {
    MakeBox("Vase", {1.0f, 2.0f}, {1.0f, 1.0f});
    MakeBox("Lamp", {-1.0f, -2.0f}, {1.0f, 1.0f});
    // The vase covers x from 0.5 to 1.5 and y from 1.5 to 2.5, so the point lies on it but off its
    // centre; the lamp is far away.
    TapWorld({1.2f, 2.3f});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].objects, std::vector<std::string>{"Vase"});
    // The buffer is handed out at full length although only one hit is valid.
    EXPECT_EQ(received[0].bufferSize, static_cast<size_t>(InputController::MaxHits));
    EXPECT_EQ(CancelledLines(), 0u);
}

TEST_F(InputControllerTest, FiveOverlappingCollidersGiveTheFourEarliest) {
    // All five boxes cover the same area, so just the order of creation can decide which four fit
    // into the buffer.
    for (const char* name : {"First", "Second", "Third", "Fourth", "Fifth"}) MakeBox(name, {0.0f, 0.0f}, {2.0f, 2.0f});
    TapWorld({0.1f, 0.1f});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].objects, (std::vector<std::string>{"First", "Second", "Third", "Fourth"}));
}

TEST_F(InputControllerTest, APointWithinTheEdgeRadiusHitsAndOnePastItDoesNot) {
    // A 1 x 1 box around (0, 0) grown by 0.5: its area reaches x = 1.
    MakeBox("Clock", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.5f);
    TapWorld({0.9f, 0.0f});
    EXPECT_EQ(LastClickObjects(), std::vector<std::string>{"Clock"});
    // LastClickObjects would otherwise still return the click from before.
    received.clear();
    // 1.2 lies beyond the reach of 0.5 + 0.5 = 1.
    TapWorld({1.2f, 0.0f});
    EXPECT_TRUE(received.empty());
}

TEST_F(InputControllerTest, TapsThatProduceNothing) {
    struct Case {
        const char* what;
        InputState state;
        Vector2 world;
    };
    const Case cases[] = {
        {"input paused", InputState::Paused, {0.0f, 0.0f}},
        {"input finished", InputState::Finished, {0.0f, 0.0f}},
        {"an empty spot", InputState::Started, {1.5f, 3.5f}},
    };
    MakeBox("Book", {0.0f, 0.0f}, {1.0f, 1.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left input paused or finished, and the first tap needs it
        // started.
        SetInputState(InputState::Started);
        TapWorld({0.0f, 0.0f});  // a delivered tap first, so the touch count reads one
        ASSERT_EQ(received.size(), 1u);
        received.clear();
        SetInputState(c.state);
        // With the count still at one from the delivered tap, only the input state or the empty
        // spot can keep this tap from clicking.
        TapWorld(c.world);
        EXPECT_TRUE(received.empty());
    }
}

TEST_F(InputControllerTest, NothingIsCastBeforeTheLevelStartsInput) {
    MakeBox("Book", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Both controllers hear the same pointer signals, so a second click would mean that one casts
    // without having been started.
    GameObject::Create("Fresh input")->AddComponent<InputController>();  // hears the touches, never told Started
    TapWorld({0.0f, 0.0f});
    EXPECT_EQ(received.size(), 1u) << "only the controller that was told Started casts";
}

TEST_F(InputControllerTest, APinchClicksNothingAndTheNextTapIsDelivered) {
    MakeBox("Mirror", {0.0f, 0.0f}, {3.0f, 3.0f});
    const Vector2 centre = ScreenAt({0.0f, 0.0f});
    struct Case {
        const char* what;
        bool staggered;  // the second finger lands and leaves one frame after the first
    };
    for (const Case c : {Case{"both fingers together", false}, Case{"one finger after the other", true}}) {
        SCOPED_TRACE(c.what);
        received.clear();
        if (c.staggered) {
            TouchScreen::Begin(0, centre);
            StepFrame();
            // The stored count goes from 1 to 2 with this finger, since each pointer-down counts
            // the touches anew.
            TouchScreen::Begin(1, centre + Vector2(120.0f, 0.0f));
            TouchScreen::Move(0, centre - Vector2(60.0f, 0.0f));
        } else {
            TouchScreen::Pinch(centre, 100.0f, 400.0f, 4);
            StepFrame();
        }
        StepFrame();
        // There is no PanZoomController in this test, so the signal is sent by hand while both
        // fingers are down.
        Signals::Get<::Common::CameraZoomTriggered>().Dispatch();  // as the camera reports the pinch
        if (c.staggered) {
            TouchScreen::Move(1, centre + Vector2(200.0f, 0.0f));
            // The first lift clears the zoom flag, because the stored count of 2 rules out a tap.
            TouchScreen::End(0);
            StepFrame();
            // This finger is now alone on the screen, yet the stored count is still 2, so its lift
            // does not click either.
            TouchScreen::End(1);
        }
        Play();
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(CancelledLines(), 0u) << "a pinch is no single-finger tap, so nothing is cancelled";
        // The new pointer-down stores a count of 1 and the zoom flag is already cleared, so this
        // tap goes through.
        TapWorld({0.0f, 0.0f});
        EXPECT_EQ(LastClickObjects(), std::vector<std::string>{"Mirror"});
    }
}

TEST_F(InputControllerTest, ARecognisedPanIsCancelledWithALineAndTheNextTapIsDelivered) {
    AddPanZoom();
    MakeBox("Chest", {0.0f, 0.0f}, {1.0f, 1.0f});
    const Vector2 onChest = ScreenAt({0.0f, 0.0f});
    // 0.5 inch on the 420 dpi screen, well past the pan threshold; the finger ends on the chest.
    TouchScreen::Drag(onChest - Vector2(0.0f, 210.0f), onChest, 5);
    Play();
    // The finger was lifted over the chest, so without the pan flag this would have been a click.
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(CancelledLines(), 1u);

    TapWorld({0.0f, 0.0f});  // where the chest is now that the camera has moved
    EXPECT_EQ(LastClickObjects(), std::vector<std::string>{"Chest"});
    // Unchanged: the cancelled pointer-up used the pan up, and the tap after it was not cancelled
    // again.
    EXPECT_EQ(CancelledLines(), 1u);
}

TEST_F(InputControllerTest, AShortDragUnderThePanThresholdIsATap) {
    AddPanZoom();
    MakeBox("Chest", {0.0f, 0.0f}, {1.0f, 1.0f});
    const Vector2 onChest = ScreenAt({0.0f, 0.0f});
    // At 240 pixels to the unit the finger ends about 0.08 units off the centre, well within the
    // chest's half width of 0.5.
    TouchScreen::Drag(onChest, onChest + Vector2(20.0f, 0.0f), 2);  // 0.05 inch
    Play();
    EXPECT_EQ(LastClickObjects(), std::vector<std::string>{"Chest"});
}

TEST_F(InputControllerTest, APanFlaggedBeforeAPauseSwallowsTheFirstTapAfterIt) {
    MakeBox("Chest", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Sent without any touch, so the flag is the only thing that can stop the taps below.
    Signals::Get<::Common::CameraPanTriggered>().Dispatch();
    SetInputState(InputState::Paused);
    TapWorld({0.0f, 0.0f});  // ignored while paused: the pan is not forgotten
    SetInputState(InputState::Started);
    // The first tap after the pause meets the old flag: it is cancelled with one line, which
    // clears the flag for the tap that follows.
    TapWorld({0.0f, 0.0f});
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(CancelledLines(), 1u);
    TapWorld({0.0f, 0.0f});
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(InputControllerTest, ResetTouchCountDropsAPointerThatWentDownBefore) {
    MakeBox("Chest", {0.0f, 0.0f}, {1.0f, 1.0f});
    TouchScreen::Begin(0, ScreenAt({0.0f, 0.0f}));
    // The queued touch is delivered with the next frame; until then the count would still be 0.
    StepFrame();
    EXPECT_EQ(controller->TouchDownCount(), 1);
    controller->ResetTouchCount();  // a level is prepared while the finger is down
    EXPECT_EQ(controller->TouchDownCount(), 0);
    // The lift finds one touch on the screen but a stored count of 0, so the two do not both read
    // one and nothing is cast.
    TouchScreen::End(0);
    Play();
    EXPECT_TRUE(received.empty());
}

TEST_F(InputControllerTest, MultiTouchIsOnExactlyInGameplay) {
    // Gameplay comes twice, with other states after it, so that both switching on and switching
    // off are seen.
    const AppState states[] = {AppState::Gameplay, AppState::Menu, AppState::Gameplay, AppState::Loading};
    AppState previous = AppState::Loading;
    for (AppState state : states) {
        SCOPED_TRACE(Engine::ToString(state));
        Signals::Get<::Common::AppStateChanged>().Dispatch(previous, state);
        EXPECT_EQ(Engine::Touches::MultiTouchEnabled(), state == AppState::Gameplay);
        previous = state;
    }
}

TEST_F(InputControllerTest, ATouchAHudControlTakesNeverReachesTheMap) {
    MakeBox("Chest", {0.0f, 0.0f}, {1.0f, 1.0f});
    const Vector2 onChest = ScreenAt({0.0f, 0.0f});
    int buttonDowns = 0;
    // A square of 100 pixels around the chest at order 0, above the notifier's -100, so it takes
    // the touch first and the map gets neither the down nor the up.
    Engine::PointerReceiver button(Engine::Rect(onChest.x - 50.0f, onChest.y - 50.0f, 100.0f, 100.0f), 0,
                                   [&buttonDowns](const Engine::Touch&) { ++buttonDowns; }, {});
    TapWorld({0.0f, 0.0f});
    EXPECT_EQ(buttonDowns, 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(InputControllerTest, WithoutAMainCameraATapIsDroppedWithAnErrorLine) {
    MakeBox("Chest", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Worked out while the camera still exists, since ScreenAt needs it; for the same reason the
    // tap below goes in by pixels and not through TapWorld.
    const Vector2 onChest = ScreenAt({0.0f, 0.0f});
    // The controller's weak reference now reads null and the new lookup finds no main camera
    // either, which leads to the error line.
    DestroyImmediate(camera->GetGameObject());
    TouchScreen::Tap(onChest);
    Play();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No main camera"));
}

}  // namespace
}  // namespace GameSystem::InputSystem
