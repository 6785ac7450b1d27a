/*
 * Keeps one shared record of the first touch and lets static readers query it. Awake chooses the
 * kept instance and fills in the screen density and camera; each Update then advances the
 * positions, times and joystick, and works out the swipe last from those fresh values. Thresholds
 * belong to the instance, so joystick input also needs a kept one. The world-drag ray methods
 * advance their own points when called, not in Update, so their results depend on how regularly
 * the caller asks.
 */
#include "ui/generic_utilities/InputHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resettables.h"
#include "engine/input/InputAxes.h"
#include "engine/input/Touches.h"
#include "engine/log/Log.h"
#include "engine/objects/WeakRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPointerRouter.h"

namespace Kelmwick::Utility::GenericUtilities {

namespace {

using Engine::PhysicsRayHit;
using Engine::Vector2;
using Engine::Vector3;

// What every reader of the handler shares.
struct SharedInput {
    InputHandler* instance = nullptr;
    // Filled by Awake and 0 before it. Inch conversions divide or multiply by it, so they need a
    // handler that has woken.
    float screenDpi = 0.0f;
    Engine::WeakRef<Engine::Camera> gameCamera;
    Vector2 deltaMousePosition;
    SwipeDirection swipeDirection = SwipeDirection::None;
    bool isActiveJoystick = false;
    Vector2 joystickCenter;
    Vector2 joystickPosition;
    Vector3 firstMousePosition;
    Vector3 lastMousePosition;
    // The two world-drag methods both write these ray points; Update does not touch them.
    Vector3 firstRayWorldPosition;
    Vector3 lastRayWorldPosition;
    // Set when a touch begins over the target, cleared by Update on release.
    bool isActiveDeltaScreenPositionWithRay = false;
    // Both times are scaled game time, so drag velocities follow the time scale.
    float mouseDownTime = 0.0f;
    float dragTime = 0.0f;
};

// A function-local static is built on first use, so it is ready even if another file's static
// initialiser asks for it.
SharedInput& Shared() {
    static SharedInput shared;
    return shared;
}

// The variable exists to make the registration run during static initialisation.
const bool registered = Engine::Resettables::Register("Kelmwick.Utility.GenericUtilities.InputHandler",
                                                      [] { InputHandler::ResetShared(); });

const Engine::Touch* FirstTouch() {
    return Engine::Touches::Count() > 0 ? &Engine::Touches::At(0) : nullptr;
}

// Without a touch every test answers false. GetMouseButtonUp relies on this, since its negated
// test would otherwise report a release when no finger is there.
bool FirstTouchIn(bool (*test)(const Engine::Touch&)) {
    const Engine::Touch* touch = FirstTouch();
    return touch != nullptr && test(*touch);
}

// The length must be the offset's own magnitude; the caller already has it, so it is passed in.
Vector2 DirectionOf(Vector2 offset, float length) {
    // A finger right on the centre points nowhere.
    return length > 0.0f ? offset / length : Vector2::Zero();
}

}  // namespace

InputHandler* InputHandler::Instance() {
    return Shared().instance;
}

float InputHandler::ScreenDPI() {
    return Shared().screenDpi;
}

// Asks the platform on each call, whereas ScreenDPI returns the value Awake stored.
float InputHandler::GetScreenDPI() {
    return Engine::Platform::EffectiveDpi();
}

void InputHandler::SetGameCamera(Engine::Camera* camera) {
    if (camera != nullptr) Shared().gameCamera = camera;
}

Engine::Camera* InputHandler::GameCamera() {
    return Shared().gameCamera.Get();
}

bool InputHandler::GetMouseButtonDown() {
    return FirstTouchIn([](const Engine::Touch& t) { return t.phase == Engine::TouchPhase::Began; });
}

bool InputHandler::GetMouseButton() {
    return FirstTouchIn([](const Engine::Touch& t) { return t.IsDown(); });
}

bool InputHandler::GetMouseButtonUp() {
    return FirstTouchIn([](const Engine::Touch& t) { return !t.IsDown(); });
}

// Zero is also a real screen position, so it does not by itself prove that there is no touch.
Vector3 InputHandler::GetMousePosition() {
    const Engine::Touch* touch = FirstTouch();
    return touch != nullptr ? Vector3{touch->position} : Vector3::Zero();
}

Vector2 InputHandler::DeltaMousePosition() {
    return Shared().deltaMousePosition;
}

// At 160 dots per inch, 80 pixels are 0.5 inch.
Vector2 InputHandler::DeltaMouseInchesPosition() {
    return Shared().deltaMousePosition / Shared().screenDpi;
}

Vector2 InputHandler::DragVector() {
    return (Shared().lastMousePosition - Shared().firstMousePosition).XY();
}

float InputHandler::DragMovementTime() {
    return Shared().dragTime - Shared().mouseDownTime;
}

// An average over the whole drag: 400 pixels in 0.25 seconds give 1600 per second, however fast
// the last stretch was.
Vector2 InputHandler::DragVelocityPixels() {
    return DragVector() / DragMovementTime();
}

Vector2 InputHandler::DragVelocityInches() {
    return DragVector() / Shared().screenDpi / DragMovementTime();
}

SwipeDirection InputHandler::GetSwipeDirection() {
    return Shared().swipeDirection;
}

void InputHandler::UpdateJoystick() {
    SharedInput& shared = Shared();
    const Vector2 position = GetMousePosition().XY();
    // The first call of a touch plants the centre under the finger and fixes the maximum distance
    // in pixels. Settings changed during the drag take effect at the next activation; 0.5 inch at
    // 160 dots per inch becomes 80 pixels.
    if (!shared.isActiveJoystick) {
        shared.joystickCenter = position;
        shared.isActiveJoystick = true;
        currentMaxDistance_ = settings_.distanceType == DistanceType::Pixels
                                  ? settings_.joystickMaxDistancePixels
                                  : settings_.joystickMaxDistanceInches * shared.screenDpi;
    }
    const Vector2 offset = position - shared.joystickCenter;
    const float distance = offset.Magnitude();
    const Vector2 direction = DirectionOf(offset, distance);
    const bool beyond = distance > currentMaxDistance_;
    // Drags the centre along until the finger is exactly the maximum away. With a maximum of 80,
    // centre (100, 100) and finger (200, 100), the centre moves to (120, 100) and the knob sits
    // under the finger; a fixed centre would hold the knob at (180, 100).
    if (settings_.isFloatingJoystickCenterPoint && beyond)
        shared.joystickCenter = position - direction * currentMaxDistance_;
    shared.joystickPosition = shared.joystickCenter + (beyond ? direction * currentMaxDistance_ : offset);
}

void InputHandler::DisableJoystick() {
    // Centre and knob keep their last values; clearing the flag is enough, because the next
    // UpdateJoystick plants a new centre.
    Shared().isActiveJoystick = false;
}

bool InputHandler::IsActiveJoystick() {
    return Shared().isActiveJoystick;
}

Vector2 InputHandler::JoystickCenter() {
    return Shared().joystickCenter;
}

Vector2 InputHandler::JoystickPosition() {
    return Shared().joystickPosition;
}

Vector2 InputHandler::GetJoystickInput() {
    const SharedInput& shared = Shared();
    const InputHandler* kept = shared.instance;
    if (!shared.isActiveJoystick || kept == nullptr) return Vector2::Zero();
    const InputHandlerSettings& settings = kept->settings_;
    const float deadZone = settings.distanceType == DistanceType::Pixels
                               ? settings.joystickDragThresholdPixels
                               : settings.joystickDragThresholdInches * shared.screenDpi;
    const Vector2 deflection = shared.joystickPosition - shared.joystickCenter;
    // The dead zone is cut off, not subtracted: with 0.05 and 0.5 inch the input jumps from 0 to
    // just above 0.1 at its edge.
    if (deflection.Magnitude() <= deadZone) return Vector2::Zero();
    const Vector2 input = deflection / kept->currentMaxDistance_;
    // The deflection is already capped at the maximum, so this catches a length that rounding
    // pushed slightly over 1.
    return input.Magnitude() > 1.0f ? input.Normalized() : input;
}

float InputHandler::GetHorizontal() {
    return std::clamp(Engine::InputAxes::GetRaw(Engine::InputAxes::kHorizontal) + GetJoystickInput().x, -1.0f,
                      1.0f);
}

float InputHandler::GetVertical() {
    return std::clamp(Engine::InputAxes::GetRaw(Engine::InputAxes::kVertical) + GetJoystickInput().y, -1.0f,
                      1.0f);
}

// The axes are clamped one by one, so a full diagonal from the raw axes has length about 1.41, not
// 1.
Vector2 InputHandler::GetInput() {
    return {GetHorizontal(), GetVertical()};
}

// Vertical input goes to z, for movement on a ground plane with y up.
Vector3 InputHandler::Get3DInput() {
    return {GetHorizontal(), 0.0f, GetVertical()};
}

Engine::Ray InputHandler::RayForRaycastWithMousePosition(Vector3 offset) {
    const Engine::Camera* camera = GameCamera();
    if (camera == nullptr) {
        Engine::Log::Error("InputHandler: no game camera to cast a ray from; the ray meets nothing");
        return {};
    }
    // Offsets are in inches, so they cover the same distance on any screen: 0.5 at 160 dots per
    // inch shifts the ray by 80 pixels.
    const float dpi = Shared().screenDpi;
    const Vector3 touch = GetMousePosition();
    return camera->ScreenPointToRay({touch.x + offset.x * dpi, touch.y + offset.y * dpi, offset.z * dpi});
}

bool InputHandler::RaycastWithMousePosition(float distance, int layerMask, Vector3 offset) {
    PhysicsRayHit hit;
    return RaycastWithMousePosition(hit, distance, layerMask, offset);
}

bool InputHandler::RaycastWithMousePosition(PhysicsRayHit& hit, float distance, RayTarget target,
                                            Vector3 offset) {
    hit = {};
    // Checked before the ray is built, so frames without a touch do not log the missing-camera
    // error.
    if (FirstTouch() == nullptr) return false;
    const Engine::Ray ray = RayForRaycastWithMousePosition(offset);
    // A given collider takes precedence, and the layer mask is then not consulted.
    return target.collider != nullptr ? target.collider->Raycast(ray, distance, hit)
                                      : Engine::Physics::Raycast(ray, distance, target.layerMask, hit);
}

bool InputHandler::DeltaWorldPositionWithRay(Vector3& delta, PhysicsRayHit& hit, float distance,
                                             RayTarget target) {
    SharedInput& shared = Shared();
    const bool hitNow = RaycastWithMousePosition(hit, distance, target);
    if (hitNow) {
        // A beginning touch also counts as down, so both points are set and the drag starts at
        // zero. In the release frame neither is written, and the last held point stands.
        if (GetMouseButtonDown()) shared.firstRayWorldPosition = hit.point;
        if (GetMouseButton()) shared.lastRayWorldPosition = hit.point;
    } else if (!GetMouseButton()) {
        delta = Vector3::Zero();
        return false;
    }
    delta = shared.lastRayWorldPosition - shared.firstRayWorldPosition;
    return true;
}

bool InputHandler::DeltaWorldPositionWithRayForFrame(Vector3& delta, PhysicsRayHit& hit, float distance,
                                                     RayTarget target) {
    SharedInput& shared = Shared();
    delta = Vector3::Zero();
    if (!RaycastWithMousePosition(hit, distance, target)) return false;
    // Starting both points here and returning false keeps the jump from the previous touch's last
    // point out of the result.
    if (GetMouseButtonDown()) {
        shared.firstRayWorldPosition = hit.point;
        shared.lastRayWorldPosition = hit.point;
        return false;
    }
    // A miss leaves the last point alone, so the movement arrives with the next hit: from x 2, a
    // miss and then a hit at 5 give 3.
    delta = hit.point - shared.lastRayWorldPosition;
    shared.lastRayWorldPosition = hit.point;
    return true;
}

bool InputHandler::DeltaScreenPositionWithRay(Vector3& delta, PhysicsRayHit& hit, float distance,
                                              RayTarget target) {
    SharedInput& shared = Shared();
    delta = Vector3::Zero();
    // Only the beginning has to hit the target. Once the flag is set, the drag goes on when the
    // ray leaves it, and hit describes just this call's cast.
    if (RaycastWithMousePosition(hit, distance, target) && GetMouseButtonDown())
        shared.isActiveDeltaScreenPositionWithRay = true;
    if (!shared.isActiveDeltaScreenPositionWithRay) return false;
    const Vector3 position = GetMousePosition();
    if (GetMouseButtonDown()) {
        shared.firstMousePosition = position;
        shared.lastMousePosition = position;
        return false;
    }
    delta = position - shared.lastMousePosition;
    shared.lastMousePosition = position;
    return true;
}

bool InputHandler::IsPointerOverSceneObject() {
    return GetMouseButton() && !Engine::UI::UiPointerRouter::IsPointerOverUi(GetMousePosition().XY());
}

void InputHandler::ResetShared() {
    // This also forgets the kept instance, so Update does nothing until a handler wakes again.
    Shared() = {};
}

void InputHandler::Awake() {
    SharedInput& shared = Shared();
    // A duplicate returns before it writes anything, leaving the kept handler's values intact.
    if (shared.instance != nullptr && shared.instance != this) {
        Engine::Destroy(this);
        return;
    }
    shared.instance = this;
    shared.screenDpi = GetScreenDPI();
    // Without a main camera, one set earlier through SetGameCamera stays.
    if (Engine::Camera* main = Engine::Camera::Main()) shared.gameCamera = main;
    DisableJoystick();
}

void InputHandler::Update() {
    SharedInput& shared = Shared();
    if (shared.instance != this) return;  // a second instance waiting for its destruction
    const Vector3 position = GetMousePosition();
    // Tested first because a touch that began also counts as down; the next branch would measure a
    // jump from the previous touch's position.
    if (GetMouseButtonDown()) {
        shared.firstMousePosition = position;
        shared.lastMousePosition = position;
        shared.deltaMousePosition = Vector2::Zero();
        shared.mouseDownTime = Engine::Time::ScaledTime();
        UpdateJoystick();
    } else if (GetMouseButton() || GetMouseButtonUp()) {
        // The delta has to be taken before the last position is overwritten.
        shared.deltaMousePosition = (position - shared.lastMousePosition).XY();
        shared.lastMousePosition = position;
        // Updated in the release frame too, so the swipe's velocity covers the full drag.
        shared.dragTime = Engine::Time::ScaledTime();
        if (GetMouseButtonUp()) {
            shared.isActiveDeltaScreenPositionWithRay = false;
            DisableJoystick();
        } else {
            UpdateJoystick();
        }
    } else {
        shared.deltaMousePosition = Vector2::Zero();
        DisableJoystick();
    }
    // Runs after the branches because it needs this frame's last position and drag time.
    UpdateSwipe();
}

void InputHandler::UpdateSwipe() {
    SharedInput& shared = Shared();
    // Cleared every frame, so a direction lasts for the release frame alone.
    shared.swipeDirection = SwipeDirection::None;
    if (!GetMouseButtonUp()) return;
    const bool pixels = settings_.distanceType == DistanceType::Pixels;
    const Vector2 velocity = pixels ? DragVelocityPixels() : DragVelocityInches();
    const float threshold = pixels ? settings_.swipeThresholdPixels : settings_.swipeThresholdInches;
    // Written as a negation so that a NaN speed, from no movement in no time, is rejected as well.
    if (!(velocity.Magnitude() > threshold)) return;
    // The larger component decides and a tie goes to the vertical: (600, -900) pixels per second
    // has length about 1082, passes a threshold of 800 and gives Down.
    if (std::abs(velocity.x) > std::abs(velocity.y))
        shared.swipeDirection = velocity.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    else
        shared.swipeDirection = velocity.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void InputHandler::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the kept instance.
    if (Shared().instance == this) Shared().instance = nullptr;
}

}  // namespace Kelmwick::Utility::GenericUtilities
