#pragma once

#include <array>
#include <cstdint>

#include "core/Forward.h"
#include "core/data/gameplay/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/physics/PhysicsHit2D.h"

namespace Engine {
class Camera;
}

namespace GameSystem::InputSystem {

// Turns the pointer sequences on the map into taps: a pointer-up of one finger that went down alone,
// while input is Started and no pan or zoom has happened since the last decided tap, casts a point at
// the touched world spot and dispatches InputClicked with the hits (at most MaxHits). A pan or zoom
// swallows the next pointer-up and is then forgotten. Multi-touch is on only while the application is
// in gameplay.
class InputController : public Engine::Component {
public:
    static constexpr int MaxHits = 4;

    // Forgets the touch count of the last pointer-down; the level controller calls it when a level is
    // prepared and when it is continued.
    void ResetTouchCount() { touchDownCount_ = 0; }
    int32_t TouchDownCount() const { return touchDownCount_; }

protected:
    void Awake() override;

private:
    void OnAppStateChanged(Managers::AppState previous, Managers::AppState current);
    void OnInputStateChanged(InputState state);
    void OnInputPointerDown(Engine::Vector2 screenPosition);
    void OnInputPointerUp(Engine::Vector2 screenPosition);
    void OnCameraMoved();
    void CastTap(Engine::Vector2 screenPosition);

    Engine::WeakRef<Engine::Camera> cam_;
    int32_t touchDownCount_ = 0;
    bool isPanOrZooming_ = false;
    InputState currentState_ = InputState::Finished;
    std::array<Engine::PhysicsHit2D, MaxHits> hits_{};
};

}  // namespace GameSystem::InputSystem
