#pragma once

#include <string>

#include "gameplay/effects/ParticleType.h"

namespace GameSystem::VFXSystem {

// The effect templates of the ten particle types, registered by name ("HintParticle", ...), which the
// particle source asset names. The find effects carry a combo helper with an extra system; the others
// are plain effects.
class ParticleTemplates {
public:
    static std::string TemplateName(ParticleType type);
    // Registers every template; the game scene does this before the effects manager is created.
    static void Register();
};

}  // namespace GameSystem::VFXSystem
