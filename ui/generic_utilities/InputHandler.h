#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRayHit.h"
#include "engine/reflect/EnumMacro.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace Kelmwick::Utility::GenericUtilities {

ENGINE_ENUM(DistanceType, int, (Inches, 0), (Pixels, 1))
ENGINE_ENUM(SwipeDirection, int, (None, 0), (Left, 1), (Right, 2), (Up, 3), (Down, 4))

struct InputHandlerSettings {
    DistanceType distanceType = DistanceType::Inches;  // the unit of the swipe and joystick thresholds
    float swipeThresholdInches = 3.0f;                 // release speed per second above which a swipe counts
    float swipeThresholdPixels = 800.0f;
    bool isFloatingJoystickCenterPoint = true;  // the centre follows a finger beyond the maximum distance
    float joystickDragThresholdInches = 0.05f;  // dead zone
    float joystickMaxDistanceInches = 0.5f;     // full deflection
    float joystickDragThresholdPixels = 10.0f;
    float joystickMaxDistancePixels = 250.0f;
};

// Touch input for games that drag, swipe or steer with a virtual joystick: the first touch turned into
// per-frame deltas, drag velocities, a swipe direction, joystick axes and ray casts into the scene.
// One instance is kept (a second one destroys itself); what it measures is shared by every reader.
// Main thread only.
class InputHandler : public Engine::Component {
public:
    InputHandlerSettings& Settings() { return settings_; }
    void SetSwipeDistanceType(DistanceType type) { settings_.distanceType = type; }
    void SetSwipeInchesThreshold(float threshold) { settings_.swipeThresholdInches = threshold; }
    void SetSwipePixelsThreshold(float threshold) { settings_.swipeThresholdPixels = threshold; }

    // The kept instance, or null.
    static InputHandler* Instance();
    static float ScreenDPI();
    static float GetScreenDPI();  // the screen's dots per inch (160 when the device tells none)
    // Ignored when null.
    static void SetGameCamera(Engine::Camera* camera);
    static Engine::Camera* GameCamera();

    // The first touch only; all false without one.
    static bool GetMouseButtonDown();  // began this frame
    static bool GetMouseButton();      // down: began, moved or held
    static bool GetMouseButtonUp();    // ended or cancelled this frame
    // (x, y, 0) of the first touch, (0, 0, 0) without one.
    static Engine::Vector3 GetMousePosition();

    // The touch's movement since the previous frame, in pixels and in inches.
    static Engine::Vector2 DeltaMousePosition();
    static Engine::Vector2 DeltaMouseInchesPosition();
    // From where the touch began to where it is (or left).
    static Engine::Vector2 DragVector();
    static float DragMovementTime();
    static Engine::Vector2 DragVelocityPixels();
    static Engine::Vector2 DragVelocityInches();
    // Set in the frame of a release only.
    static SwipeDirection GetSwipeDirection();

    void UpdateJoystick();
    static void DisableJoystick();
    static bool IsActiveJoystick();
    static Engine::Vector2 JoystickCenter();
    static Engine::Vector2 JoystickPosition();
    // (0, 0) when inactive or within the dead zone; else the deflection over the maximum distance, at
    // most of length 1.
    static Engine::Vector2 GetJoystickInput();
    // The raw axes plus the joystick, each clamped to [-1, 1].
    static float GetHorizontal();
    static float GetVertical();
    static Engine::Vector2 GetInput();
    static Engine::Vector3 Get3DInput();

    // What a ray cast asks for: the colliders on a mask's layers, or one collider whatever its layer.
    struct RayTarget {
        RayTarget(int mask) : layerMask(mask) {}                // NOLINT: a mask reads as one
        RayTarget(Engine::Collider2D& one) : collider(&one) {}  // NOLINT: so does a collider
        int layerMask = Engine::Physics::kAllLayers;
        Engine::Collider2D* collider = nullptr;
    };

    // From the game camera through the touch moved by `offset` inches (its z the ray's starting depth).
    // Without a game camera: an error line and a ray that meets nothing.
    static Engine::Ray RayForRaycastWithMousePosition(Engine::Vector3 offset);
    // Along that ray up to `distance`; false with `hit` cleared without a touch down, held or released.
    static bool RaycastWithMousePosition(float distance, int layerMask, Engine::Vector3 offset = {});
    static bool RaycastWithMousePosition(Engine::PhysicsRayHit& hit, float distance,
                                         RayTarget target = Engine::Physics::kAllLayers,
                                         Engine::Vector3 offset = {});

    // The world drag since the touch began over what the ray hits (a miss while held keeps the last).
    static bool DeltaWorldPositionWithRay(Engine::Vector3& delta, Engine::PhysicsRayHit& hit, float distance,
                                          RayTarget target);
    // The world movement over what the ray hits since the last call.
    static bool DeltaWorldPositionWithRayForFrame(Engine::Vector3& delta, Engine::PhysicsRayHit& hit,
                                                  float distance, RayTarget target);
    // The screen movement of a touch that began over what the ray hits.
    static bool DeltaScreenPositionWithRay(Engine::Vector3& delta, Engine::PhysicsRayHit& hit, float distance,
                                           RayTarget target);

    // The first touch is held over the scene, not over an interface element.
    static bool IsPointerOverSceneObject();

    // Every class-wide value back to its start; registered with Resettables.
    static void ResetShared();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateSwipe();

    InputHandlerSettings settings_;
    float currentMaxDistance_ = 0.0f;  // pixels
};

}  // namespace Kelmwick::Utility::GenericUtilities
