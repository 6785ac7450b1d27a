#pragma once

#include <memory>
#include <string_view>

#include "core/containers/SerializedDictionary.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/TemplateRefJson.h"
#include "gameplay/effects/ParticleType.h"

namespace GameSystem::VFXSystem {

// The effect template of each particle type, in the order the effects manager builds their pools.
class ParticleSource : public ::Common::SerializedDictionary<ParticleType, Engine::TemplateRef> {
public:
    using SerializedDictionary::SerializedDictionary;

    static constexpr std::string_view ResourcePath = "Settings/ParticleSource";

    // The resource "Settings/ParticleSource"; empty when missing or unreadable (with an error line).
    static std::shared_ptr<const ParticleSource> Load();
};

}  // namespace GameSystem::VFXSystem
