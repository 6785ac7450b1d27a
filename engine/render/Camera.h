#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace Engine {

// An orthographic camera at its object's position, looking along +z (its rotation is not used) and
// showing the whole screen. The orthographic size is half the visible height in world units; the
// aspect is width over height, the screen's unless set.
//
// Points: world units; viewport (0, 0) bottom left to (1, 1) top right; screen pixels, origin bottom
// left. The z of a viewport or screen point is the depth in front of the camera (world z minus the
// camera's z), so a screen point with z 0 lies in the camera's own plane.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5.0f;

    Camera();
    ~Camera() override;

    // The first camera, in creation order, that is marked main and active and enabled; null when none.
    static Camera* Main();
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }

    float OrthographicSize() const { return orthographicSize_; }
    // A size that is not a positive finite number is refused with an error line.
    void SetOrthographicSize(float size);
    float Aspect() const;
    // Fixes the aspect (refused with an error line unless positive and finite) until ResetAspect.
    void SetAspect(float aspect);
    void ResetAspect() { aspect_.reset(); }

    Vector3 Position() const;
    // The screen in pixels, at least 1 each way.
    static int PixelWidth();
    static int PixelHeight();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    static Vector3 ScreenToViewportPoint(Vector3 screen);
    static Vector3 ViewportToScreenPoint(Vector3 viewport);
    // The ray along the view (+z) through a screen point; it starts at the point's depth (its z), so
    // depth 0 starts it in the camera's own plane.
    Ray ScreenPointToRay(Vector3 screen) const;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    std::optional<float> aspect_;
    bool main_ = false;
};

}  // namespace Engine
