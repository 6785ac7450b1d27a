/*
 * Generates the levels and their files from lists of level ids. AddList turns each list into
 * facts, BuildLevel turns the facts of one level into its data and sprites, and WriteLevelAssets
 * turns the results into files, leaving addressable artwork to the content writer. The random
 * choices come from streams seeded by the level's id, so a level does not depend on the levels
 * built before it. The streams are passed by reference and each draw advances them, so adding,
 * removing or reordering a draw changes what follows it in that level.
 */
#include "tools/content_gen/levels/LevelDataWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/resources/Resources.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "tools/content_gen/levels/AddressableContentWriter.h"
#include "tools/content_gen/levels/HiddenObjectIds.h"
#include "tools/content_gen/levels/LevelIds.h"
#include "tools/content_gen/levels/LevelPlayTimes.h"

namespace ContentGen {

namespace {

using GameSystem::LevelSystem::LevelDataSO;
using GameSystem::LevelSystem::LevelDifficulty;
using GameSystem::LevelSystem::LevelObjectData;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::CollectionSystem::CollectionType;
namespace Paths = GameSystem::LevelSystem::LevelResourcePaths;

constexpr int kMinObjects = 12;
constexpr int kMaxObjects = 30;
constexpr int kZibbetOnlyLevels = 3;  // the first levels of the order teach the Zibbet alone
constexpr int kMaxExtraKinds = 2;
constexpr float kBackgroundPixels = 2048.0f;
constexpr float kPixelsPerUnit = 100.0f;
// Positions are whole sixteenths of a unit within +-9 units, so the text reads as written.
constexpr int kPositionSteps = 9 * 16;
constexpr std::array<float, 5> kUntimedLevelTimes = {180, 210, 240, 270, 300};
constexpr std::array<ObjectType, 5> kExtraKinds = {ObjectType::Cat, ObjectType::Frog, ObjectType::Rabbit,
                                                   ObjectType::Duck, ObjectType::Dog};

// The first level after the tutorial shows one more kind.
constexpr std::string_view kSecondKindLevel = "B1-1";
constexpr int kSecondKindZibbets = 12;
constexpr int kSecondKindCats = 3;

// What BuildLevel needs to know about a level from outside. An empty orderIndex means the level is
// not in the default order; an empty remotePlayTime means its time is drawn instead.
struct LevelFacts {
    std::string id;
    std::optional<size_t> orderIndex;
    bool isHard = false;
    std::optional<float> remotePlayTime;
};

// Hashes the id to a seed, clearing the top bit so that the seed is not negative. Any change here
// gives every level a new layout.
int32_t SeedOf(std::string_view id) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : id) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int32_t>(hash & 0x7FFFFFFFu);
}

// The kinds a collection's name names besides the Zibbet ("BarbecueCatDog": Cat, Dog).
std::vector<ObjectType> KindsNamedBy(CollectionType collection) {
    // Matches are case-sensitive substrings, and both Rabbit and Bunny mean the rabbit. The result
    // follows the order of the checks, not of the name, and KindCounts draws its counts in that
    // order.
    const std::string name = Engine::ToString(collection);
    const auto names = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    std::vector<ObjectType> kinds;
    if (names("Cat")) kinds.push_back(ObjectType::Cat);
    if (names("Frog")) kinds.push_back(ObjectType::Frog);
    if (names("Rabbit") || names("Bunny")) kinds.push_back(ObjectType::Rabbit);
    if (names("Duck")) kinds.push_back(ObjectType::Duck);
    if (names("Dog")) kinds.push_back(ObjectType::Dog);
    return kinds;
}

// Also true for a name with Zibbet as its only kind. KindCounts then takes the empty list from
// KindsNamedBy, where a false here would make it draw random extras.
bool NamesAnyKind(CollectionType collection) {
    return !KindsNamedBy(collection).empty() ||
           Engine::ToString(collection).find("Zibbet") != std::string::npos;
}

// Makes 0 to 2 draws from the full pool, so the same kind can come up twice. Sorting brings
// repeats together for unique to drop; two draws of Cat leave one Cat.
std::vector<ObjectType> DrawExtraKinds(Engine::SubtractiveRandom& random) {
    std::vector<ObjectType> pool(kExtraKinds.begin(), kExtraKinds.end());
    std::vector<ObjectType> kinds;
    for (int count = random.Next(kMaxExtraKinds + 1); count > 0; --count)
        kinds.push_back(pool[static_cast<size_t>(random.Next(static_cast<int32_t>(pool.size())))]);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

// How many objects of each kind, Zibbets first.
std::vector<std::pair<ObjectType, int>> KindCounts(const LevelFacts& facts, CollectionType collection,
                                                   Engine::SubtractiveRandom& random) {
    // Returns before any draw, so this level's stream starts with the size of its first object.
    if (facts.id == kSecondKindLevel)
        return {{ObjectType::Zibbet, kSecondKindZibbets}, {ObjectType::Cat, kSecondKindCats}};
    const int total = random.Next(kMinObjects, kMaxObjects + 1);
    std::vector<ObjectType> extras;
    // Levels outside the default order may have extra kinds too; the first three of the order get
    // none and make no draw for them.
    if (!facts.orderIndex || *facts.orderIndex >= static_cast<size_t>(kZibbetOnlyLevels))
        extras = NamesAnyKind(collection) ? KindsNamedBy(collection) : DrawExtraKinds(random);
    std::vector<std::pair<ObjectType, int>> counts{{ObjectType::Zibbet, total}};
    for (const ObjectType kind : extras) {
        // Extras replace Zibbets, so the total stays as drawn. A total of 12 allows 2 to 4 of a
        // kind and a total of 30 allows 2 to 8; with two extra kinds, 12 leaves at least 4
        // Zibbets.
        const int count = random.Next(2, total / 5 + 3);
        counts.front().second -= count;
        counts.emplace_back(kind, count);
    }
    return counts;
}

// A draw of 37 gives 2.3125. The + 1 makes the upper end reachable, since Next leaves out its
// upper bound, and sixteenths are exact in a float.
float DrawCoordinate(Engine::SubtractiveRandom& random) {
    return static_cast<float>(random.Next(-kPositionSteps, kPositionSteps + 1)) / 16.0f;
}

// A tap lands on the first collider of the cast, so an object whose every point lies under another's
// box could never be found. Each object's centre is kept outside every other box, grown by the
// largest edge radius the zoom gives.
constexpr float kLargestEdgeRadius = 0.25f;
constexpr int kPlacementTries = 500;

// An object's box in level units, used while placing and not written out.
struct PlacedBox {
    Engine::Vector2 centre;
    Engine::Vector2 halfSize;

    // Points on the grown edge count as covered. A box 160 pixels wide has a half width of 0.8 and
    // so reaches 1.05 from its centre.
    bool Covers(Engine::Vector2 point) const {
        return std::abs(point.x - centre.x) <= halfSize.x + kLargestEdgeRadius &&
               std::abs(point.y - centre.y) <= halfSize.y + kLargestEdgeRadius;
    }
};

bool CentresStayClear(const PlacedBox& box, const std::vector<PlacedBox>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&box](const PlacedBox& other) {
        return other.Covers(box.centre) || box.Covers(other.centre);
    });
}

// The first draw stands when it is clear; otherwise a second stream redraws, so that the levels that
// needed no move keep every position.
Engine::Vector2 PlaceClear(Engine::Vector2 firstDraw, Engine::Vector2 halfSize, std::vector<PlacedBox>& placed,
                           Engine::SubtractiveRandom& redraws, std::string_view objectId) {
    PlacedBox box{firstDraw, halfSize};
    for (int tries = 0; !CentresStayClear(box, placed); ++tries) {
        // The first draw is tested at 0 tries, so this is reached after 500 redraws have failed as
        // well. Throwing stops the generation instead of accepting a covered object.
        if (tries == kPlacementTries)
            throw std::runtime_error(std::string("No clear place for hidden object ") + std::string(objectId));
        // Braces evaluate from left to right, so a redraw takes x before y, the reverse of the
        // first draw.
        box.centre = {DrawCoordinate(redraws), DrawCoordinate(redraws)};
    }
    // Recorded at its final place, so later objects keep clear of it; objects already placed are
    // not moved.
    placed.push_back(box);
    return box.centre;
}

Engine::Sprite SpriteOf(std::string name, Engine::Vector2 textureSize, Engine::Rect rect) {
    return Engine::Sprite{.name = std::move(name),
                          .textureSize = textureSize,
                          .rect = rect,
                          .pivot = {0.5f, 0.5f},
                          .pixelsPerUnit = kPixelsPerUnit};
}

// Builds one level from its facts. The main stream is used in a fixed order: the kind counts, then
// width, height, y and x for each object, and the level time last.
GeneratedLevel BuildLevel(const LevelFacts& facts) {
    Engine::SubtractiveRandom random(SeedOf(facts.id));
    const auto collection = static_cast<CollectionType>(CollectionNumberOf(facts.id));
    GeneratedLevel level;
    level.sprites.sprites.push_back(SpriteOf(Paths::BackgroundSpriteName(facts.id),
                                             {kBackgroundPixels, kBackgroundPixels},
                                             {0, 0, kBackgroundPixels, kBackgroundPixels}));
    std::vector<LevelObjectData> objects;
    std::vector<PlacedBox> placed;
    // A separate seed gives the redraws their own stream. Taking them from the main one would
    // shift the sizes and positions of all later objects after a single collision.
    Engine::SubtractiveRandom redraws(SeedOf(facts.id) ^ 0x5A5A5A5A);
    for (const auto& [kind, count] : KindCounts(facts, collection, random)) {
        for (int number = 1; number <= count; ++number) {
            std::string id = HiddenObjectId(facts.id, kind, number);
            // The outline and the fill sit side by side in one texture, at the same place in the level.
            const auto width = static_cast<float>(random.Next(6, 21) * 16);
            // Width and height each run from 96 to 320 pixels in steps of 16, which is 0.96 to 3.2
            // units.
            const auto height = static_cast<float>(random.Next(6, 21) * 16);
            // y is drawn first: the order the levels were first generated in.
            const float firstY = DrawCoordinate(random);
            // Each coordinate has its own statement because the order of two draws made as
            // arguments of one call would be unspecified.
            const float firstX = DrawCoordinate(random);
            const Engine::Vector2 centre = PlaceClear({firstX, firstY}, {width / kPixelsPerUnit / 2.0f, height / kPixelsPerUnit / 2.0f},
                                                      placed, redraws, id);
            const Engine::Vector3 position(centre.x, centre.y, 0.0f);
            std::string outlineId = id + "_Outline";
            std::string fillId = id + "_Fill";
            // At a width of 160 the texture is 320 wide: the outline takes 0 to 160 and the fill
            // 160 to 320. The names are copied here, as they are still needed for the object
            // below.
            level.sprites.sprites.push_back(SpriteOf(outlineId, {2 * width, height}, {0, 0, width, height}));
            level.sprites.sprites.push_back(SpriteOf(fillId, {2 * width, height}, {width, 0, width, height}));
            // The strings are moved only now, after the last use of id for the placement and the
            // two sprite names.
            objects.emplace_back(std::move(id), kind, position, position, std::move(outlineId),
                                 std::move(fillId));
        }
    }
    // The argument of value_or is evaluated even when a remote time exists, so the draw is made
    // either way. Being the last one, it affects nothing else in the level.
    const float levelTime = facts.remotePlayTime.value_or(kUntimedLevelTimes[static_cast<size_t>(
        random.Next(static_cast<int32_t>(kUntimedLevelTimes.size())))]);
    // A level without an order index is not addressable; the test of the optional also guards its
    // dereference.
    level.data =
        LevelDataSO{.levelId = facts.id,
                    .collectionType = collection,
                    .levelDifficulty = facts.isHard ? LevelDifficulty::Hard : LevelDifficulty::Normal,
                    .isAddressable = facts.orderIndex && IsAddressableOrderIndex(*facts.orderIndex),
                    .levelTime = levelTime,
                    .levelObjects = std::move(objects)};
    return level;
}

// The facts of one list of ids: the last of each collection in the list is Hard.
void AddList(const std::vector<std::string>& ids, bool isOrder, const std::map<std::string, float>& playTimes,
             std::vector<LevelFacts>& facts) {
    std::map<int, std::string> lastOfCollection;
    for (const std::string& id : ids) {
        std::string& last = lastOfCollection[CollectionNumberOf(id)];
        // In the order list the later position wins, whatever the level number; in the other lists
        // the highest level number does. The map creates an empty string for a collection seen for
        // the first time, which the empty check replaces.
        if (isOrder || last.empty() || LevelNumberOf(id) > LevelNumberOf(last)) last = id;
    }
    // A second pass, because the last level of a collection is known only after the whole list is
    // read. Each call has its own map, so a collection found in two lists gets a Hard level in
    // each.
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto time = playTimes.find(ids[i]);
        facts.push_back(
            {.id = ids[i],
             .orderIndex = isOrder ? std::optional<size_t>(i) : std::nullopt,
             .isHard = lastOfCollection.at(CollectionNumberOf(ids[i])) == ids[i],
             .remotePlayTime = time == playTimes.end() ? std::nullopt : std::optional(time->second)});
    }
}

}  // namespace

std::vector<GeneratedLevel> BuildLevels() {
    std::map<std::string, float> playTimes;
    // If an id has several records, emplace keeps the first.
    for (const auto& record : DefaultLevelPlayTimes()) playTimes.emplace(record.Id(), record.PlayTime());
    std::vector<LevelFacts> facts;
    // The default order goes first, so its levels lead the result and the reference table follows
    // the same order.
    AddList(DefaultLevelOrderIds(), true, playTimes, facts);
    AddList({kUnusedTimedLevelIds.begin(), kUnusedTimedLevelIds.end()}, false, playTimes, facts);
    AddList({kPresetOnlyLevelIds.begin(), kPresetOnlyLevelIds.end()}, false, playTimes, facts);
    std::vector<GeneratedLevel> levels;
    for (const LevelFacts& level : facts) levels.push_back(BuildLevel(level));
    return levels;
}

// Builds the levels once and uses them for both the level files and the downloadable packs, so the
// two describe the same objects.
std::vector<GeneratedFile> WriteLevelAssets() {
    std::vector<GeneratedFile> files;
    const std::vector<GeneratedLevel> levels = BuildLevels();
    for (const GeneratedLevel& level : levels) {
        const std::string& id = level.data.levelId;
        files.push_back({Paths::LevelDataPath(id) + ".json", AssetText(Engine::Json(level.data))});
        // An addressable level gets no sprite database of its own, because its artwork goes into
        // the pack written below.
        if (!level.data.isAddressable)
            files.push_back({Paths::LevelSpritePath(id, Engine::Resources::SpriteDatabaseName) + ".json",
                             AssetText(Engine::Json(level.sprites))});
    }
    std::vector<GeneratedFile> content = WriteAddressableContent(levels);
    files.insert(files.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    return files;
}

}  // namespace ContentGen
