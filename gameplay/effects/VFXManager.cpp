#include "gameplay/effects/VFXManager.h"

#include <fmt/format.h>

#include <exception>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/effects/ComboParticleHelper.h"
#include "gameplay/effects/ComboParticleObject.h"

namespace GameSystem::VFXSystem {

namespace {

constexpr int kPrefill = 1;
constexpr int kCapacity = 5;
constexpr int kMaxSize = 5;

// Whether the template's root carries a combo helper: an inactive probe copy (no Awake runs) is made
// and destroyed at once.
bool TemplateHasComboHelper(const std::string& name, Engine::Transform* parent) {
    Engine::InstantiateOptions options;
    options.parent = parent;
    options.active = false;
    Engine::GameObject* probe = Engine::Templates::Instantiate(name, options);
    const bool hasHelper = probe->GetComponent<ComboParticleHelper>() != nullptr;
    Engine::DestroyImmediate(probe);
    return hasHelper;
}

}  // namespace

void VFXManager::Awake() {
    ManagerBase::Awake();
    if (Instance() != this) return;  // a second manager: its object is on its way out
    for (const auto& [type, particleTemplate] : particleSource) CreatePool(type, particleTemplate);
}

// A template that cannot be copied (not registered, or no ParticleObject on its root) leaves its type
// without a pool, with an error line; the other types still get theirs.
void VFXManager::CreatePool(ParticleType type, const Engine::TemplateRef& particleTemplate) {
    const std::string& name = particleTemplate.Name();
    if (!Engine::Templates::Contains(name)) {
        Common::AppLog::Error(
            fmt::format("No particle pool for {0}: template '{1}' is not registered", Engine::ToString(type), name),
            "VFXManager");
        return;
    }
    try {
        auto pool = std::make_unique<Gameplay::ParticlePool>();
        pool->Initialize(name, GetTransform(), kPrefill, kCapacity, kMaxSize, true);
        particlePools_[type] = std::move(pool);
        if (!TemplateHasComboHelper(name, GetTransform()))
            Common::AppLog::TestFlight("ComboParticleHelper component is missing on particle: " +
                                       Engine::ToString(type));
    } catch (const std::exception& e) {
        particlePools_.erase(type);
        Common::AppLog::Error(fmt::format("No particle pool for {0}: {1}", Engine::ToString(type), e.what()),
                              "VFXManager");
    }
}

ParticleObject* VFXManager::TakePlaced(ParticleType type, Engine::Vector3 position, Engine::Quaternion rotation,
                                       float destroyDelay) {
    const auto found = particlePools_.find(type);
    if (found == particlePools_.end()) {
        Common::AppLog::Error(fmt::format("No particle pool for {0}; nothing is played", Engine::ToString(type)),
                              "PlayParticle");
        return nullptr;
    }
    Gameplay::ParticlePool* pool = found->second.get();
    ParticleObject* object = pool->Get();
    if (object == nullptr) return nullptr;
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(rotation);
    // Bound to the manager: once it is gone (and its pools with it) the release does nothing. A copy its
    // holder destroyed meanwhile is not given back.
    Engine::Tweens::DelayedCall(
        destroyDelay,
        [pool, copy = Engine::WeakRef<ParticleObject>(object)] {
            if (ParticleObject* live = copy.Get()) pool->Release(live);
        },
        /*ignoreTimeScale*/ true)
        .BindTo(*this);
    return object;
}

void VFXManager::PlayParticle(ParticleType type, Engine::Vector3 position, Engine::Quaternion rotation,
                              float destroyDelay) {
    ParticleObject* object = TakePlaced(type, position, rotation, destroyDelay);
    if (object != nullptr && object->particle != nullptr) object->particle->Play();
}

void VFXManager::PlayParticle(ParticleType type, Engine::Vector3 position, Engine::Quaternion rotation,
                              int currentComboIndex, float destroyDelay) {
    ParticleObject* object = TakePlaced(type, position, rotation, destroyDelay);
    if (auto* combo = dynamic_cast<ComboParticleObject*>(object); combo != nullptr && combo->comboParticleHelper)
        combo->comboParticleHelper->PlayComboParticle(currentComboIndex);
}

}  // namespace GameSystem::VFXSystem
