/*
 * Checks the committed level assets the way the game reads them: through resource paths, the
 * reference table and the addressable content buffer. Nothing here calls BuildLevels, so a change
 * to the generator shows in these tests once its output has been written into the assets again.
 * Expected ids and keys come from the content tools' own helpers, while literal ids, counts and
 * times pin the results. Addressable content is requested first and read after frames have been
 * stepped, because its loads complete over frames.
 */
#include "tools/content_gen/levels/LevelDataWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/addressables/AddressableLevelContent.h"
#include "gameplay/addressables/AddressableReferenceSO.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "tools/content_gen/levels/AddressableContentWriter.h"
#include "tools/content_gen/levels/HiddenObjectIds.h"
#include "tools/content_gen/levels/LevelIds.h"

namespace ContentGen {

namespace {

using GameSystem::LevelSystem::LevelDataSO;
using GameSystem::LevelSystem::LevelDifficulty;
using GameSystem::RevovaZevuvi::ObjectType;
namespace Paths = GameSystem::LevelSystem::LevelResourcePaths;

// Loads by the path built from the id, so a level whose asset can't be found gives a null pointer,
// which the first test asserts against before it reads the level.
std::shared_ptr<LevelDataSO> CommittedLevel(std::string_view id) {
    return Engine::Resources::Load<LevelDataSO>(Paths::LevelDataPath(id));
}

}  // namespace

class LevelDataWriterTest : public Engine::Testing::EngineTest {};

// Every committed level, read by the game, keeps the rules its readers rely on, and its sprites resolve:
// built in from its artwork folder, or for an addressable level through its reference and pack, loaded
// into the content buffer as the game loads it.
TEST_F(LevelDataWriterTest, EveryLevelTheGameNamesHasItsDataAndArtwork) {
    // The default order has to come first in ids: the indexes used below are then also positions
    // in the order, both for choosing addressable levels and for the rule about the first three
    // levels.
    std::vector<std::string> ids = DefaultLevelOrderIds();
    const size_t orderSize = ids.size();
    ids.insert(ids.end(), kUnusedTimedLevelIds.begin(), kUnusedTimedLevelIds.end());
    ids.insert(ids.end(), kPresetOnlyLevelIds.begin(), kPresetOnlyLevelIds.end());
    // A set drops duplicates, so an id named by two of the lists would make this count fall short
    // as surely as an absent one.
    ASSERT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 301u);

    auto* buffer = Engine::GameObject::Create("Addressables")->AddComponent<Addressable::AddressablesManager>();
    std::set<std::string> addressableIds;
    // Stops at orderSize because the ids appended after it have no place in the order. Index 260,
    // the first appended one, is a multiple of four too and must not be taken for an addressable
    // level.
    for (size_t index = 0; index < orderSize; ++index)
        if (IsAddressableOrderIndex(index)) addressableIds.insert(ids[index]);
    int completions = 0;
    // The callbacks hold a reference to completions, a local of this test, so the frames that run
    // them are stepped before it goes out of scope.
    for (const std::string& id : addressableIds) buffer->LoadLevel(id, false, [&] { ++completions; });
    StepFrames(2);
    ASSERT_EQ(completions, static_cast<int>(addressableIds.size()));
    // Every fourth index from 4 up to 256 in an order of 260 ids: 256 / 4 = 64 levels.
    EXPECT_EQ(addressableIds.size(), 64u);
    // One live load per level shows that the buffer still holds the content that the loop below
    // reads.
    EXPECT_EQ(Engine::Content::LiveLoadCount(), addressableIds.size());

    std::set<int> collections;
    for (size_t index = 0; index < ids.size(); ++index) {
        const std::string& id = ids[index];
        SCOPED_TRACE(id);
        const auto level = CommittedLevel(id);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->levelId, id);
        EXPECT_EQ(static_cast<int>(level->collectionType), CollectionNumberOf(id));
        collections.insert(CollectionNumberOf(id));
        EXPECT_EQ(level->isAddressable, addressableIds.contains(id));
        // An addressable level ships no built-in artwork.
        EXPECT_EQ(Engine::Resources::Exists(Paths::LevelSpritePath(id, Engine::Resources::SpriteDatabaseName)),
                  !level->isAddressable);
        if (level->isAddressable) {
            ASSERT_NE(buffer->GetAddressableLevelContent(id), nullptr);
        }
        EXPECT_GE(level->levelTime, 80.0f);
        const size_t objects = level->levelObjects.size();
        EXPECT_TRUE(objects >= 12 && objects <= 30) << objects;

        // Counts start at zero on first use and are incremented before the id is built, so a
        // level's first Cat is expected to be number 1, whatever number of Zibbets stands before
        // it.
        std::map<ObjectType, int> counts;
        std::vector<std::pair<Engine::Vector2, Engine::Vector2>> boxes;  // centre, half size
        for (const auto& object : level->levelObjects) {
            // Numbered from 01 within each kind, in order.
            EXPECT_EQ(object.ID(), HiddenObjectId(id, object.Type(), ++counts[object.Type()]));
            EXPECT_LE(std::abs(object.OutlineLocalPosition().x), 9.0f);
            EXPECT_LE(std::abs(object.OutlineLocalPosition().y), 9.0f);
            const auto resource = object.LoadResource(id, level->isAddressable);
            ASSERT_TRUE(resource.OutlineSprite && resource.FillSprite) << object.ID();
            EXPECT_EQ(resource.FillSprite->textureSize, resource.OutlineSprite->textureSize);
            const Engine::Vector3 centre = object.OutlineLocalPosition();
            // Pixels over pixels per unit over two gives the half size in level units: a 200 by
            // 100 pixel outline at 100 pixels per unit gives 1 by 0.5.
            boxes.emplace_back(Engine::Vector2(centre.x, centre.y),
                               resource.OutlineSprite->rect.Size() / resource.OutlineSprite->pixelsPerUnit / 2.0f);
        }
        // A tap at an object's centre reaches it first whatever the collider order: no other box,
        // grown by the largest edge radius (0.25), covers it.
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = 0; b < boxes.size(); ++b) {
                // A box covers its own centre, so comparing an object with itself would always
                // fail. Both orders of a pair are checked, since a large box can cover a small
                // one's centre while the small one misses the large one's.
                if (a == b) continue;
                const auto& [centre, half] = boxes[b];
                const Engine::Vector2 point = boxes[a].first;
                // An overlap needs both axes: boxes side by side may share a height, and stacked
                // ones a column. With a half width of 1, a centre 1.25 away still counts as
                // covered, because the bound is inclusive.
                EXPECT_FALSE(std::abs(point.x - centre.x) <= half.x + 0.25f && std::abs(point.y - centre.y) <= half.y + 0.25f)
                    << level->levelObjects[a].ID() << " lies under " << level->levelObjects[b].ID();
            }
        EXPECT_EQ(level->levelObjects.front().Type(), ObjectType::Zibbet);
        // Zibbets plus at most two further kinds.
        EXPECT_LE(counts.size(), 3u);
        if (index < 3) {
            EXPECT_EQ(counts.size(), 1u);
        }

        const auto background = level->LoadBackground();
        ASSERT_TRUE(background);
        // At 100 pixels per unit, 2048 pixels span 20.48 units, or 10.24 to each side of the
        // middle. Object centres stay within 9, which leaves 1.24 units to the edge.
        EXPECT_EQ(background->rect.Size(), Engine::Vector2(2048, 2048));
        EXPECT_EQ(background->pixelsPerUnit, 100.0f);
    }
    EXPECT_EQ(collections.size(), 66u);
    // Checked last so that it covers the loads of the whole loop, including problems that are
    // logged while a usable object is still returned.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

// The reference table names exactly the addressable levels, each with a key that its pack answers.
TEST_F(LevelDataWriterTest, EveryReferenceTargetsItsLevelsPack) {
    const auto references = Addressable::AddressableReferenceSO::Load();
    ASSERT_FALSE(references->AssetReferenceDictionary().empty());
    // Bound by reference because the second loop asks these same reference objects for the load
    // started here; a copy would not be the entry that is read later.
    for (auto& [id, reference] : references->AssetReferenceDictionary()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(CommittedLevel(id)->isAddressable);
        EXPECT_EQ(reference.Key(), AddressableContentKey(id));
        reference.Load<Addressable::AddressableLevelContent>();
    }
    StepFrame();
    for (auto& [id, reference] : references->AssetReferenceDictionary()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(reference.CurrentLoad()->Succeeded());
        const auto content = reference.CurrentLoad()->Result<Addressable::AddressableLevelContent>();
        // Each object brings an outline and a fill sprite, so a level of 12 objects needs 24 in
        // its pack.
        EXPECT_EQ(content->spriteList.size(), 2 * CommittedLevel(id)->levelObjects.size());
    }
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(LevelDataWriterTest, TheFirstLevelsAndTheCollectionEndsAreAsAuthored) {
    EXPECT_EQ(CommittedLevel("B1-1")->ToString(), "LevelId: B1-1 Zibbet-12 Cat-3");
    // Positions count from zero and object numbers from one, so position 2 holds number 03. The
    // numbers match because this level, the first of the order, holds Zibbets alone.
    EXPECT_EQ(CommittedLevel("B4-2")->levelObjects.at(2).ID(), "B4-2_Zibbet_03");  // the tutorial's targets
    EXPECT_EQ(CommittedLevel("B5-2")->levelTime, 480.0f);                          // the remote record's time
    // Pairs such as FM29-11 and FM30-11 pin the boundary: both belong to collection 11, and the
    // later one is its Hard level.
    const std::pair<const char*, LevelDifficulty> difficulties[] = {
        {"FM29-11", LevelDifficulty::Normal}, {"FM30-11", LevelDifficulty::Hard},
        {"B6-2", LevelDifficulty::Hard},      {"B1-1", LevelDifficulty::Normal},
        {"CDM260-66", LevelDifficulty::Hard}, {"A20-7", LevelDifficulty::Normal},
        {"A21-7", LevelDifficulty::Hard},     {"C9-3", LevelDifficulty::Hard},
    };
    for (const auto& [id, difficulty] : difficulties)
        EXPECT_EQ(CommittedLevel(id)->levelDifficulty, difficulty) << id;
}

// A collection whose name names kinds shows those kinds beside the Zibbets.
TEST_F(LevelDataWriterTest, NamedKindsJoinTheZibbets) {
    // A set ignores how many objects each kind has, while exact equality still fails on an absent
    // kind or an extra one.
    std::set<ObjectType> kinds;
    for (const auto& object : CommittedLevel("CDM176-50")->levelObjects)
        kinds.insert(object.Type());  // SummerFrog
    EXPECT_EQ(kinds, (std::set<ObjectType>{ObjectType::Zibbet, ObjectType::Frog}));
    // Without this the Frog of the first level would stay in the set and the second comparison
    // would fail.
    kinds.clear();
    for (const auto& object : CommittedLevel("BFP196-54")->levelObjects)
        kinds.insert(object.Type());  // PizzaDog
    EXPECT_EQ(kinds, (std::set<ObjectType>{ObjectType::Zibbet, ObjectType::Dog}));
}

}  // namespace ContentGen
