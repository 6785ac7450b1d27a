/*
 * Gives other code one static place to ask for the frame, its canvas size, its camera and point
 * conversions. The helper registers itself as the instance in Awake, and the static methods go
 * through that instance to lookups that are made once and kept. When a link is missing, sizes fall
 * back to the camera's pixel size and conversions to plain canvas arithmetic, so they work without
 * a frame.
 */
#include "ui/framework/UIFrameHelper.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/UIFrame.h"

namespace Vantor::UIFramework {

namespace {

constexpr std::string_view kGoldAnimContainerTag = "GoldAnimContainer";
constexpr std::string_view kHealthAnimContainerTag = "HealthAnimContainer";

// Without a frame the canvas is the screen at one unit per pixel.
float ScreenCanvasWidth() {
    return static_cast<float>(Engine::Camera::PixelWidth());
}
float ScreenCanvasHeight() {
    return static_cast<float>(Engine::Camera::PixelHeight());
}

}  // namespace

void UIFrameHelper::Awake() {
    // The latest helper to awake becomes the instance.
    instance_ = this;
}

void UIFrameHelper::OnDestroy() {
    // Only the current instance clears the reference; an older helper destroyed after a newer one
    // has awoken must not remove the newer one.
    if (instance_.Get() == this) instance_.Reset();
}

UIFramework::UIFrame* UIFrameHelper::UIFrame() {
    // A separate flag records that the lookup was made, so a null result is kept as well and not
    // searched for again. The other cached lookups work the same way.
    if (!uiFrameCached_) {
        uiFrame_ = GetComponent<UIFramework::UIFrame>();
        uiFrameCached_ = true;
    }
    return uiFrame_.Get();
}

UIFramework::UIFrame* UIFrameHelper::CurrentFrame() {
    UIFrameHelper* helper = Instance();
    return helper != nullptr ? helper->UIFrame() : nullptr;
}

Engine::UI::Canvas* UIFrameHelper::MainCanvas() {
    if (!mainCanvasCached_) {
        mainCanvas_ = GetComponent<Engine::UI::Canvas>();
        mainCanvasCached_ = true;
    }
    return mainCanvas_.Get();
}

Engine::UI::UiRect* UIFrameHelper::MainCanvasRect() {
    if (!mainCanvasRectCached_) {
        if (Engine::UI::Canvas* canvas = MainCanvas())
            mainCanvasRect_ = dynamic_cast<Engine::UI::UiRect*>(canvas->GetTransform());
        mainCanvasRectCached_ = true;
    }
    return mainCanvasRect_.Get();
}

// Reached through the frame's canvas. The first call fixes the answer, null included, so the
// canvas needs its world camera before anyone asks.
Engine::Camera* UIFrameHelper::UICamera() {
    if (!uiCameraCached_) {
        if (UIFramework::UIFrame* frame = UIFrame()) uiCamera_ = frame->UICamera();
        uiCameraCached_ = true;
    }
    return uiCamera_.Get();
}

Engine::GameObject* UIFrameHelper::GetGoldAnimContainer() {
    if (!goldAnimContainerCached_) {
        goldAnimContainer_ = Engine::GameObject::FindWithTag(kGoldAnimContainerTag);
        goldAnimContainerCached_ = true;
    }
    return goldAnimContainer_.Get();
}

Engine::GameObject* UIFrameHelper::GetHealthAnimContainer() {
    if (!healthAnimContainerCached_) {
        healthAnimContainer_ = Engine::GameObject::FindWithTag(kHealthAnimContainerTag);
        healthAnimContainerCached_ = true;
    }
    return healthAnimContainer_.Get();
}

// Only the reference to the rect is cached; its width is read at each call and so follows a
// resize.
float UIFrameHelper::GetUIFrameCanvasWidth() {
    UIFrameHelper* helper = Instance();
    Engine::UI::UiRect* rect = helper != nullptr ? helper->MainCanvasRect() : nullptr;
    return rect != nullptr ? rect->Rect().width : ScreenCanvasWidth();
}

float UIFrameHelper::GetUIFrameCanvasHeight() {
    UIFrameHelper* helper = Instance();
    Engine::UI::UiRect* rect = helper != nullptr ? helper->MainCanvasRect() : nullptr;
    return rect != nullptr ? rect->Rect().height : ScreenCanvasHeight();
}

// Compares the platform's screen size, not the canvas, so it needs no frame. A square screen
// counts as not portrait.
bool UIFrameHelper::IsPortraitMode() {
    return Engine::Platform::ScreenWidth() < Engine::Platform::ScreenHeight();
}

Engine::GameObject* UIFrameHelper::GetUIFrameGoldAnimContainer() {
    UIFrameHelper* helper = Instance();
    return helper != nullptr ? helper->GetGoldAnimContainer() : nullptr;
}

Engine::GameObject* UIFrameHelper::GetUIFrameHealthAnimContainer() {
    UIFrameHelper* helper = Instance();
    return helper != nullptr ? helper->GetHealthAnimContainer() : nullptr;
}

Engine::Vector3 UIFrameHelper::ViewportToWorldPoint(Engine::Vector2 viewport) {
    UIFrameHelper* helper = Instance();
    Engine::Camera* camera = helper != nullptr ? helper->UICamera() : nullptr;
    if (camera == nullptr) {
        // Without a camera, world points are canvas points at z 0: on a canvas of 1080 by 2400,
        // viewport (0.25, 0.75) becomes (270, 1800, 0).
        const Engine::Vector2 canvas = ViewportToCanvasPoint(viewport);
        return {canvas.x, canvas.y, 0.0f};
    }
    Engine::Vector3 world = camera->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f});
    // The camera was given depth 0, so its z isn't that of the canvas; taking the canvas's z puts
    // the point on the canvas plane. The helper can't be null here, as the camera came from it.
    if (Engine::UI::Canvas* canvas = helper->MainCanvas()) world.z = canvas->GetTransform()->Position().z;
    return world;
}

Engine::Vector2 UIFrameHelper::WorldToViewportPoint(Engine::Vector3 world) {
    UIFrameHelper* helper = Instance();
    Engine::Camera* camera = helper != nullptr ? helper->UICamera() : nullptr;
    // Mirrors the fallback of ViewportToWorldPoint: x and y are taken as canvas units and z is
    // dropped, so the two stay inverse to each other.
    if (camera == nullptr) return CanvasPointToViewportPoint({world.x, world.y});
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    return {viewport.x, viewport.y};
}

// Scales fractions by the current canvas size: 0.5 on a width of 1080 gives 540. Values outside 0
// to 1 are not clamped.
Engine::Vector2 UIFrameHelper::ViewportToCanvasPoint(Engine::Vector2 viewport) {
    return {viewport.x * GetUIFrameCanvasWidth(), viewport.y * GetUIFrameCanvasHeight()};
}

Engine::Vector2 UIFrameHelper::CanvasPointToViewportPoint(Engine::Vector2 canvas) {
    // A canvas without area (not laid out yet) maps everything to the origin.
    const float width = GetUIFrameCanvasWidth();
    const float height = GetUIFrameCanvasHeight();
    return {width > 0.0f ? canvas.x / width : 0.0f, height > 0.0f ? canvas.y / height : 0.0f};
}

// Uses only the camera's static conversion, so it gives the same result with or without a frame.
Engine::Vector2 UIFrameHelper::ScreenPointToViewportPoint(Engine::Vector2 screen) {
    const Engine::Vector3 viewport = Engine::Camera::ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return {viewport.x, viewport.y};
}

}  // namespace Vantor::UIFramework
