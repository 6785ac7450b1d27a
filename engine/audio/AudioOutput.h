#pragma once

namespace Engine {

// The device's audio output switch. It runs at start-up and after a reset; while it is stopped the
// sources go on playing unheard. Main thread only.
class AudioOutput {
public:
    static void Start();
    static void Stop();
    static bool IsRunning();
};

}  // namespace Engine
