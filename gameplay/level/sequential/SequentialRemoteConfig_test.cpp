/*
 * Checks how the level order is cleaned, filtered and replaced, and how per-level records are
 * parsed and looked up. Tests assign the static config fields directly, call the static readers
 * and compare the result, often together with the lines captured in `log`. They run against the
 * built-in data, so changed defaults can change the expected counts.
 */
#include "gameplay/level/sequential/SequentialRemoteConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

class SequentialRemoteConfigTest : public Engine::Testing::EngineTest {};

// Split with the function the config itself uses, so the fallback tests follow the built-in order
// when its levels change.
const std::vector<std::string> kBuiltInOrder = SequentialRemoteConfig::SplitCommaList(Defaults::LevelOrder);

TEST_F(SequentialRemoteConfigTest, RemoteOrderDropsWhiteSpaceAndEmptyEntries) {
    ASSERT_EQ(kBuiltInOrder.size(), 260u);
    // Equality with the unfiltered list also shows that each built-in level has its data, since a
    // missing one would have been skipped.
    EXPECT_EQ(SequentialRemoteConfig::LevelOrderArray(), kBuiltInOrder);

    SequentialRemoteConfig::LevelOrder = " B5-2 ,\n,B4-2,\tC1-1,";
    EXPECT_EQ(SequentialRemoteConfig::LevelOrderArray(), (std::vector<std::string>{"B5-2", "B4-2", "C1-1"}));
    EXPECT_FALSE(log.Contains("cannot be played"));
}

TEST_F(SequentialRemoteConfigTest, UnplayableOrderFallsBackToTheBuiltInOneWithAnErrorLine) {
    struct Case {
        const char* order;
        const char* reason;
    };
    // The rows reach the fallback by different ways: nothing left after splitting, one malformed
    // id beside a good one, and well-formed ids without data.
    for (const Case& c : {Case{"", "it holds no level id"}, Case{" , ,", "it holds no level id"},
                          Case{"B4-2,../x", "\"../x\" is not a level id"},
                          Case{"Nope-1,Nope-2", "none of its levels can be loaded"}}) {
        SequentialRemoteConfig::LevelOrder = c.order;
        EXPECT_EQ(SequentialRemoteConfig::LevelOrderArray(), kBuiltInOrder) << c.order;
        EXPECT_TRUE(log.Contains(c.reason)) << c.order;
    }
}

TEST_F(SequentialRemoteConfigTest, AnIdWithoutLevelDataIsSkippedWithOneErrorLineAndTheRestIsPlayed) {
    SequentialRemoteConfig::LevelOrder = "Nope-1,B4-2,Nope-1,C1-1";
    EXPECT_EQ(SequentialRemoteConfig::LevelOrderArray(), (std::vector<std::string>{"B4-2", "C1-1"}));
    EXPECT_TRUE(
        log.Contains("The level order skips \"Nope-1\": its level data 'LevelData/Nope-1_LevelData' is "
                     "missing or broken."));
    // The repeated id gives one line, and a fallback would have added another, so a count of 1
    // rules out both mistakes.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);

    // The check given by the caller decides: a built-in level it rejects is skipped in the fallback too.
    SequentialRemoteConfig::LevelOrder = "Nope-1";
    // Rejecting Nope-1 empties the remote order and forces the fallback. Rejecting the first
    // built-in level then shows that the same check filters that order too, leaving 259 of 260.
    const auto withoutFirst = [&](std::string_view id) {
        return id != kBuiltInOrder.front() && id != "Nope-1";
    };
    EXPECT_EQ(SequentialRemoteConfig::LevelOrderArray(withoutFirst),
              std::vector<std::string>(kBuiltInOrder.begin() + 1, kBuiltInOrder.end()));
    EXPECT_TRUE(log.Contains("\"" + kBuiltInOrder.front() + "\": its level data"));
}

TEST_F(SequentialRemoteConfigTest, RemotePlayTimesAreLookedUpByExactId) {
    ASSERT_TRUE(SequentialRemoteConfig::LevelDataArray().has_value());
    // Fewer records than the 260 ordered levels, so a level without a remote time is a normal
    // case.
    EXPECT_EQ(SequentialRemoteConfig::LevelDataArray()->size(), 247u);
    EXPECT_EQ(SequentialRemoteConfig::GetRemoteLevelData("B5-2"), LevelExport("B5-2", 480.0f));
    EXPECT_EQ(SequentialRemoteConfig::GetRemoteLevelData("A5-2"), LevelExport("A5-2", 240.0f));
    // The lookup is case-sensitive.
    EXPECT_FALSE(SequentialRemoteConfig::GetRemoteLevelData("b5-2"));
    EXPECT_FALSE(SequentialRemoteConfig::GetRemoteLevelData("CDM260-66"));
}

TEST_F(SequentialRemoteConfigTest, UnparsableLevelDataGivesNoRemoteTimes) {
    // The first record is complete but the array is never closed. The parse gives nothing at all,
    // not the part it could read.
    SequentialRemoteConfig::LevelData = R"([{"id":"B5-2","pt":480},)";
    EXPECT_FALSE(SequentialRemoteConfig::LevelDataArray());
    EXPECT_FALSE(SequentialRemoteConfig::GetRemoteLevelData("B5-2"));
    EXPECT_TRUE(log.Contains("ERROR"));
}

TEST_F(SequentialRemoteConfigTest, MapDataGivesEachLevelsHideEntries) {
    // The default is an empty array, which parses to an empty list and is not the same as no
    // value.
    EXPECT_EQ(SequentialRemoteConfig::MapDataArray(), std::vector<RevovaZevuvi::MapSystem::MapExport>{});
    // The first B5-2 record wins over the later one, its blank entry is dropped, and a null `hide`
    // gives no list, not an empty one.
    SequentialRemoteConfig::MapData = R"([{"id":"B5-2","hide":" Zibbet_3, ,cat_1 "},{"id":"B6-2","hide":null},
                                         {"id":"B5-2","hide":"Frog_1"}])";
    EXPECT_EQ(SequentialRemoteConfig::GetRemoteMapData("B5-2")->HideIndexes(),
              (std::vector<std::string>{"Zibbet_3", "cat_1"}));
    EXPECT_FALSE(SequentialRemoteConfig::GetRemoteMapData("B6-2")->HideIndexes());
    EXPECT_FALSE(SequentialRemoteConfig::GetRemoteMapData("B4-2"));
}

}  // namespace

}  // namespace GameSystem::LevelSystem::Sequential
