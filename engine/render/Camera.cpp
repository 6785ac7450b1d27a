/*
 * Converts points between world, viewport and screen for an orthographic view, with the viewport
 * as the middle step of the screen conversions. The scale comes from the orthographic size, the
 * aspect and the screen's size, read at each call, so a resized screen takes effect at once. The
 * setters let only positive finite values through, because the conversions divide by them. Cameras
 * enter a shared list when constructed and leave it when destroyed, and the main camera is
 * searched for in that list at each request.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"

namespace Engine {

namespace {

// Every camera alive, in creation order. Never destroyed: cameras torn down at exit still leave it.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// The finite test is needed for infinity, which passes the comparison with 0; NaN fails both.
bool IsPositiveFinite(float value) {
    return std::isfinite(value) && value > 0.0f;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    // The list holds bare pointers, so a camera left in it would have Main read a destroyed
    // object.
    std::erase(Cameras(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : Cameras()) {
        if (camera->main_ && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    if (!IsPositiveFinite(size)) {
        Log::Error(fmt::format("Camera '{}': orthographic size {} is not positive; it stays {}", Name(), size,
                               orthographicSize_));
        return;
    }
    orthographicSize_ = size;
}

float Camera::Aspect() const {
    return aspect_ ? *aspect_ : static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

void Camera::SetAspect(float aspect) {
    if (!IsPositiveFinite(aspect)) {
        // Reports the aspect in effect, which is the screen's when none has been set.
        Log::Error(
            fmt::format("Camera '{}': aspect {} is not positive; it stays {}", Name(), aspect, Aspect()));
        return;
    }
    aspect_ = aspect;
}

Vector3 Camera::Position() const {
    return GetTransform()->Position();
}

int Camera::PixelWidth() {
    return std::max(1, Platform::ScreenWidth());
}
int Camera::PixelHeight() {
    return std::max(1, Platform::ScreenHeight());
}

// With size 5 and aspect 2 the view is 10 high and 20 wide, so a point 5 units right of the camera
// gets x = 5 / 20 + 0.5 = 0.75. Depth is only shifted, not scaled.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 centre = Position();
    const float height = 2.0f * orthographicSize_;
    const float width = height * Aspect();
    return {(world.x - centre.x) / width + 0.5f, (world.y - centre.y) / height + 0.5f, world.z - centre.z};
}

// The inverse of WorldToViewportPoint; both must derive width and height in the same way or round
// trips drift.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 centre = Position();
    const float height = 2.0f * orthographicSize_;
    const float width = height * Aspect();
    return {centre.x + (viewport.x - 0.5f) * width, centre.y + (viewport.y - 0.5f) * height,
            centre.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Pixels are divided by the real screen size even when SetAspect has fixed another aspect, so the
// screen's edges still meet the view's edges.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return {ScreenToWorldPoint(screen), Vector3::Forward()};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

}  // namespace Engine
