/*
 * Wakes the helper on a bare particle system with a combo table that is missing, has no rows or
 * cannot be read, then plays one combo. The error line comes while the effect is built; the play
 * afterwards must use the built-in values and not fail.
 */
#include "gameplay/effects/ComboParticleHelper.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace {

class ComboParticleHelperTest : public Engine::Testing::EngineTest {
protected:
    Engine::ParticleSystem* BuildEffect() {
        Engine::GameObject* object = Engine::GameObject::Create("Find");
        // Inactive while the components go on, so the helper wakes at SetActive(true) with the
        // particle system already beside it.
        object->SetActive(false);
        system_ = object->AddComponent<Engine::ParticleSystem>();
        helper_ = object->AddComponent<ComboParticleHelper>();
        object->SetActive(true);
        return system_;
    }

    Engine::Testing::TemporaryAssets assets;
    Engine::ParticleSystem* system_ = nullptr;
    ComboParticleHelper* helper_ = nullptr;
};

// A missing or empty table is bad content: the burst keeps the built-in values, with an error line.
TEST_F(ComboParticleHelperTest, WithoutComboRowsTheBurstKeepsTheBuiltInValues) {
    for (const char* table : {"", R"({"comboParameters": []})", R"({"comboParameters": [{"minBurst": "x"}]})"}) {
        SCOPED_TRACE(table);
        // Cleared each round, or an earlier round's error line would satisfy the check below.
        log.Clear();
        Engine::Testing::ResetEngine();
        if (*table != '\0') {
            ASSERT_TRUE(assets.Write("Settings/VFXParameters.json", table));
        }
        BuildEffect();
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "VFXParameters has no combo parameters"));

        // A draw of 0 gives the low end of [minBurst, maxBurst), here the built-in 5.
        Engine::Random::ScriptValues({0.0f});
        helper_->PlayComboParticle(3);
        EXPECT_EQ(helper_->ValuesInForce(), ComboParameters{});
        EXPECT_EQ(system_->BurstCount(), 5);
        EXPECT_EQ(system_->StartSize(), 0.33f);
    }
}

}  // namespace
