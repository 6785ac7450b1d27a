#include "tools/content_gen/effects/ParticleSourceWriter.h"

#include "gameplay/effects/ParticleTemplates.h"

namespace ContentGen {

// Every type in declaration order, each with the template registered under its name.
GameSystem::VFXSystem::ParticleSource BuildParticleSource() {
    using GameSystem::VFXSystem::ParticleTemplates;
    GameSystem::VFXSystem::ParticleSource source;
    for (const auto& member : Engine::EnumMembers<GameSystem::VFXSystem::ParticleType>())
        source.insert_or_assign(member.value, Engine::TemplateRef(ParticleTemplates::TemplateName(member.value)));
    return source;
}

}  // namespace ContentGen
