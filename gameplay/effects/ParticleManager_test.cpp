/*
 * Checks the particle manager's lookups and its one-copy rule on a manager created in the test
 * scene. CreateParticleCopies is called directly, in place of the remote configuration's event, so
 * the tests need no remote values.
 */
#include "gameplay/effects/ParticleManager.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

namespace GameSystem::Managers {
namespace {

class ParticleManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = Engine::GameObject::Create("ParticleManager")->AddComponent<ParticleManager>();
    }
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, AParticleMissingFromTheTableIsNamedInTheErrorAndGivesNull) {
    EXPECT_EQ(ParticleManager::Instance(), manager);
    // The dictionary is still empty, so the lookup stops at its error branch, before the map of
    // copies is read.
    EXPECT_EQ(manager->GetParticle(ParticleEnums::None), nullptr);
    EXPECT_TRUE(log.Contains("Particle None not found"));
}

TEST_F(ParticleManagerTest, EachTemplateGetsOneLiveCopyUnderTheManager) {
    Engine::Templates::Register("TestBurst", [] {
        Engine::GameObject* root = Engine::GameObject::Create("TestBurst");
        root->AddComponent<Engine::ParticleSystem>();
        return root;
    });
    // None serves as an ordinary key here; the manager does not treat it specially.
    manager->particleDictionary[ParticleEnums::None] = Engine::TemplateRef("TestBurst");
    manager->CreateParticleCopies();
    manager->CreateParticleCopies();  // a second loading of the remote values makes no second copy
    VFXSystem::MultipleParticleSystemParent* copy = manager->GetParticle(ParticleEnums::None);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), manager->GetTransform());
    EXPECT_EQ(manager->GetTransform()->ChildCount(), 1u);
    // The lookup by enum resolves to the template name, so both overloads must reach the same
    // copy.
    EXPECT_EQ(copy, manager->GetParticle("TestBurst"));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace
}  // namespace GameSystem::Managers
