/*
 * Checks the camera's conversions against points worked out by hand, then its aspect, its refusals
 * and the choice of the main camera. Screen sizes are set on the platform's device, which the
 * camera reads at each call, so a test can change them between two checks on the same camera.
 * Expected refusals are read from the fixture's log. The main camera test is one sequence in which
 * each step depends on the active and enabled states left by the step before.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::EngineTest;

class CameraTest : public EngineTest {
protected:
    Camera* MakeCamera(const char* name, bool main) {
        Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetMain(main);
        return camera;
    }
};

// Compares each axis with a tolerance, since the conversions divide and multiply in floats and
// seldom return exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndBottomLeftScreenPixels) {
    Platform::Device().screenWidth = 1080;
    Platform::Device().screenHeight = 2400;
    Camera* camera = MakeCamera("camera", true);
    camera->GetTransform()->SetPosition({2, 3, -10});
    camera->SetOrthographicSize(10);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 2400.0f);

    // Half the visible height is 10 and half its width 4.5, around the camera's position.
    ExpectNear(camera->WorldToViewportPoint({2, 3, 0}), {0.5f, 0.5f, 10});
    // The bottom left corner: 2 - 4.5 = -2.5 and 3 - 10 = -7. The next line takes the opposite
    // corner, 2 + 4.5 and 3 + 10.
    ExpectNear(camera->WorldToViewportPoint({-2.5f, -7, 0}), {0, 0, 10});
    ExpectNear(camera->WorldToScreenPoint({6.5f, 13, 0}), {1080, 2400, 10});
    // A quarter of the screen each way: x = 2 - 0.25 * 9 = -0.25 and y = 3 - 0.25 * 20 = -2. Depth
    // 0 gives the camera's own z.
    ExpectNear(camera->ScreenToWorldPoint({270, 600, 0}), {-0.25f, -2, -10});
    ExpectNear(camera->ViewportToWorldPoint({0.25f, 0.75f, 10}), {-0.25f, 8, 0});
    ExpectNear(Camera::ScreenToViewportPoint({540, 2400, 3}), {0.5f, 1, 3});
    ExpectNear(Camera::ViewportToScreenPoint({0.5f, 1, 3}), {540, 2400, 3});

    // The points include two outside the visible area and one at the camera's own depth, since the
    // conversions neither clamp nor reject these.
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{-7.25f, 4.5f, 1}, Vector3{30, -12, -10}}) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* camera = MakeCamera("camera", true);
    Platform::Device().screenWidth = 2400;
    Platform::Device().screenHeight = 1080;
    EXPECT_FLOAT_EQ(camera->Aspect(), 2400.0f / 1080.0f);
    camera->SetAspect(2.0f);
    // The screen changes while the aspect is fixed, so a value still taken from the screen would
    // show.
    Platform::Device().screenWidth = 1000;
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 0}), {10, 5, 0});  // size 5, width 2 x 10
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1000.0f / 1080.0f);

    Platform::Device().screenHeight = 0;  // a device that reports no screen gives no division by zero
    // The height of 0 counts as 1 pixel, so the aspect is 1000 / 1.
    EXPECT_FLOAT_EQ(camera->Aspect(), 1000.0f);
    EXPECT_TRUE(std::isfinite(camera->ScreenToWorldPoint({10, 10, 0}).y));
}

TEST_F(CameraTest, RefusesSizesAndAspectsThatAreNotPositive) {
    Camera* camera = MakeCamera("camera", true);
    camera->SetOrthographicSize(7);
    camera->SetAspect(1.5f);
    // NaN and infinity are here because a plain comparison with 0 would not catch infinity.
    for (const float bad : {0.0f, -3.0f, NAN, INFINITY}) {
        camera->SetOrthographicSize(bad);
        camera->SetAspect(bad);
    }
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
    // The line names the value kept, 7, which shows that the zero tried before it changed nothing.
    EXPECT_TRUE(
        log.Contains(LogChannel::Error, "Camera 'camera': orthographic size -3 is not positive; it stays 7"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Camera 'camera': aspect 0 is not positive; it stays 1.5"));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Created first but not marked main, so creation order alone must not select it.
    MakeCamera("interface", false);
    Camera* first = MakeCamera("first", true);
    Camera* second = MakeCamera("second", true);
    EXPECT_EQ(Camera::Main(), first);
    first->GetGameObject()->SetActive(false);
    // The inactive first camera is passed over but keeps its mark and its place in the list, which
    // the last check relies on.
    EXPECT_EQ(Camera::Main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    second->SetEnabled(true);
    // The first camera is still inactive here, so null shows that the destroyed one has left the
    // list.
    DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    first->GetGameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), first);
}

TEST_F(CameraTest, AScreenPointsRayRunsAlongTheViewFromThePointsDepth) {
    Platform::Device().screenWidth = 1000;
    Platform::Device().screenHeight = 2000;
    Camera* camera = MakeCamera("camera", true);
    camera->GetTransform()->SetPosition({2, 3, -10});
    camera->SetOrthographicSize(10);

    for (const Vector3 screen : {Vector3{500, 1000, 0}, Vector3{250, 1500, 4}}) {
        const Ray ray = camera->ScreenPointToRay(screen);
        ExpectNear(ray.origin, camera->ScreenToWorldPoint(screen));
        EXPECT_EQ(ray.direction, Vector3::Forward());
    }
    // The view is 20 high and 10 wide, so x = 2 - 0.25 * 10 = -0.5, y = 3 + 0.25 * 20 = 8 and z =
    // -10 + 4 = -6.
    ExpectNear(camera->ScreenPointToRay({250, 1500, 4}).origin, {-0.5f, 8, -6});
}

}  // namespace
}  // namespace Engine
