/*
 * Builds the chest table in memory: small helpers make weighted reward rows, rows make slots, and
 * slots make recipes, which are then turned into JSON text. Chests of one fixed recipe store that
 * recipe's text directly. Queued chests store two texts, a list with the full recipes and a queue
 * that refers to them by id, so the two must agree on their ids.
 */
#include "tools/content_gen/economy/ChestKindsWriter.h"

#include <string>
#include <vector>

#include "core/queueabledefaults/DefaultsList.h"
#include "core/queueabledefaults/DefaultsQueue.h"
#include "economy/chests/ChestConfig.h"

namespace ContentGen {

namespace {

using GameSystem::ChestSystem::ChestConfig;
using GameSystem::ChestSystem::ChestKinds;
using GameSystem::ChestSystem::ChestSlotConfig;
using GameSystem::ChestSystem::ChestType;
using GameSystem::Data::RewardRemoteData::ConsumableRewardRemoteData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;

// A row of `min` to `max - 1` of the item.
ConsumableRewardRemoteData Row(ConsumableItemType item, int min, int max, int weight) {
    // The bounds pass through unchanged, with the upper one exclusive: Gold(50, 101) stands for 50
    // to 100, and Rockets(1, 2) for exactly one rocket.
    return ConsumableRewardRemoteData(min, max, CountType::Amount, weight, item);
}

ConsumableRewardRemoteData Gold(int min, int max, int weight = 1) {
    return Row(ConsumableItemType::Gold, min, max, weight);
}
ConsumableRewardRemoteData Hints(int min, int max, int weight = 1) {
    return Row(ConsumableItemType::Hint, min, max, weight);
}
ConsumableRewardRemoteData Rockets(int min, int max, int weight = 1) {
    return Row(ConsumableItemType::Rocket, min, max, weight);
}

std::string Text(const Engine::Json& json) {
    return Engine::ToJsonText(json);
}

// Takes the recipes by value because they are moved into the list. The caller's vector is copied,
// so it is still whole when QueueText reads it afterwards.
std::string ListText(std::vector<ChestConfig> recipes) {
    return Text(Engine::Json(Common::QueueableDefaults::DefaultsList<ChestConfig>(std::move(recipes))));
}

// The queue holds ids in the order of the recipes, and repeatAfter is a zero-based position in it:
// 1 for the level chests points at level_2. Passing the vector that ListText gets keeps the queue
// from naming an id that the list lacks.
std::string QueueText(const std::vector<ChestConfig>& recipes, int repeatAfter) {
    std::vector<std::string> ids;
    for (const ChestConfig& recipe : recipes) ids.push_back(recipe.id);
    return Text(Engine::Json(Common::QueueableDefaults::DefaultsQueueRepeatConstrained(ids, repeatAfter)));
}

}  // namespace

ChestKinds BuildChestKinds() {
    // Within this slot the gold row has weight 3 and the hint row the default 1. Rows in one pair
    // of inner braces share a slot; a further ChestSlotConfig adds another slot.
    const ChestConfig small("small", {ChestSlotConfig{{Gold(50, 101, 3), Hints(1, 3)}}});
    const ChestConfig medium(
        "medium", {ChestSlotConfig{{Gold(100, 201)}}, ChestSlotConfig{{Hints(1, 3, 2), Rockets(1, 2)}}});
    const ChestConfig large("large",
                            {ChestSlotConfig{{Gold(200, 401)}}, ChestSlotConfig{{Hints(2, 4), Rockets(1, 3)}},
                             ChestSlotConfig{{Gold(100, 201), Hints(1, 3)}}});
    const std::vector<ChestConfig> level{
        {"level_1", {ChestSlotConfig{{Gold(40, 61)}}}},
        {"level_2", {ChestSlotConfig{{Gold(60, 81)}}, ChestSlotConfig{{Hints(1, 2)}}}},
        {"level_3", {ChestSlotConfig{{Gold(80, 121)}}, ChestSlotConfig{{Rockets(1, 2)}}}},
        {"level_4", {ChestSlotConfig{{Gold(100, 151)}}, ChestSlotConfig{{Hints(1, 3, 3), Rockets(1, 3)}}}},
    };
    const std::vector<ChestConfig> star{
        {"star_1", {ChestSlotConfig{{Gold(100, 151)}}, ChestSlotConfig{{Hints(1, 3)}}}},
        {"star_2",
         {ChestSlotConfig{{Gold(150, 201)}}, ChestSlotConfig{{Rockets(1, 3)}},
          ChestSlotConfig{{Hints(1, 2)}}}},
        {"star_3",
         {ChestSlotConfig{{Gold(200, 301)}}, ChestSlotConfig{{Hints(2, 4), Rockets(2, 4)}},
          ChestSlotConfig{{Gold(50, 101, 1), Hints(1, 2, 1)}}}},
    };
    // The recipes go in as JSON text in string fields, so writing the table as JSON encodes them a
    // second time, as strings.
    return ChestKinds(ChestKinds::Values{
        .genericChests = {{.type = ChestType::Small, .chestJson = Text(Engine::Json(small))},
                          {.type = ChestType::Medium, .chestJson = Text(Engine::Json(medium))},
                          {.type = ChestType::Large, .chestJson = Text(Engine::Json(large))}},
        .queuedChests = {{.type = ChestType::Level,
                          .defaultsListJson = ListText(level),
                          .defaultsQueueJson = QueueText(level, 1)},
                         {.type = ChestType::Star,
                          .defaultsListJson = ListText(star),
                          .defaultsQueueJson = QueueText(star, 0)}},
    });
}

}  // namespace ContentGen
