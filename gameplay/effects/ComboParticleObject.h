#pragma once

#include "gameplay/effects/ParticleObject.h"

class ComboParticleHelper;

namespace GameSystem::VFXSystem {

// A find effect: its burst grows with the combo through the helper on the same object.
class ComboParticleObject : public ParticleObject {
public:
    ComboParticleHelper* comboParticleHelper = nullptr;  // set by the template
};

}  // namespace GameSystem::VFXSystem
