#pragma once

#include "engine/objects/Component.h"

namespace Engine {

// What a stop ends: the emission only (live particles stay), or the particles too.
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// A simulated particle system: nothing is drawn, but it keeps what a player would see of one, so that
// tests can check effects headless. Emission is a single burst at time 0 of each play: the burst is
// emitted at the system's first late update after Play, so a burst count or start size set in the
// same frame (after the pool activated the object) applies to it. Particles have no lifetime here:
// they stay until Clear or until the system is disabled.
//
// A system on an inactive object is off: Play does nothing, and disabling stops and clears it. With
// play-on-enable it starts each time it becomes active and enabled.
class ParticleSystem : public Component {
public:
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool playOnEnable) { playOnEnable_ = playOnEnable; }

    // The length of one play of the main module, in seconds: how long an effect lasts once started (a
    // trail waits this long to fade out). A negative duration is taken as 0.
    float MainDuration() const { return mainDuration_; }
    void SetMainDuration(float seconds) { mainDuration_ = seconds < 0.0f ? 0.0f : seconds; }

    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }

    // The particles of the burst at time 0; a negative count is taken as 0.
    int BurstCount() const { return burstCount_; }
    void SetBurst(int count);

    // Starts a play (its burst follows at the next late update); nothing when already playing or off.
    void Play();
    // Ends the play: a burst not yet emitted is dropped, emitted particles stay.
    void Stop() { Stop(false, ParticleSystemStopBehavior::StopEmitting); }
    // Ends the play of this system, and with `withChildren` of every system below it (inactive ones
    // too); StopEmittingAndClear also removes their particles.
    void Stop(bool withChildren, ParticleSystemStopBehavior behavior);
    // Removes the emitted particles; a play goes on.
    void Clear();

    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return particleCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool playOnEnable_ = true;
    float mainDuration_ = 1.0f;
    float startSize_ = 1.0f;
    int burstCount_ = 30;
    bool playing_ = false;
    bool burstPending_ = false;
    int particleCount_ = 0;
};

}  // namespace Engine
