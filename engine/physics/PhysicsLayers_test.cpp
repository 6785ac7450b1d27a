/*
 * Checks layer-name lookup against temporary assets: valid names, bad entries, the built-in
 * fallback and the caching between resets. The first lookup fixes the table, so an asset must be
 * written before it, and a later rewrite counts only after Physics::Reset. Counts of error lines
 * show how often a fault was reported.
 */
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

    // Matching is case-sensitive, so "map" misses "Map" on layer 31; the empty name misses
    // although 29 slots hold empty strings.
    EXPECT_EQ(PhysicsLayers::NameToLayer("map"), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer(""), -1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Unknown physics layer 'map'"));
}

TEST_F(PhysicsLayersTest, BadEntriesAreSkippedWithAnErrorLineEachAndTheRestStillResolve) {
    WriteLayers(R"({"layers": [{"index": 8, "name": "Selectable"}, {"index": 32, "name": "Far"},
                               {"index": -1, "name": "Below"}, {"index": 9.5, "name": "Half"},
                               {"index": 9, "name": "Selectable"}, {"index": 8, "name": "Again"},
                               {"index": 10, "name": ""}, {"index": 11}, 7, {"index": 9, "name": "Map"}]})");
    // This lookup triggers the read, which refuses eight entries: 32, -1, 9.5, the repeated name,
    // the repeated index, the empty name, the missing name and the bare 7. The refused
    // "Selectable" leaves index 9 free for "Map".
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    // Counted before the unknown names below add lines of their own.
    EXPECT_EQ(log.Count(LogChannel::Error), 8u);
    for (const char* name : {"Far", "Below", "Half", "Again"})
        EXPECT_EQ(PhysicsLayers::NameToLayer(name), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Selectable"), 8);
}

TEST_F(PhysicsLayersTest, AnAssetThatGivesNoLayerIsReplacedByTheBuiltInLayersWithOneErrorLine) {
    struct Case {
        const char* text;  // null: no file
        const char* line;
    };
    for (const Case c :
         {Case{nullptr, "Settings/PhysicsLayers is missing; the built-in layers are used instead"},
          Case{"{}", "Settings/PhysicsLayers has no \"layers\" list: {}; the built-in layers"},
          Case{R"([{"index": 8, "name": "Selectable"}])", "has no \"layers\" list"},
          Case{R"({"layers": {"Map": 9}})", "has no \"layers\" list"},
          Case{R"({"layers": []})", "lists no usable layer; the built-in layers"}}) {
        SCOPED_TRACE(c.line);
        if (c.text) WriteLayers(c.text);
        Physics::Reset();  // the names are read again
        // Earlier cases leave their lines in the log, so only the increase counts. Twelve lookups
        // over three rounds add one line because the fallback table is cached too.
        const size_t linesBefore = log.Count(LogChannel::Error);
        for (int frame = 0; frame < 3; ++frame) {
            for (const PhysicsLayers::Layer& layer : PhysicsLayers::kBuiltInLayers)
                EXPECT_EQ(PhysicsLayers::NameToLayer(layer.name), layer.index);
        }
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.line));
        EXPECT_EQ(log.Count(LogChannel::Error), linesBefore + 1);
    }

    // Cut-off JSON takes its own branch: the asset exists but yields no document.
    WriteLayers(R"([1, 2)");
    Physics::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Settings/PhysicsLayers does not read; the built-in layers"));
}

TEST_F(PhysicsLayersTest, AnUnknownNameIsReportedOnceUntilThePhysicsReset) {
    WriteLayers(R"({"layers": [{"index": 9, "name": "Map"}]})");
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(PhysicsLayers::NameToLayer("Selectable"), -1);
    EXPECT_EQ(log.Count(LogChannel::Error), 1u);
    // The reset also clears the set of reported names, so the same miss logs a second line.
    Physics::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Selectable"), -1);
    EXPECT_EQ(log.Count(LogChannel::Error), 2u);
}

TEST_F(PhysicsLayersTest, TheNamesAreReadOnceUntilThePhysicsReset) {
    WriteLayers(R"({"layers": [{"index": 9, "name": "Map"}]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    // The rewrite goes unnoticed while the table is cached; "Map" moves from 9 to 4 only after the
    // reset.
    WriteLayers(R"({"layers": [{"index": 4, "name": "Map"}]})");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 9);
    Physics::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Map"), 4);
}

}  // namespace

}  // namespace Engine
