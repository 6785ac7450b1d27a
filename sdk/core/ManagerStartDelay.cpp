/*
 * Sorts one signed float into no wait, a wait in seconds or a wait in frames, and fills only the
 * field that belongs to the chosen kind.
 */
#include "sdk/core/ManagerStartDelay.h"

#include <climits>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/numbers/Rounding.h"

namespace Kelmwick::DaduzidozURE::Core {

ManagerStartDelay ManagerStartDelay::From(float initializeDelay) {
    ManagerStartDelay delay;
    if (!std::isfinite(initializeDelay) || Engine::Math::Approximately(initializeDelay, 0.0f)) return delay;
    if (initializeDelay > 0.0f) {
        delay.kind = Kind::RealSeconds;
        delay.seconds = initializeDelay;
        return delay;
    }
    const double frames = Engine::Numbers::RoundHalfToEven(std::fabs(static_cast<double>(initializeDelay)));
    // Compared as a double before the cast, because converting a value beyond int's range is
    // undefined. -2.5 gives 2 frames; -0.5 gives 0 and so no wait.
    delay.frames = frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(frames);
    delay.kind = delay.frames > 0 ? Kind::Frames : Kind::None;
    return delay;
}

}  // namespace Kelmwick::DaduzidozURE::Core
