/*
 * Compares the compiled defaults with the id lists they come from and parses the play times as
 * JSON, so an error in escaping or in joining the literals would show here.
 */
#include "tools/content_gen/levels/SequentialDefaultsWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonParse.h"
#include "gameplay/level/LevelExport.h"
#include "gameplay/level/SequentialRemoteConfigDefaults.h"
#include "tools/content_gen/levels/LevelIds.h"

namespace ContentGen {

namespace Defaults = GameSystem::LevelSystem::Sequential::Defaults;
using GameSystem::LevelSystem::LevelExport;

// The compiled defaults, as the game reads them (the generated file equals the committed one: the
// generator's byte comparison).
TEST(SequentialDefaultsTest, TheOrderIsVerbatimAndThePlayTimesHoldTheirCounts) {
    EXPECT_EQ(Defaults::LevelOrder, kDefaultLevelOrder);
    const std::vector<std::string> order = DefaultLevelOrderIds();
    ASSERT_EQ(order.size(), 260u);

    const auto records = Engine::ParseJson(Defaults::LevelData).get<std::vector<LevelExport>>();
    // An assertion, because the loops below index up to record 246: 215 ids of the order plus 32
    // outside it.
    ASSERT_EQ(records.size(), 247u);
    const std::pair<const char*, float> firstTwelve[] = {
        {"B4-2", 600}, {"B5-2", 480}, {"B6-2", 240}, {"B1-1", 120},  {"B2-1", 150},  {"B3-1", 180},
        {"A7-3", 80},  {"A8-3", 150}, {"A9-3", 210}, {"C10-4", 180}, {"C11-4", 180}, {"C12-4", 250},
    };
    for (size_t i = 0; i < std::size(firstTwelve); ++i)
        EXPECT_EQ(records[i], LevelExport(firstTwelve[i].first, firstTwelve[i].second)) << i;
    for (size_t i = 0; i < 215; ++i) EXPECT_EQ(records[i].Id(), order[i]) << i;
    for (size_t i = 0; i < kUnusedTimedLevelIds.size(); ++i)
        EXPECT_EQ(records[215 + i], LevelExport(std::string(kUnusedTimedLevelIds[i]), 240)) << i;

    // Float keys compare exactly here, since these times are whole seconds.
    std::map<float, int> timeCounts;
    for (const LevelExport& record : records) {
        EXPECT_GE(record.PlayTime(), 80.0f) << record.Id();
        EXPECT_LE(record.PlayTime(), 600.0f) << record.Id();
        ++timeCounts[record.PlayTime()];
    }
    // Three of the first twelve plus 97 later ones.
    EXPECT_EQ(timeCounts[180.0f], 100);
    // One of the first twelve, 38 later ones and the 32 levels outside the order.
    EXPECT_EQ(timeCounts[240.0f], 71);
    // The key 180 already exists by now, so the lookup inserts nothing during the iteration.
    for (const auto& [time, count] : timeCounts) EXPECT_LE(count, timeCounts[180.0f]) << time;
}

}  // namespace ContentGen
