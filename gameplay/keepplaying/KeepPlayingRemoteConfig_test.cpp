/*
 * Checks the tier list from configured JSON to parsed values, with the built-in defaults and with
 * text that does not convert. The last test takes the tier type on its own: text form, structured
 * binding, equality, hash and JSON.
 */
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace GameSystem::KeepPlaying {

namespace {

class KeepPlayingRemoteConfigTest : public Engine::Testing::EngineTest {};

TEST_F(KeepPlayingRemoteConfigTest, DefaultTiersGrowDearer) {
    EXPECT_EQ(KeepPlayingRemoteConfig::KeepPlayingRemoteDataList(),
              (std::vector<KeepPlayingRemoteData>{{250, 60, 0}, {500, 60, 0}, {800, 60, 1}, {1100, 90, 1},
                                                  {1400, 120, 1}}));
    EXPECT_EQ(KeepPlayingRemoteConfig::KeepPlayingMistakeCount, 5);
}

TEST_F(KeepPlayingRemoteConfigTest, UnparsableTiersReadAsNoneWithAnErrorLine) {
    // This is valid JSON, but "soon" is no number, so the failure comes from converting a tier
    // rather than from the syntax.
    KeepPlayingRemoteConfig::KeepPlayingRemoteDataJson = R"([{"price":250,"time":"soon"}])";
    EXPECT_TRUE(KeepPlayingRemoteConfig::KeepPlayingRemoteDataList().empty());
    EXPECT_TRUE(log.Contains("ERROR"));
}

TEST_F(KeepPlayingRemoteConfigTest, TierIsAValueWithItsTextForm) {
    const KeepPlayingRemoteData tier(800, 60, 1);
    EXPECT_EQ(tier.ToString(), "KeepPlayingRemoteData { price = 800, time = 60, hint = 1 }");
    const auto [price, time, hint] = tier;
    EXPECT_EQ(KeepPlayingRemoteData(price, time, hint), tier);
    // The same numbers with time and hint exchanged: equality must look at each member in its
    // place.
    EXPECT_NE(KeepPlayingRemoteData(800, 1, 60), tier);
    EXPECT_EQ(std::hash<KeepPlayingRemoteData>{}(KeepPlayingRemoteData(800, 60, 1)), std::hash<KeepPlayingRemoteData>{}(tier));
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(tier)), R"({"price":800,"time":60,"hint":1})");
}

}  // namespace

}  // namespace GameSystem::KeepPlaying
