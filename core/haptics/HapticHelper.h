#pragma once

#include "core/haptics/HapticType.h"

namespace Engine {
struct HapticClip;
}  // namespace Engine

namespace Common {

// The game's one entry to vibration: every effect is gated on the player's saved choice
// (GlobalSaveData::IsHapticEnabled), and the haptics runtime is bound lazily before effects and
// released while full-screen ads play.
class HapticHelper {
public:
    // The device meets the haptics minimum requirements.
    static bool IsHapticSupported();
    static bool IsEnabled();

    // Initialises the controller and the runtime; in the SDK's first session the saved choice becomes
    // the device's support. Then applies the saved choice.
    static void Init();
    // Saves the choice and switches the controller on or off.
    static void SetHapticStatus(bool on);

    // Initialises the runtime unless it is bound (on a supported platform version only).
    static void BindHaptics();
    // Releases the runtime when it is bound (on a supported platform version only).
    static void ReleaseHaptics();

    // None plays nothing.
    static void Play(HapticType type);
    static void Play(const Engine::HapticClip& clip);
    // One emphasis at amplitude sqrt(intensity); does not bind the runtime first.
    static void Play(float intensity, float sharpness);
    // A constant effect at amplitude sqrt(intensity) for `time` seconds.
    static void Play(float intensity, float sharpness, float time);
    // Stops a running effect, whatever the saved choice.
    static void Stop();
};

}  // namespace Common
