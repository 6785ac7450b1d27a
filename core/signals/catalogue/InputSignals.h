#pragma once

#include <cstdint>
#include <span>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "engine/Forward.h"

// Map input and the camera.
namespace Common {

// The level's input state changed (started, paused, finished).
VANTOR_SIGNAL(Common, InputStateChanged, GameSystem::InputSystem::InputState);
// A pointer went down on the map; its screen position in pixels.
VANTOR_SIGNAL(Common, InputPointerDown, Engine::Vector2);
// A pointer went up; its screen position in pixels.
VANTOR_SIGNAL(Common, InputPointerUp, Engine::Vector2);
// A tap on the map: the caster's reused hit buffer and the number of its entries that are valid. The
// buffer lives only for the dispatch.
VANTOR_SIGNAL(Common, InputClicked, std::span<const Engine::PhysicsHit2D>, int32_t);
// A pan began.
VANTOR_SIGNAL(Common, CameraPanTriggered);
// A zoom began.
VANTOR_SIGNAL(Common, CameraZoomTriggered);
// The camera zoomed; its new orthographic size.
VANTOR_SIGNAL(Common, CameraZoomUpdated, float);
VANTOR_SIGNAL(Common, HintSystemUnlocked);

}  // namespace Common
