/*
 * Checks canvas sorting, point conversion and the list of tree roots on small object trees. The
 * fixture fixes the screen at 800 x 600, and the expected coordinates are worked out from that
 * size. The conversion test runs with and without a world camera, since the two cases take
 * different paths to world points, and goes there and back to show that the paired methods undo
 * each other.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;
using UI::Testing::RectOf;

class CanvasTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
    }
};

// The label names the failing conversion, since a failure inside this helper is reported at the
// helper's own lines.
void ExpectNear(Vector2 actual, Vector2 expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
}

}  // namespace

TEST_F(CanvasTest, NestedCanvasesTakeTheirParentsOrderUnlessTheyOverride) {
    Canvas* root = MakeCanvas("Root", 5);
    Canvas* nested = MakeCanvas("Nested", 9, root->GetTransform());
    // Hangs below the nested canvas, so finding the root from here takes two steps up.
    Canvas* overriding = MakeCanvas("Overriding", 2, nested->GetTransform());
    overriding->SetOverrideSorting(true);
    EXPECT_TRUE(root->IsRootCanvas());
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(overriding->RootCanvas(), root);
    EXPECT_EQ(root->EffectiveSortingOrder(), 5);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 5);
    EXPECT_EQ(overriding->EffectiveSortingOrder(), 2);
    root->SetSortingOrder(7);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 7);
    root->SetEnabled(false);
    EXPECT_TRUE(nested->IsRootCanvas()) << "a disabled canvas above does not count";
    // With the root disabled the nested canvas has no parent to follow, so its own order of 9,
    // unused until now, takes effect.
    EXPECT_EQ(nested->EffectiveSortingOrder(), 9);
    // The disabled root is still listed, in creation order.
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{root, nested, overriding}));
}

TEST_F(CanvasTest, ScreenCanvasAndWorldPointsRoundTrip) {
    Canvas* canvas = MakeCanvas("Canvas");
    UiRect* root = RectOf(canvas->GetGameObject());
    root->SetScaleFactor(2);                // 400 x 300 canvas units
    // Moves the canvas off the world origin, so a conversion that mixed up canvas units and world
    // points would show.
    root->SetLocalPosition({50, 5, 0});     // the canvas's place in the world
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetLocalPosition({50, 5, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(3);

    EXPECT_EQ(canvas->CanvasRect(), (Rect{-200, -150, 400, 300}));
    ExpectNear(canvas->ScreenToCanvas({0, 0}), {-200, -150}, "lower left corner");
    ExpectNear(canvas->ScreenToCanvas({400, 300}), {0, 0}, "centre");
    // (100 + 200) * 800 / 400 = 600 and (50 + 150) * 600 / 300 = 400.
    ExpectNear(canvas->CanvasToScreen({100, 50}), {600, 400}, "canvas to screen");
    // Without a camera the point goes through the root's transform: canvas (100, 50) plus the
    // position (50, 5) gives (150, 55).
    const Vector3 world = canvas->ScreenToWorld({600, 400});
    EXPECT_NEAR(world.x, 150, 1e-3f);
    EXPECT_NEAR(world.y, 55, 1e-3f);

    canvas->SetWorldCamera(camera);
    EXPECT_EQ(canvas->WorldCamera(), camera);
    const Vector3 seen = canvas->ScreenToWorld({400, 300});
    EXPECT_NEAR(seen.x, 50, 1e-3f) << "the screen centre is the camera's axis";
    EXPECT_NEAR(seen.z, 0, 1e-3f) << "on the canvas plane";
    // The camera sits at y 5 with an orthographic size of 3, so the top edge of the screen lies at
    // 5 + 3 = 8.
    const Vector3 top = canvas->ScreenToWorld({400, 600});
    EXPECT_NEAR(top.y, 8, 1e-3f) << "half the height is the orthographic size";

    // The null entry covers the path through the root's transform, the other one the path through
    // the camera.
    for (Camera* used : {static_cast<Camera*>(nullptr), camera}) {
        canvas->SetWorldCamera(used);
        for (const Vector2 screen : {Vector2{0, 0}, Vector2{123, 456}, Vector2{800, 600}}) {
            ExpectNear(canvas->CanvasToScreen(canvas->ScreenToCanvas(screen)), screen, "canvas round trip");
            ExpectNear(canvas->WorldToScreen(canvas->ScreenToWorld(screen)), screen, "world round trip");
        }
    }
    DestroyImmediate(cameraObject);
    // The canvas holds the camera weakly, so destroying the camera's object leaves null and not a
    // dangling pointer.
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
}

TEST_F(CanvasTest, TreeRootsAreTheOutermostObjectsAboveCanvases) {
    // Has no canvas of its own, yet it is the expected root, because the search goes to the top of
    // the hierarchy.
    GameObject* holder = GameObject::Create("Holder");
    Canvas* first = MakeCanvas("First", 0, holder->GetTransform());
    Canvas* second = MakeCanvas("Second");
    // Shares the holder with the first canvas and must not add it a second time.
    MakeCanvas("Inner", 0, first->GetTransform());
    MakeBox("Box", second->GetTransform(), {0, 0, 10, 10});
    EXPECT_EQ(Canvas::TreeRoots(), (std::vector<Transform*>{holder->GetTransform(), second->GetTransform()}));
}

}  // namespace Engine::UI
