#pragma once

#include "engine/objects/Component.h"

namespace GameSystem::InputSystem {

// Stand-in of tap input; records its calls (tap input replaces it).
class InputController : public Engine::Component {
public:
    void ResetTouchCount() { ++resetTouchCountCalls_; }
    int ResetTouchCountCalls() const { return resetTouchCountCalls_; }

private:
    int resetTouchCountCalls_ = 0;
};

}  // namespace GameSystem::InputSystem
