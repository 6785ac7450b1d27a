/*
 * Fills a map from template name to live copy when the remote configuration reports that it has
 * loaded, and answers lookups from it. A lookup by enum goes through the dictionary to the
 * template name, then through the map. Until the event has run, lookups give null.
 */
#include "gameplay/effects/ParticleManager.h"

#include <fmt/format.h>

#include <exception>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace GameSystem::Managers {

using VFXSystem::MultipleParticleSystemParent;

void ParticleManager::Awake() {
    instance_ = this;
}

// Without a remote configuration nothing is subscribed, and copies appear only if
// CreateParticleCopies is called directly.
void ParticleManager::Start() {
    if (auto* remote = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig())
        Subscribe(remote->OnLoadingCompleted, &ParticleManager::CreateParticleCopies);
}

void ParticleManager::OnDestroy() {
    // Awake lets the latest manager take the instance, so an older one must not clear it.
    if (instance_.Get() == this) instance_ = nullptr;
}

void ParticleManager::CreateParticleCopies() {
    for (const auto& [particle, source] : particleDictionary) {
        // Keyed by template name: particles that share a template share one copy, and a repeated
        // event adds no second.
        if (!source.IsSet() || particleSystemsParents_.contains(source.Name())) continue;
        Engine::GameObject* copy = nullptr;
        try {
            copy = Engine::Templates::Instantiate(source.Name(), GetTransform());
        } catch (const std::exception& error) {
            ::Common::AppLog::Error(
                fmt::format("The particle template {} cannot be made: {}", source.Name(), error.what()),
                "CreateParticleCopies");
            // Nothing is stored for a failed template, so the next run tries it again.
            continue;
        }
        particleSystemsParents_.emplace(source.Name(), copy->AddComponent<MultipleParticleSystemParent>());
    }
}

MultipleParticleSystemParent* ParticleManager::GetParticle(const std::string& templateName) const {
    const auto found = particleSystemsParents_.find(templateName);
    return found != particleSystemsParents_.end() ? found->second.Get() : nullptr;
}

MultipleParticleSystemParent* ParticleManager::GetParticle(ParticleEnums particle) const {
    const auto found = particleDictionary.find(particle);
    if (found == particleDictionary.end() || !found->second.IsSet()) {
        ::Common::AppLog::Error(fmt::format("Particle {0} not found", Engine::ToString(particle)),
                                "GetParticle");
        return nullptr;
    }
    // Null without an error line when the particle is configured but its copy is not made.
    return GetParticle(found->second.Name());
}

}  // namespace GameSystem::Managers
