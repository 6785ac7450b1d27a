/*
 * Checks level data from asset text to result: JSON written to temporary assets is loaded through
 * Resources, then inspected for fields, faults, text form and sprites. The fixture lays down one
 * good level, L7-3, and its sprite list before each of its tests; a test overwrites the asset or
 * flips a flag to reach the other paths. The remaining checks need no asset: the remote play
 * time's JSON form and the numbering of CollectionType.
 */
#include "gameplay/level/LevelDataSO.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/json/JsonParse.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "gameplay/level/LevelExport.h"
#include "gameplay/level/LevelResourcePaths.h"

namespace GameSystem::LevelSystem {

namespace {

using RevovaZevuvi::ObjectType;
using RevovaZevuvi::CollectionSystem::CollectionType;

// Three Zibbets and a Frog, the Frog second, so that the kinds' order is that of their first object.
constexpr const char* kLevel = R"({
  "levelId": "L7-3", "collectionType": 3, "levelDifficulty": 1, "isAddressable": false, "levelTime": 150,
  "levelObjects": [
    {"id": "L7-3_Zibbet_01", "type": 1, "outlineLocalPosition": {"x": 1, "y": 2, "z": 0},
     "fillLocalPosition": {"x": 1.5, "y": 2, "z": 0}, "outlineId": "L7-3_Zibbet_01_Outline", "fillId": "L7-3_Zibbet_01_Fill"},
    {"id": "L7-3_Frog_01", "type": "Frog", "outlineId": "L7-3_Frog_01_Outline", "fillId": "L7-3_Frog_01_Fill"},
    {"id": "L7-3_Zibbet_02", "type": 1, "outlineId": "L7-3_Zibbet_02_Outline", "fillId": "L7-3_Zibbet_02_Fill"},
    {"id": "L7-3_Zibbet_03", "type": 1, "outlineId": "L7-3_Zibbet_03_Outline", "fillId": "gone"}
  ]})";

// Only the first object has both its sprites here; the third Zibbet has an outline but no fill.
// The first fill's rect is 96 wide against the outline's 128, which lets a test tell the two
// apart.
constexpr const char* kSprites = R"({"sprites": [
  {"name": "L7-3_Background", "textureSize": {"x": 2048, "y": 2048}, "rect": {"width": 2048, "height": 2048}},
  {"name": "L7-3_Zibbet_01_Outline", "textureSize": {"x": 128, "y": 64}, "rect": {"width": 128, "height": 64}},
  {"name": "L7-3_Zibbet_01_Fill", "textureSize": {"x": 128, "y": 64}, "rect": {"width": 96, "height": 64}},
  {"name": "L7-3_Zibbet_03_Outline", "textureSize": {"x": 32, "y": 32}, "rect": {"width": 32, "height": 32}}
]})";

}  // namespace

class LevelDataSOTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(assets_.Write("LevelData/L7-3_LevelData.json", kLevel));
        ASSERT_TRUE(assets_.Write("Levels/L7-3/_sprites.json", kSprites));
    }
    std::shared_ptr<LevelDataSO> LoadLevel() const {
        return Engine::Resources::Load<LevelDataSO>(LevelResourcePaths::LevelDataPath("L7-3"));
    }
    Engine::Testing::TemporaryAssets assets_;
};

TEST_F(LevelDataSOTest, TheAssetReadsUnderItsFieldNamesAndNamesItsKindsInOrderOfFirstOccurrence) {
    const auto level = LoadLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelId, "L7-3");
    // The asset stores both enums as numbers: collection 3 must read as City and difficulty 1 as
    // Hard.
    EXPECT_EQ(level->collectionType, CollectionType::City);
    EXPECT_EQ(level->levelDifficulty, LevelDifficulty::Hard);
    EXPECT_EQ(level->levelTime, 150.0f);
    ASSERT_EQ(level->levelObjects.size(), 4u);
    const LevelObjectData& first = level->levelObjects[0];
    EXPECT_EQ(first, LevelObjectData("L7-3_Zibbet_01", ObjectType::Zibbet, {1, 2, 0}, {1.5f, 2, 0},
                                     "L7-3_Zibbet_01_Outline", "L7-3_Zibbet_01_Fill"));
    // This type is given by name in the asset, while the Zibbets use the number 1; both forms must
    // read.
    EXPECT_EQ(level->levelObjects[1].Type(), ObjectType::Frog);
    EXPECT_EQ(level->ToString(), "LevelId: L7-3 Zibbet-3 Frog-1");
    LevelDataSO empty;
    empty.levelId = "E1-1";
    EXPECT_EQ(empty.ToString(), "LevelId: E1-1");

    // Writing it again gives the authored member names.
    const Engine::Json written = Engine::Json(*level);
    // The first object is the one whose authored JSON spells out all six members, positions
    // included, so it can be compared whole.
    EXPECT_EQ(written["levelObjects"][0], Engine::ParseJson(kLevel)["levelObjects"][0]);
    EXPECT_EQ(written.size(), 6u);
}

TEST_F(LevelDataSOTest, LevelDataThatCannotBePlayedIsUnreadableWithOneErrorLineThatSaysWhy) {
    constexpr const char* kObject =
        R"({"id": "L7-3_Cat_01", "type": 2, "outlineId": "L7-3_Cat_01_Outline", "fillId": "L7-3_Cat_01_Fill"})";
    // The cases run from broken text to well-formed data that breaks a rule. Cut at 200
    // characters, the text ends before its closing brackets; "many" is valid JSON of the wrong
    // kind; {} leaves levelId at its empty default. The number -1e38 still fits a float, so it is
    // the coordinate limit that rejects it. The value 10001 is just past that limit and is given
    // on the fill, which shows that both positions are checked.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {std::string(kLevel).substr(0, 200), "is not valid JSON"},
        {"", "is not valid JSON"},
        {R"({"levelId": "L7-3", "levelObjects": "many"})", "could not be read as"},
        {"{}", "it has no levelId"},
        {R"({"levelId": "L7-3", "levelObjects": []})", "it has no hidden objects"},
        {R"({"levelId": "L7-3", "levelObjects": [{"type": 2}]})", "hidden object 0 has no id"},
        {fmt::format(R"({{"levelId": "L7-3", "levelObjects": [{0}, {0}]}})", kObject),
         "the hidden object id 'L7-3_Cat_01' is given twice"},
        {R"({"levelId": "L7-3", "levelObjects": [{"id": "L7-3_Cat_01", "outlineLocalPosition": {"x": -1e38}}]})",
         "the hidden object 'L7-3_Cat_01' sits at (-1e+38, 0, 0), beyond 10000 units"},
        {R"({"levelId": "L7-3", "levelObjects": [{"id": "L7-3_Cat_01", "fillLocalPosition": {"z": 10001}}]})",
         "beyond 10000 units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a load could answer from an earlier case's result instead of the text
        // written next.
        Engine::Resources::ClearCache();
        ASSERT_TRUE(assets_.Write("LevelData/L7-3_LevelData.json", c.text));
        // Taken anew for each case because the log still holds the error lines of the earlier
        // ones.
        const size_t linesBefore = log.Count(Engine::LogChannel::Error);
        EXPECT_EQ(LoadLevel(), nullptr);
        // The second load must fail as well yet add no line: the count below rises by one for the
        // two calls.
        EXPECT_EQ(LoadLevel(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "'LevelData/L7-3_LevelData'"));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.reason));
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), linesBefore + 1);
    }
}

TEST_F(LevelDataSOTest, BuiltInArtworkComesFromTheLevelsFolderAndAMissingSpriteIsEmpty) {
    const auto level = LoadLevel();
    const auto background = level->LoadBackground();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->name, "L7-3_Background");

    const SelectableItemResource first = level->levelObjects[0].LoadResource(level->levelId, false);
    ASSERT_TRUE(first.OutlineSprite && first.FillSprite);
    EXPECT_EQ(first.OutlineSprite->name, "L7-3_Zibbet_01_Outline");
    EXPECT_EQ(first.FillSprite->rect.width, 96.0f);

    // Its outline is listed but its fill id is "gone", so one sprite can be missing without
    // costing the other.
    const SelectableItemResource third = level->levelObjects[3].LoadResource(level->levelId, false);
    EXPECT_TRUE(third.OutlineSprite);
    EXPECT_FALSE(third.FillSprite);
}

TEST_F(LevelDataSOTest, AddressableArtworkHasNoSpritesAndSaysSoForTheBackground) {
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the line's channel
    auto level = LoadLevel();
    // The built-in background is still in the temporary assets, so the null result below shows
    // that an addressable level does not fall back to it.
    level->isAddressable = true;
    EXPECT_EQ(level->LoadBackground(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal,
                             "No BackgroundSprite found in Addressable for Level L7-3 | LoadBackground"));
    // The flag is passed in by the caller, as the object holds no record of its level's setting.
    const SelectableItemResource resource = level->levelObjects[0].LoadResource(level->levelId, true);
    EXPECT_FALSE(resource.OutlineSprite || resource.FillSprite);
}

TEST_F(LevelDataSOTest, ARemotePlayTimeIsAnIdAndPt) {
    EXPECT_EQ(Engine::ParseJson(R"({"id": "B5-2", "pt": 480})").get<LevelExport>(),
              LevelExport("B5-2", 480.0f));
    EXPECT_EQ(Engine::Json(LevelExport("B4-2", 600.0f)), Engine::ParseJson(R"({"id": "B4-2", "pt": 600})"));
}

TEST(CollectionTypeTest, HoldsTestNoneAndTheSeventySevenThemes) {
    // The values run without a gap from -1 to 77, so Test, None and 77 themes make 79.
    EXPECT_EQ(Engine::EnumMembers<CollectionType>().size(), 79u);
    const std::pair<int, const char*> cases[] = {
        {-1, "Test"},
        {0, "None"},
        {1, "Park"},
        {45, "Party100"},
        {49, "FlowerStoneBunnyZibbetDuck"},
        {66, "TeenageRoom"},
        {77, "Mosque"},
    };
    for (const auto& [value, name] : cases)
        EXPECT_EQ(Engine::ToStringStrict(static_cast<CollectionType>(value)), name) << value;
}

}  // namespace GameSystem::LevelSystem
