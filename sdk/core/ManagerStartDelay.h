#pragma once

namespace Kelmwick::DaduzidozURE::Core {

// How long the facade waits before it initialises a manager: an InitializeDelay of about 0 starts it
// at once, d > 0 waits d real seconds, d < 0 waits |d| frames (rounded half to even; 0 frames: at once).
struct ManagerStartDelay {
    enum class Kind { None, RealSeconds, Frames };

    Kind kind = Kind::None;
    float seconds = 0.0f;
    int frames = 0;

    // A delay that is not a finite number starts at once.
    static ManagerStartDelay From(float initializeDelay);
};

}  // namespace Kelmwick::DaduzidozURE::Core
