/*
 * Tests the helper in both of its states: with no frame, where the canvas stands for the screen in
 * pixels, and with the fixture's frame, where points pass through a real canvas and camera.
 * Conversions are checked as round trips and against known positions.
 */
#include "ui/framework/UIFrameHelper.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/testing/FrameFixture.h"

namespace Vantor::UIFramework {
namespace {

// The size has to be set before the refresh, so that the rects are laid out for the new screen.
void SetScreen(int width, int height) {
    Engine::Platform::SetScreenSize(width, height);
    Engine::UI::UiRect::RefreshAll();
}

// Built on the plain engine fixture, so no helper awakes and Instance() stays null.
class UIFrameHelperWithoutFrameTest : public Engine::Testing::EngineTest {};

TEST_F(UIFrameHelperWithoutFrameTest, TheCanvasIsTheScreenInPixels) {
    SetScreen(1080, 2400);
    EXPECT_EQ(UIFrameHelper::Instance(), nullptr);
    EXPECT_FLOAT_EQ(UIFrameHelper::GetUIFrameCanvasWidth(), 1080.0f);
    EXPECT_FLOAT_EQ(UIFrameHelper::GetUIFrameCanvasHeight(), 2400.0f);
    // A quarter of 1080 is 270 and three quarters of 2400 are 1800. These values are exact in
    // binary floating point, so the vectors can be compared for equality.
    const Engine::Vector3 world = UIFrameHelper::ViewportToWorldPoint({0.25f, 0.75f});
    EXPECT_EQ(world, Engine::Vector3(270.0f, 1800.0f, 0.0f));
    const Engine::Vector2 back = UIFrameHelper::WorldToViewportPoint(world);
    EXPECT_FLOAT_EQ(back.x, 0.25f);
    EXPECT_FLOAT_EQ(back.y, 0.75f);
    EXPECT_EQ(UIFrameHelper::GetUIFrameGoldAnimContainer(), nullptr);
}

class UIFrameHelperTest : public Testing::FrameFixture {};

TEST_F(UIFrameHelperTest, PointsConvertBothWaysThroughTheFramesCanvasAndCamera) {
    struct Case {
        int width;
        int height;
        bool portrait;
    };
    // The second screen has the shape of the first with twice the pixels, which shows that canvas
    // units don't follow the pixel count. The third is landscape.
    for (const Case& c : {Case{1080, 1920, true}, Case{2160, 3840, true}, Case{1920, 1080, false}}) {
        SCOPED_TRACE(c.width);
        SetScreen(c.width, c.height);
        EXPECT_EQ(UIFrameHelper::IsPortraitMode(), c.portrait);
        const float width = UIFrameHelper::GetUIFrameCanvasWidth();
        const float height = UIFrameHelper::GetUIFrameCanvasHeight();
        // A fixed canvas size is expected for the two portrait screens only; the landscape case is
        // checked against whatever size the helper reports.
        if (c.portrait) {
            EXPECT_FLOAT_EQ(width, 1080.0f);
            EXPECT_FLOAT_EQ(height, 1920.0f);
        }
        const Engine::Vector2 middle = UIFrameHelper::ViewportToCanvasPoint({0.5f, 0.5f});
        EXPECT_FLOAT_EQ(middle.x, width / 2.0f);
        EXPECT_FLOAT_EQ(middle.y, height / 2.0f);
        // There and back through the canvas has to give the starting point, within a small
        // tolerance for the multiplication and division.
        const Engine::Vector2 back =
            UIFrameHelper::CanvasPointToViewportPoint(UIFrameHelper::ViewportToCanvasPoint({0.2f, 0.9f}));
        EXPECT_NEAR(back.x, 0.2f, 1e-5f);
        EXPECT_NEAR(back.y, 0.9f, 1e-5f);

        // The camera sees the canvas: its centre is the frame's position, on the canvas plane.
        const Engine::Vector3 centre = UIFrameHelper::ViewportToWorldPoint({0.5f, 0.5f});
        EXPECT_NEAR(centre.x, frame->GetTransform()->Position().x, 1e-3f);
        EXPECT_NEAR(centre.y, frame->GetTransform()->Position().y, 1e-3f);
        EXPECT_FLOAT_EQ(centre.z, frame->GetTransform()->Position().z);
        // The far corner lies half a canvas height from the centre, 960 world units for a height
        // of 1920. This holds only while the camera shows one world unit per canvas unit.
        const Engine::Vector3 corner = UIFrameHelper::ViewportToWorldPoint({1.0f, 1.0f});
        EXPECT_NEAR(corner.y - centre.y, height / 2.0f, 1e-2f);
        const Engine::Vector2 viewport = UIFrameHelper::WorldToViewportPoint(corner);
        EXPECT_NEAR(viewport.x, 1.0f, 1e-5f);
        EXPECT_NEAR(viewport.y, 1.0f, 1e-5f);
    }
}

TEST_F(UIFrameHelperTest, TheHelperReachesTheFrameItsCameraAndTheTaggedContainers) {
    UIFrameHelper* helper = UIFrameHelper::Instance();
    // Asserted rather than expected, because the lines after it use the pointer and a null would
    // crash the test.
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->UIFrame(), frame);
    EXPECT_NE(helper->MainCanvas(), nullptr);
    ASSERT_NE(helper->UICamera(), nullptr);
    EXPECT_NE(helper->UICamera(), Engine::Camera::Main()) << "the UI camera is not the map's camera";
    ASSERT_NE(UIFrameHelper::GetUIFrameGoldAnimContainer(), nullptr);
    EXPECT_EQ(UIFrameHelper::GetUIFrameGoldAnimContainer()->Name(), "GoldAnimContainer");
    ASSERT_NE(UIFrameHelper::GetUIFrameHealthAnimContainer(), nullptr);
    EXPECT_EQ(UIFrameHelper::GetUIFrameHealthAnimContainer()->Name(), "HealthAnimContainer");
    // Destroying the frame's object takes the helper with it, and its OnDestroy clears the
    // instance. This stays the last step, since the frame can't be used afterwards.
    Engine::DestroyImmediate(frame->GetGameObject());
    EXPECT_EQ(UIFrameHelper::Instance(), nullptr);
}

}  // namespace
}  // namespace Vantor::UIFramework
