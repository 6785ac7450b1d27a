/*
 * Reports touches on the map area as signals. While enabled, the component holds a pointer
 * receiver whose callbacks pass the touch position on as InputPointerDown and InputPointerUp; it
 * keeps no touch state itself.
 */
#include "gameplay/input/InputContainerNotifier.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/platform/Platform.h"

namespace GameSystem::InputSystem {

namespace {

using Vantor::Utils::Signals;

// The screen as it is now, so that a rotation or a resize needs no new registration.
bool OnScreen(Engine::Vector2 point) {
    return Engine::Rect(0.0f, 0.0f, static_cast<float>(Engine::Platform::ScreenWidth()),
                        static_cast<float>(Engine::Platform::ScreenHeight()))
        .Contains(point);
}

}  // namespace

void InputContainerNotifier::OnEnable() {
    // The rectangle stays empty because OnScreen decides what is hit, reading the screen size anew
    // at each test.
    receiver_ = Engine::PointerReceiver(
        Engine::Rect{}, SortOrder, [this](const Engine::Touch& touch) { OnPointerDown(touch); },
        [this](const Engine::Touch& touch) { OnPointerUp(touch); }, &OnScreen);
}

// Assigning an empty receiver lets go of the one whose callbacks point to this object.
void InputContainerNotifier::OnDisable() { receiver_ = Engine::PointerReceiver(); }

void InputContainerNotifier::OnPointerDown(const Engine::Touch& touch) {
    Signals::Get<::Common::InputPointerDown>().Dispatch(touch.position);
}

void InputContainerNotifier::OnPointerUp(const Engine::Touch& touch) {
    Signals::Get<::Common::InputPointerUp>().Dispatch(touch.position);
}

}  // namespace GameSystem::InputSystem
