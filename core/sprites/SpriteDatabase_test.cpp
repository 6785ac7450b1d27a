/*
 * Checks the icon databases at two levels. The first test reads the real assets and compares their
 * keys with the enums; the others cover the life cycle of the static references and, with
 * temporary asset files, what is left after a failed load. The fixture's log is part of the
 * checks, since a failed load shows as null plus an error line.
 */
#include "core/sprites/SpriteDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/reflect/EnumMacro.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Common {
namespace {

using GameSystem::Enum::ConsumableItemType;

class SpriteDatabaseTest : public Engine::Testing::EngineTest {};

// Every member of the key enum has an entry, and every icon the entry names resolves.
template <class Database>
void ExpectComplete(const std::shared_ptr<Database>& database, const char* name) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves this helper only, so the test goes on to the remaining databases.
    ASSERT_NE(database, nullptr);
    using Key = typename decltype(database->Sprites)::key_type;
    for (const auto& member : Engine::EnumMembers<Key>()) {
        SCOPED_TRACE(std::string(member.name));
        ASSERT_TRUE(database->Sprites.contains(member.value));
    }
    // With every member already found, an equal size rules out extra keys.
    EXPECT_EQ(database->Sprites.size(), Engine::EnumMembers<Key>().size());
}

TEST_F(SpriteDatabaseTest, TheCommittedDatabasesHaveEveryEnumValueAndEveryIconResolves) {
    SpriteDatabase::Initialize();
    ExpectComplete(SpriteDatabase::ConsumableItem(), "ConsumableItemSpriteDatabase");
    ExpectComplete(SpriteDatabase::ProgressItem(), "ProgressItemSpriteDatabase");
    ExpectComplete(SpriteDatabase::Chest(), "ChestSpriteDatabase");
    ExpectComplete(SpriteDatabase::ProgressiveEventMission(), "ProgressiveEventMissionSpriteDatabase");
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);  // an icon path that does not resolve logs one

    const SpriteWithShadow hint = SpriteDatabase::ConsumableItem()->GetSprite(ConsumableItemType::Hint);
    ASSERT_NE(hint.sprite, nullptr);
    ASSERT_NE(hint.extraIcon, nullptr);
    EXPECT_EQ(hint.sprite->name, "Icon_Hint");
    EXPECT_EQ(hint.extraIcon->name, "Icon_Hint_Shadow");
    const SpriteWithShadow unlimited =
        SpriteDatabase::ConsumableItem()->GetSprite(ConsumableItemType::UnlimitedLive);
    // A null extraIcon is valid data: this entry has none, and the error count above is still
    // zero.
    EXPECT_NE(unlimited.sprite, nullptr);
    EXPECT_EQ(unlimited.extraIcon, nullptr);
}

TEST_F(SpriteDatabaseTest, DisposeDropsAllFourAndInitializeLoadsThemAfresh) {
    EXPECT_EQ(SpriteDatabase::ConsumableItem(), nullptr);  // before Initialize
    SpriteDatabase::Initialize();
    // Holding the first chest database keeps its address in use, so the different pointer below
    // proves a new object and not a reused one.
    const auto firstChest = SpriteDatabase::Chest();
    SpriteDatabase::Initialize();
    EXPECT_NE(SpriteDatabase::Chest(), firstChest);
    EXPECT_NE(SpriteDatabase::Chest(), nullptr);

    SpriteDatabase::Dispose();
    EXPECT_EQ(SpriteDatabase::ConsumableItem(), nullptr);
    EXPECT_EQ(SpriteDatabase::ProgressItem(), nullptr);
    EXPECT_EQ(SpriteDatabase::Chest(), nullptr);
    EXPECT_EQ(SpriteDatabase::ProgressiveEventMission(), nullptr);
}

TEST_F(SpriteDatabaseTest, AMissingAssetIsStoredAsNoneAndAMissingKeyOrIconIsReported) {
    Engine::Testing::TemporaryAssets assets;
    // One entry, whose icon path leads nowhere: the database itself still loads, and the fault
    // stays with that icon.
    ASSERT_TRUE(assets.Write("SpriteDatabases/ConsumableItemSpriteDatabase.json",
                             R"({"Sprites": {"keyData": ["Gold"],
                                 "valueData": [{"sprite": "UI/Icons/Nowhere", "extraIcon": null}]}})"));
    // The key is an object and not an enum name, and valueData is absent, so parsing throws and
    // LoadFresh stores null.
    ASSERT_TRUE(assets.Write("SpriteDatabases/ProgressItemSpriteDatabase.json",
                             R"({"Sprites": {"keyData": [{"x": 1}]}})"));
    SpriteDatabase::Initialize();
    EXPECT_EQ(SpriteDatabase::ProgressItem(), nullptr);
    EXPECT_TRUE(log.Contains("Sprite database SpriteDatabases/ProgressItemSpriteDatabase could not be read"));
    // No chest file was written, so there is no document to parse.
    EXPECT_EQ(SpriteDatabase::Chest(), nullptr);
    EXPECT_TRUE(log.Contains("SpriteDatabases/ChestSpriteDatabase"));

    ASSERT_NE(SpriteDatabase::ConsumableItem(), nullptr);
    EXPECT_EQ(SpriteDatabase::ConsumableItem()->GetSprite(ConsumableItemType::Gold).sprite, nullptr);
    EXPECT_TRUE(log.Contains("UI/Icons/_sprites"));  // the icon's folder has no sprites
    // A key without an entry throws, unlike Gold above, whose entry exists but holds a null
    // sprite.
    EXPECT_THROW(SpriteDatabase::ConsumableItem()->GetSprite(ConsumableItemType::Hint), std::out_of_range);
}

}  // namespace
}  // namespace Common
