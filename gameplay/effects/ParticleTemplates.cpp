/*
 * Builds the effect templates in code and registers one builder per member of ParticleType. Three
 * types get a plain effect with a fixed burst and size; the others get a find effect, whose helper
 * sets the burst at play time. The template's name ties the two sides together: the source table
 * refers to it, and the pools copy by it.
 */
#include "gameplay/effects/ParticleTemplates.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/effects/ComboParticleHelper.h"
#include "gameplay/effects/ComboParticleObject.h"

namespace GameSystem::VFXSystem {

namespace {

struct PlainLook {
    int burst;
    float startSize;
};

// The effects without a combo; the find effects take their bursts from the combo rows.
PlainLook PlainLookOf(ParticleType type) {
    switch (type) {
        case ParticleType::Hint: return {12, 0.25f};
        case ParticleType::ProgressClaimed: return {20, 0.375f};
        case ParticleType::Mistake: return {8, 0.3125f};
        // Not reached through Register, which sends the other types to BuildFind.
        default: return {0, 0.0f};
    }
}

// Must exclude the same types that PlainLookOf lists. A new type counts as a find effect until it
// is added to both.
bool IsFindEffect(ParticleType type) {
    return type != ParticleType::Hint && type != ParticleType::ProgressClaimed && type != ParticleType::Mistake;
}

Engine::GameObject* BuildPlain(ParticleType type) {
    auto* root = Engine::GameObject::Create(ParticleTemplates::TemplateName(type));
    auto* system = root->AddComponent<Engine::ParticleSystem>();
    const PlainLook look = PlainLookOf(type);
    system->SetBurst(look.burst);
    system->SetStartSize(look.startSize);
    root->AddComponent<ParticleObject>()->particle = system;
    return root;
}

// The main system plays when the pool activates the copy; the extra one only when a combo row asks.
Engine::GameObject* BuildFind(ParticleType type) {
    auto* root = Engine::GameObject::Create(ParticleTemplates::TemplateName(type));
    auto* system = root->AddComponent<Engine::ParticleSystem>();
    auto* extraObject = Engine::GameObject::Create("Extra", root->GetTransform());
    // Hidden before its system is added, so the extra system cannot start while the template is
    // being built.
    extraObject->SetActive(false);
    auto* extra = extraObject->AddComponent<Engine::ParticleSystem>();
    // Showing the object must not start it: the helper sets the extra burst and plays it itself.
    extra->SetPlayOnEnable(false);
    auto* helper = root->AddComponent<ComboParticleHelper>();
    helper->extraParticleSystem = extra;
    // Being a ParticleObject, it meets what the pool needs on the root, and it also leads the
    // manager to the helper.
    auto* object = root->AddComponent<ComboParticleObject>();
    object->particle = system;
    object->comboParticleHelper = helper;
    return root;
}

}  // namespace

std::string ParticleTemplates::TemplateName(ParticleType type) {
    return fmt::format("{0}Particle", Engine::ToStringStrict(type));
}

void ParticleTemplates::Register() {
    for (const auto& member : Engine::EnumMembers<ParticleType>()) {
        // The type is captured by value because the builder runs after the loop variable is gone.
        Engine::Templates::Register(TemplateName(member.value), [type = member.value] {
            return IsFindEffect(type) ? BuildFind(type) : BuildPlain(type);
        });
    }
}

}  // namespace GameSystem::VFXSystem
