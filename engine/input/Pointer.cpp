/*
 * Answers each pointer query straight from the shared TouchState; nothing is stored here, so
 * results change only when that state does.
 */
#include "engine/input/Pointer.h"

#include "engine/input/TouchState.h"

namespace Engine {

bool Pointer::WentDown() {
    return TouchState::Get().pointerWentDown;
}
bool Pointer::IsDown() {
    return TouchState::Get().DownCount() > 0;
}
bool Pointer::WentUp() {
    return TouchState::Get().pointerWentUp;
}
Vector2 Pointer::Position() {
    return TouchState::Get().pointerPosition;
}

}  // namespace Engine
