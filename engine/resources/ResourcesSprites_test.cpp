/*
 * Checks how sprites are looked up in a folder's database, what a failed or corrected lookup logs,
 * and when the cache lets go of an asset. The fixture writes a two-sprite database into temporary
 * assets before each test, and tests add files of their own. Since results and failures are both
 * cached, the tests tell a cached answer from a fresh one by comparing pointers, counting error
 * lines or changing the files between loads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Engine {

namespace {

constexpr const char* kDatabase = R"({"sprites": [
  {"name": "L1_Background", "textureSize": {"x": 2048, "y": 2048},
   "rect": {"x": 0, "y": 0, "width": 2048, "height": 2048}, "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 100},
  {"name": "L1_Cat_01_Fill", "textureSize": {"x": 512, "y": 256},
   "rect": {"x": 256, "y": 0, "width": 256, "height": 128}, "pivot": {"x": 0.25, "y": 1}, "pixelsPerUnit": 64}
]})";

struct Level {
    int targets = 0;
};
// Found by argument-dependent lookup, so it has to stay in the namespace of Level. A missing
// "targets" throws, which Load turns into an error line and an empty result.
void from_json(const nlohmann::json& json, Level& level) {
    json.at("targets").get_to(level.targets);
}

}  // namespace

class ResourcesSpritesTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(assets_.Write("Levels/L1/_sprites.json", kDatabase));
    }
    Testing::TemporaryAssets assets_;
};

TEST_F(ResourcesSpritesTest, ASpriteIsTheEntryNamedByThePathsLastSegment) {
    const auto fill = Resources::LoadSprite("Levels/L1/L1_Cat_01_Fill");
    ASSERT_TRUE(fill);
    EXPECT_EQ(*fill, (Sprite{.name = "L1_Cat_01_Fill",
                             .textureSize = {512, 256},
                             .rect = {256, 0, 256, 128},
                             .pivot = {0.25f, 1},
                             .pixelsPerUnit = 64}));
    EXPECT_EQ(Resources::LoadSprite("Levels/L1/L1_Cat_01_Fill"), fill);  // cached per path
    EXPECT_EQ(Resources::LoadSprite("Levels/L1/L1_Background")->rect.width, 2048);
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);
}

TEST_F(ResourcesSpritesTest, AMissingOrUnusableSpriteGivesAnEmptyHandleAndOneErrorLine) {
    // The name is a number where a string is needed, so the file is valid JSON but does not read
    // as a database.
    ASSERT_TRUE(assets_.Write("Levels/Broken/_sprites.json", R"({"sprites": [{"name": 5}]})"));
    // Each case ends the lookup differently: no such entry, no database file, an unreadable
    // database, a rejected path, and a path without a folder, which looks at the assets root.
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"Levels/L1/L1_Dog_01_Fill", "Sprite 'L1_Dog_01_Fill' not found in 'Levels/L1/_sprites'"},
        {"Levels/L2/L2_Background", "Resource not found: 'Levels/L2/_sprites'"},
        {"Levels/Broken/B_Background", "Resource 'Levels/Broken/_sprites' could not be read"},
        {"Levels/../L1/L1_Background", "Sprite path rejected"},
        {"L1_Background", "Resource not found: '_sprites'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t linesBefore = log.Count(LogChannel::Error);
        EXPECT_EQ(Resources::LoadSprite(c.path), nullptr);
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.line));
        // Asked again on the next frame: remembered, not reported again.
        EXPECT_EQ(Resources::LoadSprite(c.path), nullptr);
        // One line for two requests. Where the database is at fault, it is the database's failure
        // that is remembered, not the sprite's.
        EXPECT_EQ(log.Count(LogChannel::Error), linesBefore + 1);
    }
}

TEST_F(ResourcesSpritesTest, ASpriteWithoutAUsableScaleTakesTheImportDefaultWithOneErrorLine) {
    ASSERT_TRUE(assets_.Write(
        "Levels/Flat/_sprites.json",
        R"({"sprites": [{"name": "F_Zero", "rect": {"width": 8, "height": 8}, "pixelsPerUnit": 0},
                        {"name": "F_Below", "rect": {"width": 8, "height": 8}, "pixelsPerUnit": -2}]})"));
    // The database itself loads with these scales; each is replaced only when its sprite is asked
    // for.
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"Levels/Flat/F_Zero", "Sprite 'F_Zero' in 'Levels/Flat/_sprites' has pixelsPerUnit 0; 100 is used instead"},
        {"Levels/Flat/F_Below", "Sprite 'F_Below' in 'Levels/Flat/_sprites' has pixelsPerUnit -2; 100 is used instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t linesBefore = log.Count(LogChannel::Error);
        const auto sprite = Resources::LoadSprite(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.line));
        // Asked again on the next frame: cached, not reported again.
        EXPECT_EQ(Resources::LoadSprite(c.path), sprite);
        EXPECT_EQ(log.Count(LogChannel::Error), linesBefore + 1);
    }
}

TEST_F(ResourcesSpritesTest, UnloadingDropsOnlyWhatNobodyElseHolds) {
    auto held = Resources::LoadSprite("Levels/L1/L1_Background");
    // The temporary handle ends with this statement, leaving the cache as the sole owner. The
    // address is only compared later, not read through.
    const Sprite* droppedAddress = Resources::LoadSprite("Levels/L1/L1_Cat_01_Fill").get();
    ASSERT_TRUE(assets_.Write("LevelData/L1.json", R"({"targets": 12})"));
    auto level = Resources::Load<Level>("LevelData/L1");
    level->targets = 99;  // a change that only the cached object carries

    Resources::Unload("Levels/L1/L1_Background");
    EXPECT_EQ(Resources::LoadSprite("Levels/L1/L1_Background"), held);
    Resources::Unload("LevelData/L1");
    // The file still says 12, so 99 shows that the held object stayed in the cache.
    EXPECT_EQ(Resources::Load<Level>("LevelData/L1")->targets, 99);

    // Once the holders let go, the next load reads the files again.
    held.reset();
    level.reset();
    Resources::Unload("LevelData/L1");
    EXPECT_EQ(Resources::Load<Level>("LevelData/L1")->targets, 12);
    // Changes the file only: the old database and its sprites are still cached, so the next lookup
    // finds the same object as before.
    ASSERT_TRUE(assets_.Write("Levels/L1/_sprites.json", R"({"sprites": [{"name": "L1_Background"}]})"));
    EXPECT_EQ(Resources::LoadSprite("Levels/L1/L1_Cat_01_Fill").get(), droppedAddress);  // still cached
    // Unloading a single sprite's path would not be enough, as the database is cached under its
    // own path and would serve the old entries again.
    Resources::UnloadUnusedAssets();
    // The new entry has no rect, so the width is 0 instead of the earlier 2048.
    EXPECT_EQ(Resources::LoadSprite("Levels/L1/L1_Background")->rect.width, 0);  // the new database
    EXPECT_EQ(Resources::LoadSprite("Levels/L1/L1_Cat_01_Fill"), nullptr);
}

}  // namespace Engine
