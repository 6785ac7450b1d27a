/*
 * Checks the camera manager on a simulated 1080x1920 screen with a map of half size 10 and panels
 * of 200 and 300 pixels. The tests cover where a level opens, the opening zoom and its
 * cancellation, the limits on zooms and moves, the view-box distances, and point conversion.
 * Tweens are driven by stepping time to just before and just after their expected end. The last
 * fixture adds the app and gameplay managers, so that the first tutorial step can look for a
 * target the map does not have.
 */
#include "gameplay/camera/CameraManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "composition/managers/AppManager.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "gameplay/camera/CameraTestFixture.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/framework/RecordingLevelKind.h"
#include "gameplay/manager/GameplayManager.h"
#include "ui/framework/UIFrameHelper.h"

namespace GameSystem::RevovaZevuvi::CameraSystem {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Vantor::Utils::Signals;

class CameraManagerTest : public Testing::CameraTest {
protected:
    // A null payload is enough for the camera manager, whose handler does not read it.
    void Prepare() { Signals::Get<Gameplay::GameplayPrepared>().Dispatch(nullptr); }

    // Depth 0 is fine here, as the distances under test use x and y only.
    Engine::Transform* PointAt(Vector2 position) {
        Engine::Transform* point = Engine::GameObject::Create("Target")->GetTransform();
        point->SetPosition({position.x, position.y, 0.0f});
        return point;
    }
};

TEST_F(CameraManagerTest, ALevelOpensAtTheLargestSizeCentredBetweenThePanels) {
    BuildCamera();
    // Starts off centre on both axes, so that the checks below prove the camera was moved and that
    // its depth of -10 was kept.
    camera->GetTransform()->SetPosition({4.0f, -3.0f, -10.0f});
    Prepare();
    EXPECT_EQ(manager->ZoomSize(), manager->MaxOrthographicSize());
    EXPECT_EQ(camera->Position().x, 0.0f);
    // The taller top panel pushes the centre up: 10 x (300 - 200) / 1920 is about 0.52 world
    // units.
    EXPECT_NEAR(camera->Position().y, kHalfMap * (kTopPanel - kBottomPanel) / 1920.0f, 1e-5f);
    EXPECT_EQ(camera->Position().z, -10.0f);
}

TEST_F(CameraManagerTest, TheOpeningZoomGoesInByTheStartAmountThenCallsBack) {
    BuildCamera();
    Prepare();
    const float largest = manager->MaxOrthographicSize();
    // Any size other than the largest will do; it shows that Animate goes back out before zooming
    // in.
    camera->SetOrthographicSize(7.0f);
    int opened = 0;

    manager->Animate([&opened] { ++opened; });
    EXPECT_EQ(manager->ZoomSize(), largest);  // the jump back out
    // Half a second is inside the zoom, so the size must lie strictly between its two ends and the
    // callback must still be waiting.
    StepSeconds(0.5f);
    EXPECT_LT(manager->ZoomSize(), largest);
    EXPECT_GT(manager->ZoomSize(), largest - 4.0f);
    EXPECT_EQ(opened, 0);
    // Brings the total to 1.05 s, just past the end of the zoom.
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest - 4.0f);
    EXPECT_EQ(opened, 1);
}

TEST_F(CameraManagerTest, ALevelPreparedDuringTheOpeningZoomDropsItsCallback) {
    BuildCamera();
    Prepare();
    int opened = 0;
    manager->Animate([&opened] { ++opened; });
    StepSeconds(0.5f);

    Prepare();  // the level was left and the next one is on its way
    // Far longer than the zoom had left, so a callback that was still alive would have run by now.
    StepSeconds(2.0f);
    EXPECT_EQ(opened, 0);
    // Also shows that the stopped tween no longer writes the size after the level has been placed.
    EXPECT_FLOAT_EQ(manager->ZoomSize(), manager->MaxOrthographicSize());
}

TEST_F(CameraManagerTest, ZoomsAndMovesStayInsideTheLimits) {
    BuildCamera();
    const float largest = manager->MaxOrthographicSize();
    PlaceCamera(10.0f, {0.0f, 0.0f});

    manager->Zoom(1.5f, 6.0f, largest);
    EXPECT_EQ(manager->ZoomSize(), 8.5f);
    // One instant zoom sends exactly one update, carrying the size after clamping.
    EXPECT_EQ(zoomUpdates, std::vector<float>{8.5f});
    // A negative increment zooms out: 8.5 + 50 is far over the limit, so the largest size is used.
    manager->Zoom(-50.0f, 6.0f, largest);
    EXPECT_EQ(manager->ZoomSize(), largest);

    bool zoomed = false;
    // The requested size of 1 is under the smallest zoom, so the tween ends at 6.
    manager->DOZoom(1.0f, 0.2f, [&zoomed] { zoomed = true; });
    StepSeconds(0.25f);
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(manager->ZoomSize(), 6.0f);

    // Without a fixed zoom only the position moves, in 0.3 s whatever the duration.
    manager->DOMove({50.0f, 0.0f, 0.0f}, 5.0f, false);
    StepSeconds(0.35f);
    // At size 6 the half width is 6 x 0.5625 = 3.375, so the centre can go no further right than
    // 10 - 3.375 = 6.625, although 50 was asked for.
    EXPECT_FLOAT_EQ(camera->Position().x, controller->GetPlayerBorderPositionsForCamera().MaxX);
    EXPECT_EQ(manager->ZoomSize(), 6.0f);

    // A fixed zoom first goes fully out over the duration, then moves.
    manager->DOMove({-1.0f, 0.0f, 0.0f}, 0.5f, true);
    // Just short of the 0.5 s zoom; the next step passes its end, and the 0.35 s after that covers
    // the 0.3 s move.
    StepSeconds(0.45f);
    EXPECT_LT(manager->ZoomSize(), largest);
    StepSeconds(0.1f);
    EXPECT_EQ(manager->ZoomSize(), largest);
    StepSeconds(0.35f);
    // Reached exactly, because -1 is still within the narrow horizontal range left at the largest
    // size, about 2.4 to either side.
    EXPECT_NEAR(camera->Position().x, -1.0f, 1e-5f);
}

// One target position with the answers expected for it; the name becomes part of the test's name.
struct ViewCase {
    const char* name;
    Vector2 target;
    bool inView;
    float distance;
};

class ViewBoxTest : public CameraManagerTest, public ::testing::WithParamInterface<ViewCase> {};

// Camera at (0, 0), size 8 on the 1080x1920 screen: half width 4.5; with the callers' margins
// (-2, -6, -8) the box is x in [-2.5, 2.5], y in [0, 2].
TEST_P(ViewBoxTest, MeasuresTheTargetAgainstTheViewShrunkByTheMargins) {
    const ViewCase& row = GetParam();
    BuildCamera();
    PlaceCamera(8.0f, {0.0f, 0.0f});
    // Guards the rows' numbers: had the clamp moved the camera, the box would no longer be the one
    // they were worked out for.
    ASSERT_EQ(CameraXY(), Vector2(0.0f, 0.0f));
    Engine::Transform* target = PointAt(row.target);

    EXPECT_EQ(manager->IsTargetInCameraView(target, -2.0f, -6.0f, -8.0f), row.inView);
    EXPECT_NEAR(manager->GetDistanceToCameraView(target, -2.0f, -6.0f, -8.0f), row.distance, 1e-5f);
    // This distance is taken from the camera's centre, so the margins play no part in it.
    EXPECT_NEAR(manager->GetDistanceToCameraViewAbsolute(target), std::hypot(row.target.x, row.target.y), 1e-5f);
}

// A target past one edge is measured along that axis: x 4.5 is 2 beyond 2.5. Past two edges the
// gaps combine: (-5.5, 6) is 3 left and 4 above, giving 5. The corner row shows that edges count
// as inside.
INSTANTIATE_TEST_SUITE_P(
    Targets, ViewBoxTest,
    ::testing::Values(ViewCase{"Inside", {1.0f, 1.0f}, true, 0.0f},
                      ViewCase{"OnTheCorner", {-2.5f, 2.0f}, true, 0.0f},
                      ViewCase{"RightOfIt", {4.5f, 1.0f}, false, 2.0f},
                      ViewCase{"BelowIt", {0.0f, -3.0f}, false, 3.0f},
                      ViewCase{"AboveAndLeft", {-5.5f, 6.0f}, false, 5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraManagerTest, ConvertsGameCameraPointsToTheUIAndViewportPointsToTheWorld) {
    BuildCamera();
    // Position (1, 2) is within the borders at size 8, so the clamp leaves it alone.
    PlaceCamera(8.0f, {1.0f, 2.0f});
    // The camera's centre sits in the middle of the screen-sized canvas.
    const Vector3 ui = manager->GameUIViewportToWorldPoint({1.0f, 2.0f, 0.0f});
    EXPECT_NEAR(ui.x, 540.0f, 1e-2f);
    EXPECT_NEAR(ui.y, 960.0f, 1e-2f);
    // Viewport (1, 1) is the top right corner, half a width (4.5) and half a height (8) from the
    // centre.
    const Vector3 world = manager->ViewPortToWorldPoint({1.0f, 1.0f});
    EXPECT_NEAR(world.x, 1.0f + 4.5f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f + 8.0f, 1e-4f);
}

// The first tutorial step centres on its target, which this level's map lacks.
class TutorialOpeningTest : public CameraManagerTest {
protected:
    void SetUp() override {
        CameraManagerTest::SetUp();
        // The base fixture marks the tutorial as completed; this undoes it so that the tutorial
        // openings are taken.
        SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = false;
        GameSystem::SaveSystem::GlobalSaveData::Level->SetAmount(1);
        Engine::GameObject* appObject = nullptr;
        LevelSystem::Testing::RecordingController* levels = nullptr;
        LevelSystem::LevelManager* levelManager = nullptr;
        Gameplay::GameplayManager* gameplay = nullptr;
        {
            Engine::Lifecycle::BuildScope scope;
            appObject = Engine::GameObject::Create("AppManager");
            app = appObject->AddComponent<Managers::AppManager>();
            Engine::GameObject* gameplayObject = Engine::GameObject::Create("Gameplay", appObject->GetTransform());
            levels = gameplayObject->AddComponent<LevelSystem::Testing::RecordingController>();
            levelManager = gameplayObject->AddComponent<LevelSystem::LevelManager>();
            gameplay = gameplayObject->AddComponent<Gameplay::GameplayManager>();
        }
        levels->levelData->levelId = "B4-2";
        levelManager->SetLevelControllerObjects({levels});
        gameplay->SetLevelManager(levelManager);
        gameplay->OnRemoteConfigLoaded();
        app->gameplayManager = gameplay;
        BuildCamera();
        // Sent after the camera is built, because the camera manager fetches the gameplay manager
        // when it receives this signal.
        Signals::Get<::Common::AllManagersInitialized>().Dispatch();
    }

    Managers::AppManager* app = nullptr;
};

TEST_F(TutorialOpeningTest, AMissingTargetLeavesTheCameraAtTheMapsCentreLineWithAnErrorLine) {
    // The target is looked up at placement only in portrait, so the checks on it would mean
    // nothing in landscape.
    ASSERT_TRUE(Vantor::UIFramework::UIFrameHelper::IsPortraitMode());
    camera->GetTransform()->SetPosition({3.0f, 0.0f, -10.0f});
    Prepare();
    EXPECT_EQ(camera->Position().x, 0.0f);
    // The error line names the id that was not found on the map.
    EXPECT_TRUE(log.Contains("B4-2_Zibbet_01"));

    // The opening zoom uses the tutorial's amount (2) and duration (1.5 s) and stays on that line.
    const float largest = manager->MaxOrthographicSize();
    bool opened = false;
    manager->Animate([&opened] { opened = true; });
    // 0.1 s before the end; the next step reaches 1.55 s, just past it.
    StepSeconds(1.4f);
    EXPECT_FALSE(opened);
    StepSeconds(0.15f);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(manager->ZoomSize(), largest - 2.0f);
    // With no target found, no opening move is started beside the zoom.
    EXPECT_EQ(camera->Position().x, 0.0f);
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::CameraSystem
