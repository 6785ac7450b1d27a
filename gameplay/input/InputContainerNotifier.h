#pragma once

#include "engine/input/PointerReceiver.h"
#include "engine/objects/Component.h"

namespace Engine {
struct Touch;
}

namespace GameSystem::InputSystem {

// The map area of the gameplay screen as a touch receiver: it reports where a pointer went down and
// where it went up (InputPointerDown, InputPointerUp, screen pixels). It spans the whole screen under
// the HUD, so only the touches that no HUD control takes reach the map.
class InputContainerNotifier : public Engine::Component {
public:
    // Below every HUD control, which registers its receiver at 0 or above.
    static constexpr int SortOrder = -100;

    void OnPointerDown(const Engine::Touch& touch);
    void OnPointerUp(const Engine::Touch& touch);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::PointerReceiver receiver_;
};

}  // namespace GameSystem::InputSystem
