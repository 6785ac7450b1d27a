/*
 * Starts a star's particle effect on request; without an emitter nothing happens.
 */
#include "screens/popups/levelend/StarToggle.h"

#include "engine/particles/ParticleSystem.h"

namespace UI::Popups::LevelSuccess {

void StarToggle::PlayParticle() {
    if (auto* emitter = particle.Get()) emitter->Play();
}

}  // namespace UI::Popups::LevelSuccess
