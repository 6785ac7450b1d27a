/*
 * Gates vibration on the saved choice and passes what is allowed to the haptics service. Init
 * starts the controller and runtime, then applies the choice; after that, effects may bind the
 * runtime again if ReleaseHaptics dropped it. The bound flag is the one piece of state kept here,
 * and it keeps repeated binds and releases from reaching the service.
 */
#include "core/haptics/HapticHelper.h"

#include <cmath>

#include "core/save/GlobalSaveData.h"
#include "engine/core/Resettables.h"
#include "engine/services/HapticsService.h"
#include "sdk/core/DaduzidozURE.h"

namespace Common {

namespace {

using GameSystem::SaveSystem::GlobalSaveData;

Engine::HapticsService& Service() {
    return Engine::HapticsService::Instance();
}

// Set while the haptics runtime is initialised.
bool runtimeBound_ = false;
// Registered during static initialisation, so a reset also forgets the binding. With a stale true,
// BindHaptics would return early and leave the runtime uninitialised.
const bool registered = Engine::Resettables::Register("Common.HapticHelper", [] { runtimeBound_ = false; });

}  // namespace

bool HapticHelper::IsHapticSupported() {
    return Service().IsSupported();
}

bool HapticHelper::IsEnabled() {
    return GlobalSaveData::IsHapticEnabled;
}

void HapticHelper::Init() {
    // The controller's start brings the runtime up with it.
    Service().InitializeController();
    // Calls the service directly, not through BindHaptics, so neither the version check nor the
    // flag applies here.
    Service().InitializeRuntime();
    runtimeBound_ = true;
    if (Kelmwick::DaduzidozURE::Core::DaduzidozURE::IsFirstSession())
        GlobalSaveData::IsHapticEnabled = IsHapticSupported();
    // Stores the same value again; the call is needed for its other half, which brings the
    // controller in line with the choice.
    SetHapticStatus(IsEnabled());
}

void HapticHelper::SetHapticStatus(bool on) {
    GlobalSaveData::IsHapticEnabled = on;
    Service().SetControllerEnabled(on);
}

void HapticHelper::BindHaptics() {
    if (!Service().IsVersionSupported() || runtimeBound_) return;
    Service().InitializeRuntime();
    runtimeBound_ = true;
}

void HapticHelper::ReleaseHaptics() {
    if (!Service().IsVersionSupported() || !runtimeBound_) return;
    runtimeBound_ = false;
    Service().ReleaseRuntime();
}

void HapticHelper::Play(HapticType type) {
    if (!IsEnabled()) return;
    BindHaptics();
    // None has the value -1, which is no preset, so it stops here, though the runtime has been
    // bound by then.
    if (type != HapticType::None) Service().PlayPreset(Engine::ToUnderlying(type));
}

void HapticHelper::Play(const Engine::HapticClip& clip) {
    if (!IsEnabled()) return;
    BindHaptics();
    Service().PlayClip(clip);
}

void HapticHelper::Play(float intensity, float sharpness) {
    if (!IsEnabled()) return;
    // The root lifts weak effects: 0.25 plays at 0.5, while 0 and 1 stay as they are. The
    // intensity must not be negative, since its root would be NaN.
    Service().PlayEmphasis(std::sqrt(intensity), sharpness);
}

void HapticHelper::Play(float intensity, float sharpness, float time) {
    if (!IsEnabled()) return;
    BindHaptics();
    Service().PlayConstant(std::sqrt(intensity), sharpness, time);
}

void HapticHelper::Stop() {
    if (Service().IsPlaying()) Service().Stop();
}

}  // namespace Common
