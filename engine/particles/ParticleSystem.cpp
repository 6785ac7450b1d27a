/*
 * Runs each play on two flags: Play sets playing_ and burstPending_, and the next LateUpdate turns
 * the pending burst into particles. playing_ stays set after the burst, so a new play needs a Stop
 * first.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleRecorder.h"

namespace Engine {

void ParticleSystem::SetBurst(int count) {
    burstCount_ = std::max(count, 0);
}

void ParticleSystem::Play() {
    if (playing_ || !IsActiveAndEnabled()) return;
    playing_ = true;
    burstPending_ = true;
    ParticleRecorder::Note(ParticleRecorder::Kind::Play, *this, 0);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    playing_ = false;
    burstPending_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
    if (!withChildren) return;
    // The list covers the whole subtree, so each child is stopped without its own children.
    for (ParticleSystem* child : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Stop(false, behavior);
}

void ParticleSystem::Clear() {
    particleCount_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable_) Play();
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    if (!burstPending_) return;
    burstPending_ = false;
    // Adds to particles left from earlier plays: two plays of 12 without a Clear give 24.
    particleCount_ += burstCount_;
    ParticleRecorder::Note(ParticleRecorder::Kind::Emit, *this, burstCount_);
}

}  // namespace Engine
