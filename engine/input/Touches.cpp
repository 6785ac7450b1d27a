/*
 * Gives bounds-checked access to the current touch list and to the multi-touch switch in the
 * shared TouchState.
 */
#include "engine/input/Touches.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/input/TouchState.h"

namespace Engine {

int Touches::Count() {
    return static_cast<int>(TouchState::Get().touches.size());
}

// The reference leads into a list that the next input phase changes, so copy the Touch to keep it
// longer.
const Touch& Touches::At(int index) {
    const auto& touches = TouchState::Get().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range(
            fmt::format("Touch index {} is outside the {} touches listed", index, touches.size()));
    }
    return touches[static_cast<size_t>(index)];
}

bool Touches::MultiTouchEnabled() {
    return TouchState::Get().multiTouchEnabled;
}
void Touches::SetMultiTouchEnabled(bool enabled) {
    TouchState::Get().multiTouchEnabled = enabled;
}

}  // namespace Engine
