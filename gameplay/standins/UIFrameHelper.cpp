/*
 * Maps between canvas pixels, viewport fractions and canvas world points by dividing or
 * multiplying by the camera's pixel size. That size is read anew on each call, so nothing here
 * goes stale when it changes.
 */
#include "gameplay/standins/UIFrameHelper.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace UI {

float UIFrameHelper::GetUIFrameCanvasWidth() {
    return static_cast<float>(Engine::Camera::PixelWidth());
}

float UIFrameHelper::GetUIFrameCanvasHeight() {
    return static_cast<float>(Engine::Camera::PixelHeight());
}

bool UIFrameHelper::IsPortraitMode() {
    // Strictly less, so a square screen, say 1000 by 1000, is not portrait.
    return Engine::Platform::ScreenWidth() < Engine::Platform::ScreenHeight();
}

Engine::Vector2 UIFrameHelper::CanvasPointToViewportPoint(float x, float y) {
    return {x / GetUIFrameCanvasWidth(), y / GetUIFrameCanvasHeight()};
}

Engine::Vector3 UIFrameHelper::ViewportToWorldPoint(float x, float y) {
    return {x * GetUIFrameCanvasWidth(), y * GetUIFrameCanvasHeight(), CanvasWorldZ};
}

Engine::Vector3 UIFrameHelper::WorldToViewportPoint(Engine::Vector3 worldPos) {
    // The world z is dropped: the result has z 0 whatever depth comes in.
    return {worldPos.x / GetUIFrameCanvasWidth(), worldPos.y / GetUIFrameCanvasHeight(), 0.0f};
}

}  // namespace UI
