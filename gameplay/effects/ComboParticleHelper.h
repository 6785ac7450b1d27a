#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "gameplay/effects/VFXParameters.h"

namespace Engine {
class ParticleSystem;
}

// Tunes a find effect's burst to the combo: on a particle system, with an optional extra system that
// bursts only on the rows that enable extras. The extra system is hidden when the helper is created.
class ComboParticleHelper : public Engine::Component {
public:
    Engine::ParticleSystem* extraParticleSystem = nullptr;  // optional, set by the template

    // Copies the row at `comboIndex` (the last row beyond the list, the first below it) into the values
    // in force.
    void SetComboParameters(int comboIndex);
    // Sets the main system's burst, a count drawn in [minBurst, maxBurst), and start size; with extras,
    // bursts the extra system, shows it and plays it. The main system is not started here.
    void PlayComboParticle(int comboIndex);

    const ComboParameters& ValuesInForce() const { return inForce_; }

protected:
    void Awake() override;

private:
    Engine::ParticleSystem* particleSystem_ = nullptr;
    std::shared_ptr<const VFXParameters> vfxParameters_;
    ComboParameters inForce_;
};
