/*
 * Gates a set of particle systems by scaled game time. Play only stamps the start and raises the
 * active flag; LateUpdate later starts the emission and ends the run. The emitting flag, cleared
 * by StopEmission, keeps the systems from being started again on each frame of a run.
 */
#include "ui/widgetlibrary/UIParticleEffect.h"

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Kelmwick::UI::Widgets {

void UIParticleEffect::Awake() {
    for (Engine::ParticleSystem* system :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        allParticleSystems_.emplace_back(system);
    isPlayActive_ = false;
    StopEmission();
}

void UIParticleEffect::OnEnable() {
    if (playOnEnable_) {
        Play();
        return;
    }
    isPlayActive_ = false;
    StopEmission();
}

void UIParticleEffect::Play() {
    isPlayActive_ = true;
    playStartTime_ = Engine::Time::ScaledTime();
}

void UIParticleEffect::Stop() {
    isPlayActive_ = false;
    StopEmission();
}

void UIParticleEffect::LateUpdate() {
    if (!isPlayActive_) return;
    const float elapsed = Engine::Time::ScaledTime() - playStartTime_;
    // A Play during emission moves the start time but leaves the flag up, so the systems are not
    // restarted.
    if (elapsed >= playDelay_ && !isParticleEmitting_) {
        isParticleEmitting_ = true;
        for (const auto& system : allParticleSystems_)
            if (Engine::ParticleSystem* live = system.Get()) live->Play();
    }
    // The duration counts from the end of the delay: delay 1 and duration 2 stop 3 seconds after
    // Play.
    if (playDuration_ > 0.0f && elapsed >= playDuration_ + playDelay_) Stop();
}

void UIParticleEffect::StopEmission() {
    isParticleEmitting_ = false;
    for (const auto& system : allParticleSystems_)
        if (Engine::ParticleSystem* live = system.Get())
            live->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace Kelmwick::UI::Widgets
