#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

// The preset vibration patterns, by their numbers.
ENGINE_ENUM(HapticPreset, int, (Selection, 0), (Success, 1), (Warning, 2), (Failure, 3), (LightImpact, 4),
            (MediumImpact, 5), (HeavyImpact, 6), (RigidImpact, 7), (SoftImpact, 8))

// A recorded haptic pattern asset.
struct HapticClip {
    std::string name;
    float durationSeconds = 0;
};

ENGINE_ENUM(HapticsCallKind, int, (InitializeController, 0), (SetControllerEnabled, 1), (InitializeRuntime, 2),
            (ReleaseRuntime, 3), (PlayPreset, 4), (PlayClip, 5), (PlayEmphasis, 6), (PlayConstant, 7), (Stop, 8))

// One call the service received, as tests read it. Only the members of its kind are set.
struct HapticsCall {
    HapticsCallKind kind = HapticsCallKind::InitializeController;
    int preset = -1;               // PlayPreset
    std::string clip;              // PlayClip: the clip's name
    float amplitude = 0;           // PlayEmphasis, PlayConstant (0..1)
    float frequency = 0;           // PlayEmphasis, PlayConstant (0..1)
    float durationSeconds = 0;     // PlayClip, PlayConstant
    bool enabled = false;          // SetControllerEnabled
    // A play that vibrated, or an init, release or stop that changed the state.
    bool effective = false;

    bool operator==(const HapticsCall&) const = default;
};

// The simulated haptics service: the device's support (Platform::Device(): `hapticsHardware`, and the
// platform version: Android API level, iOS major version), a controller that is initialised once and
// switched on or off, a runtime that is initialised and released (released while full-screen ads
// play), and the effects. An effect vibrates only on a supported device with the controller
// initialised and on and the runtime initialised; it plays for its duration in frame-loop real time
// (a new effect replaces the running one). Every call is recorded; the last kRecordedCalls are kept.
// Main thread only.
class HapticsService : public SimulatedService<HapticsService> {
public:
    static constexpr std::string_view kResetName = "Engine.HapticsService";
    static constexpr int kMinimumAndroidApiLevel = 26;
    static constexpr int kMinimumIosMajorVersion = 13;
    static constexpr float kEmphasisSeconds = 0.05f;
    static constexpr size_t kRecordedCalls = 256;

    // The device has the hardware and a supported platform version.
    bool IsSupported() const;
    bool IsVersionSupported() const;

    void InitializeController();
    bool IsControllerInitialized() const { return controllerInitialized_; }
    void SetControllerEnabled(bool enabled);
    bool IsControllerEnabled() const { return controllerEnabled_; }

    void InitializeRuntime();
    // Does nothing when the runtime is not initialised.
    void ReleaseRuntime();
    bool IsRuntimeInitialized() const { return runtimeInitialized_; }

    // An unknown preset number is refused with an error line.
    void PlayPreset(int preset);
    // A clip without a positive duration plays nothing, with an error line.
    void PlayClip(const HapticClip& clip);
    // Amplitude and frequency are clamped to 0..1 (not a number: 0).
    void PlayEmphasis(float amplitude, float frequency);
    // A duration that is not a positive number plays nothing, with an error line.
    void PlayConstant(float amplitude, float frequency, float durationSeconds);
    bool IsPlaying() const;
    void Stop();

    // ---- steering ----
    // The last kRecordedCalls calls since the last clear, in order.
    const std::vector<HapticsCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    friend class SimulatedService<HapticsService>;
    HapticsService() = default;
    bool CanVibrate() const;
    // Starts an effect of `seconds` when the service can vibrate; returns whether it did.
    bool StartEffect(double seconds);
    HapticsCall& Record(HapticsCallKind kind);

    bool controllerInitialized_ = false;
    bool controllerEnabled_ = true;  // a fresh controller is on
    bool runtimeInitialized_ = false;
    double playingUntil_ = 0;  // frame-loop real time
    bool playing_ = false;
    std::vector<HapticsCall> calls_;
};

}  // namespace Engine
