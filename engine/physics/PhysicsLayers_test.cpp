#include "engine/physics/PhysicsLayers.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Engine {

namespace {

class PhysicsLayersTest : public Testing::EngineTest {
protected:
    void WriteLayers(std::string_view text) {
        ASSERT_TRUE(assets.Write("Settings/PhysicsLayers.json", text));
    }

    Testing::TemporaryAssets assets;
};

TEST_F(PhysicsLayersTest, NamesResolveToTheirLayersAndUnknownNamesToMinusOneWithAnErrorLine) {
    WriteLayers(R"({"layers": [{"index": 0, "name": "Default"}, {"index": 8, "name": "Selectable"},
                               {"index": 31, "name": "Map"}]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Selectable"), 8);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 31);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);

    EXPECT_EQ(PhysicsLayers::NameToLayer("map"), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer(""), -1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Unknown physics layer 'map'"));
}

TEST_F(PhysicsLayersTest, BadEntriesAreSkippedWithAnErrorLineEachAndTheRestStillResolve) {
    WriteLayers(R"({"layers": [{"index": 8, "name": "Selectable"}, {"index": 32, "name": "Far"},
                               {"index": -1, "name": "Below"}, {"index": 9.5, "name": "Half"},
                               {"index": 9, "name": "Selectable"}, {"index": 8, "name": "Again"},
                               {"index": 10, "name": ""}, {"index": 11}, 7, {"index": 9, "name": "Map"}]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    EXPECT_EQ(log.Count(LogChannel::Error), 8u);
    for (const char* name : {"Far", "Below", "Half", "Again"})
        EXPECT_EQ(PhysicsLayers::NameToLayer(name), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Selectable"), 8);
}

TEST_F(PhysicsLayersTest, AMissingOrMalformedAssetLeavesEveryNameUnknownWithoutACrash) {
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), -1);

    WriteLayers(R"({"layers": {"Map": 9}})");
    Physics::Reset();  // the names are read again
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), -1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Settings/PhysicsLayers has no \"layers\" list"));

    WriteLayers(R"([1, 2)");
    Physics::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), -1);
}

TEST_F(PhysicsLayersTest, TheNamesAreReadOnceUntilThePhysicsReset) {
    WriteLayers(R"({"layers": [{"index": 9, "name": "Map"}]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    WriteLayers(R"({"layers": [{"index": 4, "name": "Map"}]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    Physics::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 4);
}

}  // namespace

}  // namespace Engine
