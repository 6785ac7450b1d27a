/*
 * Holds the one touch state shared by the input phase, the scripted screen and the readers. A
 * touch in its last frame is still listed, but the queries here do not count it as down.
 */
#include "engine/input/TouchState.h"

#include <algorithm>

namespace Engine {

TouchState& TouchState::Get() {
    static TouchState state;
    return state;
}

bool TouchState::IsListedDown(int finger) const {
    return std::ranges::any_of(touches,
                               [finger](const Touch& t) { return t.finger == finger && t.IsDown(); });
}

bool TouchState::IsIgnored(int finger) const {
    return std::ranges::find(ignoredFingers, finger) != ignoredFingers.end();
}

int TouchState::DownCount() const {
    return static_cast<int>(std::ranges::count_if(touches, [](const Touch& t) { return t.IsDown(); }));
}

}  // namespace Engine
