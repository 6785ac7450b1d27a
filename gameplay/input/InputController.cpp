/*
 * Decides which pointer-ups on the map are taps and casts those into the world. A pointer-down
 * stores how many fingers are on the screen, a camera signal sets a flag, and the pointer-up
 * weighs both before CastTap looks up the colliders and dispatches InputClicked. All of it arrives
 * by signals subscribed in Awake, and input counts as Finished until an InputStateChanged says
 * otherwise.
 */
#include "gameplay/input/InputController.h"

#include <span>

#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/input/Touches.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace GameSystem::InputSystem {

namespace {

using ::Common::AppLog;
using Vantor::Utils::Signals;

}  // namespace

void InputController::Awake() {
    cam_ = Engine::Camera::Main();
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &InputController::OnAppStateChanged);
    Subscribe(Signals::Get<::Common::InputStateChanged>(), &InputController::OnInputStateChanged);
    Subscribe(Signals::Get<::Common::InputPointerDown>(), &InputController::OnInputPointerDown);
    Subscribe(Signals::Get<::Common::InputPointerUp>(), &InputController::OnInputPointerUp);
    Subscribe(Signals::Get<::Common::CameraZoomTriggered>(), &InputController::OnCameraMoved);
    Subscribe(Signals::Get<::Common::CameraPanTriggered>(), &InputController::OnCameraMoved);
}

void InputController::OnAppStateChanged(Managers::AppState /*previous*/, Managers::AppState current) {
    Engine::Touches::SetMultiTouchEnabled(current == Managers::AppState::Gameplay);
}

void InputController::OnInputStateChanged(InputState state) { currentState_ = state; }

void InputController::OnInputPointerDown(Engine::Vector2 /*screenPosition*/) {
    // A second finger landing raises the stored count to 2, which rules out a tap for both fingers
    // until the next pointer-down.
    if (currentState_ == InputState::Started) touchDownCount_ = Engine::Touches::Count();
}

// Noted in any input state, so a pan seen before or during a pause still counts after it.
void InputController::OnCameraMoved() { isPanOrZooming_ = true; }

void InputController::OnInputPointerUp(Engine::Vector2 screenPosition) {
    // Returning here leaves the pan flag as it is; a pointer-up while paused does not use it up.
    if (currentState_ != InputState::Started) return;
    // The lifted finger is still listed in the frame it ends, so a lone finger reads as one touch.
    if (touchDownCount_ == 1 && Engine::Touches::Count() == 1) {
        if (!isPanOrZooming_) {
            CastTap(screenPosition);
            return;
        }
        AppLog::TestFlight("Input Cancelled due to PanOrZoom Protection !", "OnInputPointerUp");
    }
    // Reached after a cancelled tap and after a touch of several fingers; a delivered tap returns
    // earlier, with the flag already false.
    isPanOrZooming_ = false;
}

void InputController::CastTap(Engine::Vector2 screenPosition) {
    // The camera may have been missing at Awake or destroyed since, so it is looked up again.
    if (cam_ == nullptr) cam_ = Engine::Camera::Main();
    const Engine::Camera* camera = cam_.Get();
    if (camera == nullptr) {
        AppLog::Error("No main camera to place the tap in the world; the tap is dropped", "OnInputPointerUp");
        return;
    }
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    const int count = Engine::Physics::CastPoint({world.x, world.y}, hits_);
    // The span covers the whole buffer of 4, of which only the first count entries belong to this
    // tap; the rest may be left from earlier ones.
    if (count > 0) Signals::Get<::Common::InputClicked>().Dispatch(std::span<const Engine::PhysicsHit2D>(hits_), count);
}

}  // namespace GameSystem::InputSystem
