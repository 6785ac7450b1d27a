/*
 * Models a vibrating device as a few flags and a deadline. Every control or play method first
 * records its call, then changes the flags or asks StartEffect, which refuses unless CanVibrate
 * holds. Whether the call had an effect is written back to that record. No timer ends an effect;
 * IsPlaying compares the clock with the deadline when asked.
 */
#include "engine/services/HapticsService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <iterator>

#include "engine/core/KeepLast.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// How long each preset pattern vibrates, by preset number.
constexpr float kPresetSeconds[] = {0.03f, 0.3f, 0.3f, 0.4f, 0.04f, 0.06f, 0.08f, 0.05f, 0.06f};
// Presets index the table directly, so it needs one entry for each number from 0 to 8. The check
// counts from SoftImpact, which therefore has to stay the last preset.
static_assert(std::size(kPresetSeconds) == static_cast<size_t>(HapticPreset::SoftImpact) + 1);

// NaN is tested first because std::clamp would pass it through.
float Unit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

bool PositiveSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0; }

// The major version of an operating-system text such as "iOS 17.2"; 0 when it has none.
int MajorVersion(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    int major = 0;
    // For "iOS 17.2" the digits give 1, then 17, and the dot ends the loop. The bound on major
    // keeps the result at 99999 or less, so a long run of digits cannot overflow the int.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && major < 10000; ++i) {
        major = major * 10 + (text[i] - '0');
    }
    return major;
}

}  // namespace

bool HapticsService::IsVersionSupported() const {
    if (Platform::IsIPhone()) return MajorVersion(Platform::OperatingSystem()) >= kMinimumIosMajorVersion;
    return Platform::ApiLevel() >= kMinimumAndroidApiLevel;
}

bool HapticsService::IsSupported() const { return Platform::Device().hapticsHardware && IsVersionSupported(); }

// The reference points into calls_, so a caller finishes filling it before anything else is
// recorded.
HapticsCall& HapticsService::Record(HapticsCallKind kind) {
    HapticsCall& call = KeepLast(calls_, kRecordedCalls);
    call.kind = kind;
    return call;
}

void HapticsService::InitializeController() {
    // The flag is read before it is set, so a repeated call is recorded as not effective.
    Record(HapticsCallKind::InitializeController).effective = !controllerInitialized_;
    controllerInitialized_ = true;
}

void HapticsService::SetControllerEnabled(bool enabled) {
    HapticsCall& call = Record(HapticsCallKind::SetControllerEnabled);
    call.enabled = enabled;
    call.effective = controllerEnabled_ != enabled;
    controllerEnabled_ = enabled;
    // Switching back on does not resume the effect; a new play is needed.
    if (!enabled) playing_ = false;
}

void HapticsService::InitializeRuntime() {
    Record(HapticsCallKind::InitializeRuntime).effective = !runtimeInitialized_;
    runtimeInitialized_ = true;
}

void HapticsService::ReleaseRuntime() {
    Record(HapticsCallKind::ReleaseRuntime).effective = runtimeInitialized_;
    if (runtimeInitialized_) playing_ = false;
    runtimeInitialized_ = false;
}

bool HapticsService::CanVibrate() const {
    return controllerInitialized_ && controllerEnabled_ && runtimeInitialized_ && IsSupported();
}

bool HapticsService::StartEffect(double seconds) {
    if (!CanVibrate()) return false;
    playing_ = true;
    // The new deadline overwrites the old one even when it is earlier: preset 0 played after a 2
    // second clip ends after 0.03 seconds.
    playingUntil_ = Time::RealtimeAsDouble() + seconds;
    return true;
}

void HapticsService::PlayPreset(int preset) {
    HapticsCall& call = Record(HapticsCallKind::PlayPreset);
    call.preset = preset;
    // Guards the table lookup below; the refused number has already been recorded.
    if (!IsDefined(static_cast<HapticPreset>(preset))) {
        Log::Error(fmt::format("Haptics: unknown preset {}; nothing plays", preset));
        return;
    }
    call.effective = StartEffect(kPresetSeconds[preset]);
}

void HapticsService::PlayClip(const HapticClip& clip) {
    HapticsCall& call = Record(HapticsCallKind::PlayClip);
    call.clip = clip.name;
    call.durationSeconds = clip.durationSeconds;
    if (!PositiveSeconds(clip.durationSeconds)) {
        Log::Error(fmt::format("Haptics: clip '{}' has no duration; nothing plays", clip.name));
        return;
    }
    call.effective = StartEffect(clip.durationSeconds);
}

void HapticsService::PlayEmphasis(float amplitude, float frequency) {
    HapticsCall& call = Record(HapticsCallKind::PlayEmphasis);
    call.amplitude = Unit(amplitude);
    call.frequency = Unit(frequency);
    call.effective = StartEffect(kEmphasisSeconds);
}

void HapticsService::PlayConstant(float amplitude, float frequency, float durationSeconds) {
    HapticsCall& call = Record(HapticsCallKind::PlayConstant);
    call.amplitude = Unit(amplitude);
    call.frequency = Unit(frequency);
    call.durationSeconds = durationSeconds;
    if (!PositiveSeconds(durationSeconds)) {
        Log::Error(fmt::format("Haptics: a constant effect of {} seconds plays nothing", durationSeconds));
        return;
    }
    call.effective = StartEffect(durationSeconds);
}

bool HapticsService::IsPlaying() const { return playing_ && Time::RealtimeAsDouble() < playingUntil_; }

void HapticsService::Stop() {
    // IsPlaying also looks at the clock, so stopping an effect that has run out is not effective
    // even though playing_ is still true.
    Record(HapticsCallKind::Stop).effective = IsPlaying();
    playing_ = false;
}

}  // namespace Engine
