/*
 * Drives the level camera with scripted touches, screen sizes, panel heights and hint signals,
 * then compares its size, position and signal counts with values worked out by hand. The shared
 * fixture builds the camera under a map of half size 10 and steps frames until the scripted
 * touches have run out. Expected positions depend on the orthographic size, so the tests place the
 * camera at a known size first. The hint tests add objects from the template and sample the
 * presentation between its stages, so their step times are tied to the 0.3 s move and the zoom-out
 * before it.
 */
#include "gameplay/camera/PanZoomController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/save/GlobalSaveData.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/input/TouchScreen.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/camera/CameraTestFixture.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace GameSystem::RevovaZevuvi::CameraSystem {
namespace {

using Engine::TouchScreen;
using Engine::Vector2;
using Engine::Vector3;
using InputSystem::InputState;
using MapSystem::SelectableItem;
using Vantor::Utils::Signals;

// Middle of the fixture's 1080x1920 portrait screen, in pixels.
constexpr Vector2 kScreenCentre{540.0f, 960.0f};

class PanZoomControllerTest : public Testing::CameraTest {};

// --- The largest size ---

struct LargestSizeCase {
    // Becomes the last part of the generated test name.
    const char* name;
    int width;
    int height;
    // Panel heights in canvas pixels, in the order the MapMarginsChanged signal carries them:
    // bottom, then top.
    float bottomPanel;
    float topPanel;
    // Half map size scaled by the screen, less the controller's 0.005 safety margin. In portrait
    // with panels, 1420 of 1920 pixels stay free, so 10 * 1920 / 1420 - 0.005 is about 13.516.
    float expected;
};

class LargestSizeTest : public Testing::CameraTest, public ::testing::WithParamInterface<LargestSizeCase> {};

// Builds the camera by hand instead of through BuildCamera, because the oversized view has to be
// in place after the map is set and before the panels are announced.
TEST_P(LargestSizeTest, FitsTheMapBetweenThePanelsOrAcrossALandscapeScreenAndShrinksALargerView) {
    const LargestSizeCase& row = GetParam();
    SetScreen(row.width, row.height);
    manager = CameraManager::BuildForScene(nullptr);
    camera = Engine::Camera::Main();
    manager->SetMapWorldHalfSize(kHalfMap);
    // Far above each row's expected size, so the panel signal has to pull the view in as well as
    // store a new maximum.
    camera->SetOrthographicSize(50.0f);
    Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(row.bottomPanel, row.topPanel);

    EXPECT_FLOAT_EQ(manager->MaxOrthographicSize(), row.expected);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), row.expected);
    EXPECT_EQ(manager->panZoomController->BottomMarginCanvasPixel(), row.bottomPanel);
    EXPECT_EQ(manager->panZoomController->TopMarginCanvasPixel(), row.topPanel);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LargestSizeTest,
    ::testing::Values(LargestSizeCase{"PortraitPanels", 1080, 1920, 200.0f, 300.0f, 10.0f * 1920.0f / 1420.0f - 0.005f},
                      LargestSizeCase{"SquareNoPanels", 1080, 1080, 0.0f, 0.0f, 10.0f - 0.005f},
                      // Only the map's width counts on a landscape screen.
                      LargestSizeCase{"LandscapePanelsIgnored", 2400, 1080, 200.0f, 300.0f, 10.0f * 1080.0f / 2400.0f - 0.005f}),
    [](const auto& info) { return std::string(info.param.name); });

// The window sends its panels before the first level has set its map, and again when each level is
// prepared; the camera's own listener may hear GameplayPrepared first.
TEST_F(PanZoomControllerTest, ANewMapRecomputesTheLargestSizeWithTheKnownPanels) {
    // BuildCamera would set the map before sending the panels; this test needs the opposite order.
    manager = CameraManager::BuildForScene(nullptr);
    camera = Engine::Camera::Main();
    Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(kBottomPanel, kTopPanel);
    EXPECT_EQ(camera->OrthographicSize(), Engine::Camera::kDefaultOrthographicSize);  // no map yet

    manager->SetMapWorldHalfSize(kHalfMap);
    EXPECT_FLOAT_EQ(manager->MaxOrthographicSize(), kHalfMap * 1920.0f / 1420.0f - 0.005f);
    camera->SetOrthographicSize(manager->MaxOrthographicSize());
    // Halving the map brings the maximum down from about 13.516 to about 6.756. The camera stood
    // at the old maximum, so it has to shrink along with it, without a new panel signal.
    manager->SetMapWorldHalfSize(5.0f);
    EXPECT_FLOAT_EQ(manager->MaxOrthographicSize(), 5.0f * 1920.0f / 1420.0f - 0.005f);
    EXPECT_EQ(manager->ZoomSize(), manager->MaxOrthographicSize());
    // Panels that arrive while the map's half size is still 0 are a normal start-up order and must
    // not be logged as an error.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(PanZoomControllerTest, PanelsCoveringThePortraitCanvasAreIgnoredWithAnErrorLine) {
    // 1000 + 920 is the full 1920 pixel height, which leaves no free pixels to divide by. The
    // expected size is the one for no panels at all: 10 - 0.005.
    BuildCamera(1000.0f, 920.0f);
    EXPECT_FLOAT_EQ(manager->MaxOrthographicSize(), kHalfMap - 0.005f);
    EXPECT_TRUE(log.Contains("cover the whole"));
}

// A landscape screen whose largest size is below the smallest zoom leaves no range: every zoom stays
// at the largest size, and the curves are read at 0.
TEST_F(PanZoomControllerTest, WithoutAZoomRangeEveryZoomStaysAtTheLargestSize) {
    // The landscape maximum is 10 * 1080 / 2400 - 0.005 = 4.495, below the smallest zoom of 6.
    SetScreen(2400, 1080);
    BuildCamera();
    const float largest = manager->MaxOrthographicSize();
    ASSERT_NEAR(largest, 4.495f, 1e-4f);
    for (float size : {largest, 3.0f, 6.0f, 20.0f}) EXPECT_EQ(manager->ZoomFraction(size), 0.0f) << size;

    bool opened = false;
    manager->Animate([&opened] { opened = true; });
    // Samples the opening zoom once on its way and once after it has ended: the size must not move
    // in between, yet the completion callback still has to run.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest);
    StepSeconds(1.0f);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest);

    manager->DOZoom(2.0f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest);
    // 4.495 - 5 is negative, and the minimum of 6 lies above the maximum, so the clamp lets the
    // maximum win and the size stays at 4.495.
    manager->Zoom(5.0f, RevovaZevuviRemoteConfig::MinZoomSize, largest);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest);

    TouchScreen::Pinch(kScreenCentre, 100.0f, 900.0f, 8);
    PlayTouches();
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest);
    // An empty zoom range must not put a division by zero into the position while pinching.
    EXPECT_TRUE(std::isfinite(camera->Position().x) && std::isfinite(camera->Position().y));
    for (float size : zoomUpdates) EXPECT_FLOAT_EQ(size, largest);
}

// --- Borders ---

TEST_F(PanZoomControllerTest, TheBorderLetsThePanelsShowTheMapEdgesAndClampsBothAxes) {
    BuildCamera();
    PlaceCamera(8.0f, {0.0f, 0.0f});
    const CameraPositionData border = controller->GetPlayerBorderPositionsForCamera();
    const float halfWidth = 8.0f * 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(border.MinX, halfWidth - kHalfMap);
    EXPECT_FLOAT_EQ(border.MaxX, kHalfMap - halfWidth);
    EXPECT_FLOAT_EQ(border.MinY, 8.0f - kHalfMap - 200.0f / 1920.0f * 16.0f);
    EXPECT_FLOAT_EQ(border.MaxY, kHalfMap - 8.0f + 300.0f / 1920.0f * 16.0f);

    // Each corner case overshoots both axes at once and carries a different z, which must come
    // back unchanged.
    EXPECT_EQ(controller->CalculateClampPosition({-50.0f, 50.0f, -10.0f}), Vector3(border.MinX, border.MaxY, -10.0f));
    EXPECT_EQ(controller->CalculateClampPosition({50.0f, -50.0f, 3.0f}), Vector3(border.MaxX, border.MinY, 3.0f));
    EXPECT_EQ(controller->CalculateClampPosition({1.0f, 2.0f, 0.0f}), Vector3(1.0f, 2.0f, 0.0f));
}

// --- Panning ---

struct DragCase {
    const char* name;
    float dpi;
    // Length of the whole drag; a quarter of it is covered in each step.
    float pixels;
    InputState state;
    bool pans;
};

class DragTest : public Testing::CameraTest, public ::testing::WithParamInterface<DragCase> {};

// The threshold is 0.1 inch from where the finger went down: 42 px at 420 dpi, 16 px on a device
// that reports no density. Each drag's first step of four crosses it or none does.
TEST_P(DragTest, PansOnlyPastTheThresholdWhileInputIsStarted) {
    const DragCase& row = GetParam();
    Engine::Platform::Device().screenDpi = row.dpi;
    BuildCamera();
    // BuildCamera has already set Started, so the row's state must follow it to take effect.
    SetInputState(row.state);
    PlaceCamera(8.0f, {0.0f, 0.0f});

    // Dragging down moves the camera up. At size 8 a pixel is 16 / 1920 units, so 200 px give 200
    // / 120 * 1.2 = 2 units, well inside the upper border of 4.5. The full drag counts, including
    // the pixels that crossed the threshold.
    TouchScreen::Drag(kScreenCentre, kScreenCentre - Vector2{0.0f, row.pixels}, 4);
    PlayTouches();

    EXPECT_EQ(panTriggered, row.pans ? 1 : 0);
    // The camera follows the finger 1.2 times as far, the other way.
    const float expectedY = row.pans ? row.pixels * WorldPerPixel() * 1.2f : 0.0f;
    EXPECT_NEAR(CameraXY().y, expectedY, 1e-4f);
    EXPECT_EQ(CameraXY().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragTest,
    ::testing::Values(DragCase{"ShortAt420Dpi", 420.0f, 40.0f, InputState::Started, false},
                      DragCase{"LongAt420Dpi", 420.0f, 200.0f, InputState::Started, true},
                      DragCase{"ShortWithoutDensity", 0.0f, 15.0f, InputState::Started, false},
                      DragCase{"LongWithoutDensity", 0.0f, 80.0f, InputState::Started, true},
                      DragCase{"Paused", 420.0f, 200.0f, InputState::Paused, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanZoomControllerTest, ALongDragStopsAtTheBorderAndTriggersOnce) {
    BuildCamera();
    PlaceCamera(8.0f, {0.0f, 0.0f});
    // Right 900 px and down 1700 px would carry the camera 9 units left and 17 up, past both
    // borders, so it ends in the corner of MinX and MaxY.
    TouchScreen::Drag({100.0f, 1800.0f}, {1000.0f, 100.0f}, 10);
    PlayTouches();

    const CameraPositionData border = controller->GetPlayerBorderPositionsForCamera();
    EXPECT_FLOAT_EQ(CameraXY().x, border.MinX);
    EXPECT_FLOAT_EQ(CameraXY().y, border.MaxY);
    // Ten steps of one drag count as a single pan.
    EXPECT_EQ(panTriggered, 1);
}

// --- Pinching ---

TEST_F(PanZoomControllerTest, PinchingStopsAtTheSmallestAndTheLargestSize) {
    BuildCamera();
    const float largest = manager->MaxOrthographicSize();
    PlaceCamera(10.0f, {0.0f, 0.0f});

    TouchScreen::Pinch(kScreenCentre, 100.0f, 1000.0f, 10);
    PlayTouches();
    EXPECT_EQ(manager->ZoomSize(), RevovaZevuviRemoteConfig::MinZoomSize.Get());
    EXPECT_EQ(zoomTriggered, 1);
    ASSERT_FALSE(zoomUpdates.empty());
    EXPECT_EQ(zoomUpdates.back(), 6.0f);

    // At the limit a step changes nothing: no update, no move.
    const size_t updates = zoomUpdates.size();
    // The centre is compared as well, since zooming about a point shifts the camera and a step
    // clamped to no change must not do so.
    const Vector2 centre = CameraXY();
    TouchScreen::Pinch(kScreenCentre, 100.0f, 1000.0f, 10);
    PlayTouches();
    EXPECT_EQ(zoomUpdates.size(), updates);
    EXPECT_EQ(CameraXY(), centre);

    TouchScreen::Pinch(kScreenCentre, 1000.0f, 100.0f, 10);
    PlayTouches();
    EXPECT_EQ(manager->ZoomSize(), largest);
    EXPECT_EQ(zoomUpdates.back(), largest);
    // The second pinch counts although the size was already at its limit: the trigger follows the
    // gesture, the update signal follows the size.
    EXPECT_EQ(zoomTriggered, 3);
}

TEST_F(PanZoomControllerTest, ZoomingToAPointKeepsThatPointOnTheSameScreenSpot) {
    BuildCamera();
    PlaceCamera(10.0f, {0.0f, 0.0f});
    const Vector3 pivot{1.0f, 1.0f, 0.0f};
    const Vector3 before = camera->WorldToScreenPoint(pivot);

    // Going from size 10 to 8 shrinks the pivot's distance to the centre from 1 to 0.8 on each
    // axis, so the camera has to move to 0.2, 0.2.
    controller->ZoomToPoint(2.0f, pivot, 6.0f, manager->MaxOrthographicSize(), true);

    EXPECT_FLOAT_EQ(manager->ZoomSize(), 8.0f);
    EXPECT_NEAR(CameraXY().x, 0.2f, 1e-5f);
    EXPECT_NEAR(CameraXY().y, 0.2f, 1e-5f);
    const Vector3 after = camera->WorldToScreenPoint(pivot);
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
    EXPECT_EQ(zoomTriggered, 0);  // the tutorial's zoom is not the player's
    EXPECT_EQ(zoomUpdates, std::vector<float>{8.0f});
}

TEST_F(PanZoomControllerTest, LiftingOneFingerOfAPinchPansFromWhereTheOtherFingerIs) {
    BuildCamera();
    PlaceCamera(10.0f, {0.0f, 0.0f});
    // Finger 0 travels 150 px left during the pinch, far past the pan threshold.
    TouchScreen::Begin(0, {500.0f, 900.0f});
    // The gap grows from 100 to 400 px over three steps, which zooms in.
    TouchScreen::Begin(1, {600.0f, 900.0f});
    for (int i = 1; i <= 3; ++i) {
        TouchScreen::Move(0, {500.0f - 50.0f * static_cast<float>(i), 900.0f});
        TouchScreen::Move(1, {600.0f + 50.0f * static_cast<float>(i), 900.0f});
    }
    TouchScreen::End(1);
    while (!TouchScreen::Idle()) StepFrame();  // up to the frame finger 1 leaves
    ASSERT_LT(manager->ZoomSize(), 10.0f);
    const Vector2 afterPinch = CameraXY();
    const float size = manager->ZoomSize();

    StepFrame();  // finger 0 held alone
    // Steps of 25 px cross the 42 px threshold on the second one, and all 100 px still count. The
    // x stays at 350, so a sideways move could come only from travel left over from the pinch.
    for (int i = 1; i <= 4; ++i) TouchScreen::Move(0, {350.0f, 900.0f - 25.0f * static_cast<float>(i)});
    TouchScreen::End(0);
    PlayTouches();

    EXPECT_EQ(manager->ZoomSize(), size);
    EXPECT_FLOAT_EQ(CameraXY().x, afterPinch.x);
    EXPECT_NEAR(CameraXY().y - afterPinch.y, 100.0f * WorldPerPixel() * 1.2f, 1e-4f);
    EXPECT_EQ(panTriggered, 1);
}

TEST_F(PanZoomControllerTest, OnlyTheFirstFivePinchesOfTheGameSendTheZoomEvent) {
    GameSystem::SaveSystem::GlobalSaveData::Level->SetAmount(7);
    BuildCamera();
    PlaceCamera(10.0f, {0.0f, 0.0f});
    StartAnalyticsClient();
    // Drops what starting the client sent, so the list checked below holds the steps of this test
    // alone.
    ForgetSentEvents();
    // Two below the limit of five: of the three pinches that follow, the first two send and the
    // third does not.
    SaveSystem::RevovaZevuviSaveData::ZoomCount = 3;

    // A pan sends nothing.
    TouchScreen::Drag(kScreenCentre, kScreenCentre + Vector2{0.0f, 200.0f}, 4);
    PlayTouches();
    for (int pinch = 0; pinch < 3; ++pinch) {
        // Alternates between opening and closing by 100 px, so the size goes back and forth
        // instead of in one direction.
        TouchScreen::Pinch(kScreenCentre, 400.0f, pinch % 2 == 0 ? 500.0f : 300.0f, 4);
        PlayTouches();
    }

    EXPECT_EQ(SentTutorialSteps(), (std::vector<std::string>{"99 zoom 7", "99 zoom 7"}));
    EXPECT_EQ(SaveSystem::RevovaZevuviSaveData::ZoomCount.Get(), 5);
}

TEST_F(PanZoomControllerTest, InputStateChangesAreIgnoredDuringTheFirstLevelTutorial) {
    // Both the flag and level 1 must be set before BuildCamera, whose Started signal is the one to
    // be ignored.
    SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = false;
    GameSystem::SaveSystem::GlobalSaveData::Level->SetAmount(1);
    BuildCamera();  // sets Started, unheard
    EXPECT_EQ(controller->CurrentState(), InputState::Finished);
    PlaceCamera(8.0f, {0.0f, 0.0f});

    TouchScreen::Drag(kScreenCentre, kScreenCentre - Vector2{0.0f, 300.0f}, 4);
    PlayTouches();
    TouchScreen::Pinch(kScreenCentre, 100.0f, 900.0f, 4);
    PlayTouches();

    EXPECT_EQ(CameraXY(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(manager->ZoomSize(), 8.0f);
    EXPECT_EQ(panTriggered + zoomTriggered, 0);
}

// --- Hint presentation ---

class HintPresentationTest : public Testing::CameraTest {
protected:
    // The template has to be registered before ItemAt can instantiate it. The subscription records
    // each presented object in order, so the tests can tell a repeated presentation from a single
    // one.
    void SetUp() override {
        CameraTest::SetUp();
        SelectableItem::RegisterTemplate();
        BuildCamera();
        subscriptions.push_back(
            Signals::Get<Gameplay::HintedItem>().Subscribe([this](SelectableItem* item) { hinted.push_back(item); }));
    }

    SelectableItem* ItemAt(Vector2 position) {
        auto* item = Engine::Templates::Instantiate<SelectableItem>(SelectableItem::TemplateName);
        item->OnGet();  // as the map's pool hands it out
        item->GetTransform()->SetPosition({position.x, position.y, 0.0f});
        return item;
    }

    static void UseHint(bool moveCamera, SelectableItem* item) {
        Signals::Get<Gameplay::HintUsed>().Dispatch(moveCamera, item);
    }

    std::vector<SelectableItem*> hinted;
};

TEST_F(HintPresentationTest, AnObjectInViewShowsItsMarkerAtOnceAndPunchesItTheSecondTime) {
    PlaceCamera(8.0f, {0.0f, 0.0f});
    SelectableItem* item = ItemAt({1.0f, 1.0f});
    // Taken before the first hint, as the resting scale that the punch is measured against.
    const Vector3 markerScale = item->hintRenderer->GetTransform()->LocalScale();

    UseHint(false, item);
    EXPECT_TRUE(item->IsHinted());
    EXPECT_TRUE(item->IsHintShown());
    EXPECT_EQ(hinted, std::vector<SelectableItem*>{item});

    UseHint(false, item);
    // Short enough to catch the punch while the marker is still scaled.
    StepSeconds(0.1f);
    EXPECT_NE(item->hintRenderer->GetTransform()->LocalScale(), markerScale);
    // The repeat only punches the marker; the object is not announced a second time.
    EXPECT_EQ(hinted.size(), 1u);
    EXPECT_EQ(CameraXY(), Vector2(0.0f, 0.0f));
}

// Zoomed in at 6, the object lies above the view: the camera zooms fully out first (half the hint
// curve's 1.5 s at the smallest size), then moves there in 0.3 s, then shows the marker.
TEST_F(HintPresentationTest, AnObjectOutOfViewWhileZoomedInIsReachedByZoomingOutThenMoving) {
    const float largest = manager->MaxOrthographicSize();
    PlaceCamera(6.0f, {0.0f, 0.0f});
    SelectableItem* item = ItemAt({2.0f, 9.0f});
    // At size 6 the half width is 3.375, less 2 for the margin, so x = 2 lies beyond 1.375; y = 9
    // is also above the top edge at 6 - 6 = 0.
    ASSERT_FALSE(manager->IsTargetInCameraView(item->GetTransform(), -2.0f, -6.0f, -8.0f));

    UseHint(true, item);
    float seconds = 0.0f;
    // The 2 s cap ends the loop if the zoom never reaches the largest size, and the time check
    // below then fails.
    while (manager->ZoomSize() < largest && seconds < 2.0f) {
        EXPECT_EQ(CameraXY().x, 0.0f) << "moved while zooming out, at " << seconds << " s";
        EXPECT_FALSE(item->IsHintShown());
        StepFrame();
        seconds += FrameStep();
    }
    EXPECT_NEAR(seconds, 0.75f, 2.0f * FrameStep());
    EXPECT_FALSE(item->IsHintShown());
    // Fully out, the view can only slide sideways.
    const Vector3 end = controller->CalculateClampPosition({2.0f, 9.0f, 0.0f});
    // At about 13.516 the x range reaches 2.397, so the target's 2 survives the clamp. The y range
    // is only about 0.700 to 0.708, so the object's 9 is cut to 0.708.
    ASSERT_EQ(end.x, 2.0f);

    StepSeconds(0.2f);
    EXPECT_GT(CameraXY().x, 0.0f);
    EXPECT_LT(CameraXY().x, end.x);
    EXPECT_FALSE(item->IsHintShown());

    // Makes 0.35 s in total, just past the 0.3 s move.
    StepSeconds(0.15f);
    EXPECT_NEAR(CameraXY().x, end.x, 1e-5f);
    EXPECT_NEAR(CameraXY().y, end.y, 1e-5f);
    EXPECT_TRUE(item->IsHintShown());
    EXPECT_EQ(hinted, std::vector<SelectableItem*>{item});
}

// The first-level tutorial keeps its zoom: the camera only moves.
TEST_F(HintPresentationTest, DuringTheTutorialAZoomedInCameraMovesWithoutZoomingOut) {
    // The camera was already built in SetUp, so this changes only how the hint is presented.
    SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = false;
    GameSystem::SaveSystem::GlobalSaveData::Level->SetAmount(1);
    PlaceCamera(6.0f, {0.0f, 0.0f});
    SelectableItem* item = ItemAt({2.0f, 4.0f});

    UseHint(true, item);
    // Enough for the bare move but not for a 0.75 s zoom-out before it. At size 6 the borders are
    // 6.625 and 5.875, so the target 2, 4 is reached unclamped.
    StepSeconds(0.35f);

    EXPECT_EQ(manager->ZoomSize(), 6.0f);
    EXPECT_NEAR(CameraXY().x, 2.0f, 1e-5f);
    EXPECT_NEAR(CameraXY().y, 4.0f, 1e-5f);
    EXPECT_TRUE(item->IsHintShown());
}

TEST_F(HintPresentationTest, AnObjectFoundDuringTheMoveGetsNoMarkerAndNoHintedItem) {
    // Already fully zoomed out, so the marker waits for the 0.3 s move alone.
    PlaceCamera(manager->MaxOrthographicSize(), {0.0f, 0.0f});
    SelectableItem* item = ItemAt({2.0f, 0.0f});

    UseHint(true, item);
    StepSeconds(0.1f);
    // Found a third of the way through the move; the wait that follows runs past its end, where
    // the marker would otherwise appear.
    item->Select();
    StepSeconds(0.4f);

    EXPECT_TRUE(item->IsSelected());
    EXPECT_FALSE(item->IsHintShown());
    EXPECT_TRUE(hinted.empty());
}

TEST_F(HintPresentationTest, ASecondHintShowsTheWaitingObjectAtOnce) {
    PlaceCamera(manager->MaxOrthographicSize(), {0.0f, 0.0f});
    SelectableItem* waiting = ItemAt({2.0f, 0.0f});
    SelectableItem* next = ItemAt({-1.0f, 0.0f});

    UseHint(true, waiting);
    StepFrame();
    EXPECT_FALSE(waiting->IsHintShown());
    // The second hint arrives one frame into the first move. The waiting object is presented
    // before the new one, so neither hint is lost and the order is kept.
    UseHint(false, next);
    EXPECT_EQ(hinted, (std::vector<SelectableItem*>{waiting, next}));

    // The first move ends without presenting its object again.
    StepSeconds(0.4f);
    EXPECT_EQ(hinted.size(), 2u);
    EXPECT_TRUE(waiting->IsHintShown());
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::CameraSystem
