/*
 * Tests the effects assets in two ways. The first test compares what the game loads from the
 * committed files with those files parsed directly. The second leaves the files aside and checks
 * the builders' results: the particle source against the enum and the registered templates, and
 * the combo rows for usable burst bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/effects/ParticleSource.h"
#include "gameplay/effects/ParticleTemplates.h"
#include "gameplay/effects/VFXParameters.h"
#include "tools/content_gen/effects/ParticleSourceWriter.h"
#include "tools/content_gen/effects/VFXParametersWriter.h"

namespace ContentGen {

namespace {

class EffectsAssetsTest : public Engine::Testing::EngineTest {
protected:
    // Takes a resource path without its extension. A file that cannot be read gives a default Json
    // instead of ending the test here, which leaves the verdict to the caller's comparison.
    static Engine::Json Committed(std::string_view resourcePath) {
        const auto text =
            Engine::FileSystem::ReadAllBytes(Engine::Paths::AssetsPath() / (std::string(resourcePath) + ".json"));
        return text ? Engine::ParseJson(std::string(text.Value().begin(), text.Value().end())) : Engine::Json();
    }
};

// Reading each committed asset and writing it again gives the same document: every member the
// generator writes is one the game reads, under the same name.
TEST_F(EffectsAssetsTest, TheGameReadsBackEveryMemberOfTheCommittedEffectsAssets) {
    using GameSystem::VFXSystem::ParticleSource;
    EXPECT_EQ(Engine::Json(*ParticleSource::Load()), Committed(ParticleSource::ResourcePath));
    EXPECT_EQ(Engine::Json(*VFXParameters::Load()), Committed(VFXParameters::ResourcePath));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(EffectsAssetsTest, EveryTypeNamesARegisteredTemplateAndEveryComboRowDrawsFromARange) {
    // Registration has to come before the loop below, which looks each template name up among the
    // registered ones.
    GameSystem::VFXSystem::ParticleTemplates::Register();
    const auto source = BuildParticleSource();
    // The source is keyed by type, so a size equal to the enum's means that no type was left out.
    EXPECT_EQ(source.size(), Engine::EnumMembers<GameSystem::VFXSystem::ParticleType>().size());
    for (const auto& [type, particleTemplate] : source)
        EXPECT_TRUE(Engine::Templates::Contains(particleTemplate.Name())) << particleTemplate.Name();
    const auto parameters = BuildVFXParameters();
    ASSERT_FALSE(parameters.comboParameters.empty());
    // Strictly less: a row whose two bounds are equal fails too.
    for (const ComboParameters& row : parameters.comboParameters) EXPECT_LT(row.minBurst, row.maxBurst);
}

}  // namespace

}  // namespace ContentGen
