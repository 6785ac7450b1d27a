#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/particles/ParticleSystem.h"

namespace Kelmwick::UI::Widgets {

// Plays the particle systems of its object and children after a delay, for a set time or until
// stopped. A stop ends the emission only: particles already out finish their life.
class UIParticleEffect : public Engine::Component {
public:
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool playOnEnable) { playOnEnable_ = playOnEnable; }
    float PlayDelay() const { return playDelay_; }
    void SetPlayDelay(float seconds) { playDelay_ = seconds; }
    // Negative (or 0): until Stop.
    float PlayDuration() const { return playDuration_; }
    void SetPlayDuration(float seconds) { playDuration_ = seconds; }

    // Playing from now on; an emission already running goes on.
    void Play();
    void Stop();

    bool IsPlayActive() const { return isPlayActive_; }
    bool IsParticleEmitting() const { return isParticleEmitting_; }

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void StopEmission();

    bool playOnEnable_ = false;
    float playDelay_ = 0.0f;
    float playDuration_ = -1.0f;
    bool isPlayActive_ = false;
    bool isParticleEmitting_ = false;
    float playStartTime_ = 0.0f;
    std::vector<Engine::WeakRef<Engine::ParticleSystem>> allParticleSystems_;
};

}  // namespace Kelmwick::UI::Widgets
