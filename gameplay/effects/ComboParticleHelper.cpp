/*
 * Sets up a particle burst from the row of a loaded table that matches the combo index. Awake must
 * run first, since it finds the particle system and loads the rows that each play call reads.
 */
#include "gameplay/effects/ComboParticleHelper.h"

#include <algorithm>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"

void ComboParticleHelper::Awake() {
    particleSystem_ = GetComponent<Engine::ParticleSystem>();
    if (extraParticleSystem != nullptr) extraParticleSystem->GetGameObject()->SetActive(false);
    vfxParameters_ = VFXParameters::Load();
    if (vfxParameters_->comboParameters.empty())
        Common::AppLog::Error("VFXParameters has no combo parameters; the default burst is used",
                              "ComboParticleHelper");
}

void ComboParticleHelper::SetComboParameters(int comboIndex) {
    const std::vector<ComboParameters>& rows = vfxParameters_->comboParameters;
    // With an empty table the values already in force stay.
    if (rows.empty()) return;
    const int last = static_cast<int>(rows.size()) - 1;
    // An index outside the table takes the nearest row: with 5 rows, 7 uses row 4 and -2 uses row
    // 0.
    inForce_ = rows[static_cast<size_t>(std::clamp(comboIndex, 0, last))];
}

void ComboParticleHelper::PlayComboParticle(int comboIndex) {
    SetComboParameters(comboIndex);
    if (particleSystem_ != nullptr) {
        particleSystem_->SetBurst(Engine::Random::Range(inForce_.minBurst, inForce_.maxBurst));
        particleSystem_->SetStartSize(inForce_.emitterSize);
    }
    if (inForce_.enableExtras && extraParticleSystem != nullptr) {
        extraParticleSystem->SetBurst(inForce_.extraBurst);
        extraParticleSystem->SetStartSize(inForce_.extraEmitterSize);
        // Awake left this object inactive, so it is switched on before playing.
        extraParticleSystem->GetGameObject()->SetActive(true);
        extraParticleSystem->Play();
    }
}
