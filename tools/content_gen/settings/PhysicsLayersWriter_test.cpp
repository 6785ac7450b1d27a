/*
 * Writes the generated layer table into a temporary assets folder, then checks that looking up the
 * game's two layer names gives their numbers and that no error is logged.
 */
#include "tools/content_gen/settings/PhysicsLayersWriter.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsLayers.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

namespace {

class PhysicsLayersWriterTest : public Engine::Testing::EngineTest {};

TEST_F(PhysicsLayersWriterTest, TheGameReadsTheLayersOfTheHiddenObjectsAndTheBackground) {
    const Engine::Testing::TemporaryAssets assets;
    // Without the file the lookups would say nothing about the generated text, so a failed write
    // ends the test.
    ASSERT_TRUE(assets.Write("Settings/PhysicsLayers.json", AssetText(BuildPhysicsLayers())));
    EXPECT_EQ(Engine::PhysicsLayers::NameToLayer("Selectable"), 8);
    EXPECT_EQ(Engine::PhysicsLayers::NameToLayer("Map"), 9);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace

}  // namespace ContentGen
