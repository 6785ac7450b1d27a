#pragma once

#include <map>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "gameplay/effects/MultipleParticleSystemParent.h"
#include "gameplay/effects/ParticleDictionary.h"

namespace GameSystem::Managers {

// Keeps one live copy of each configured particle template under itself, made once the remote
// configuration has loaded.
class ParticleManager : public Engine::Component {
public:
    static ParticleManager* Instance() { return instance_.Get(); }

    ParticleDictionary particleDictionary;

    // The live copy of a template (by its name); null when none was made.
    VFXSystem::MultipleParticleSystemParent* GetParticle(const std::string& templateName) const;
    // The live copy of a named particle; an error line and null when the table has none.
    VFXSystem::MultipleParticleSystemParent* GetParticle(ParticleEnums particle) const;

    // Makes the copies not made yet (the remote configuration's loading-completed event runs it).
    void CreateParticleCopies();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Engine::WeakRef<ParticleManager> instance_;
    std::map<std::string, Engine::WeakRef<VFXSystem::MultipleParticleSystemParent>, std::less<>>
        particleSystemsParents_;
};

}  // namespace GameSystem::Managers
