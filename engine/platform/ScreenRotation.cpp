/*
 * Records the orientation and the auto-rotation flags in one static State that the reset action
 * replaces with defaults. The two are set independently. AutoRotation returns a reference to the
 * live flags, so a later set or reset shows through it.
 */
#include "engine/platform/ScreenRotation.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

struct State {
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    AutoRotationFlags flags;
};

State& Current() {
    static State state;
    return state;
}

const bool registered = Resettables::Register("Engine.ScreenRotation", [] { Current() = State{}; });

}  // namespace

ScreenOrientation ScreenRotation::Orientation() {
    return Current().orientation;
}
void ScreenRotation::SetOrientation(ScreenOrientation orientation) {
    Current().orientation = orientation;
}
const AutoRotationFlags& ScreenRotation::AutoRotation() {
    return Current().flags;
}
void ScreenRotation::SetAutoRotation(const AutoRotationFlags& flags) {
    Current().flags = flags;
}

}  // namespace Engine
