/*
 * Sends the built chest table through its written form and back: the builder's output is written
 * to a temporary asset, loaded as the game loads it and turned into chest kinds. Each kind is then
 * asked for its recipes by position, and the slot counts and repeat positions are collected per
 * chest type. Comparing whole maps at the end means a missing or an extra kind fails as well as a
 * wrong count.
 */
#include "tools/content_gen/economy/ChestKindsWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "economy/chests/AQueuedChestSO.h"
#include "economy/chests/QueueChestSO.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

namespace {

using GameSystem::ChestSystem::ChestKinds;
using GameSystem::ChestSystem::ChestType;
using GameSystem::ChestSystem::QueueChestSO;

class ChestKindsWriterTest : public Engine::Testing::EngineTest {};

TEST_F(ChestKindsWriterTest, EveryKindReadsBackWithItsRecipesAndQueue) {
    const Engine::Testing::TemporaryAssets assets;
    ASSERT_TRUE(assets.Write("Settings/ChestKinds.json", AssetText(Engine::Json(BuildChestKinds()))));
    int index = 0;
    std::map<ChestType, std::vector<size_t>> slotsPerRecipe;
    std::map<ChestType, int> repeatAfter;
    for (const auto& kind : ChestKinds::Load()->MakeKinds()) {
        // The reference reads and writes the local index through its two lambdas, so index has to
        // outlive the kinds that hold it. All the kinds share this one variable.
        kind->SetDefaults(
            Common::Ref<int>([&index] { return index; }, [&index](int value) { index = value; }));
        auto* queued = dynamic_cast<QueueChestSO*>(kind.get());
        if (queued != nullptr) {
            queued->SetParams(std::nullopt, std::nullopt);
            repeatAfter[kind->ChestType()] = queued->QueueInUse().RepeatAfter();
        }
        // A kind that is not a queue has a single recipe at position 0; a queue is read at each
        // position up to its count.
        const int recipes = queued != nullptr ? queued->QueueInUse().Count() : 1;
        for (int position = 0; position < recipes; ++position) {
            const auto recipe = kind->GetConfigByIndex(position);
            ASSERT_TRUE(recipe) << Engine::ToString(kind->ChestType()) << " " << position;
            slotsPerRecipe[kind->ChestType()].push_back(recipe->slotRewards.size());
        }
    }
    // One number per recipe, in queue order: level_1 has one slot and the other three level
    // recipes have two, hence 1, 2, 2, 2.
    EXPECT_EQ(slotsPerRecipe, (std::map<ChestType, std::vector<size_t>>{{ChestType::Small, {1}},
                                                                        {ChestType::Medium, {2}},
                                                                        {ChestType::Large, {3}},
                                                                        {ChestType::Level, {1, 2, 2, 2}},
                                                                        {ChestType::Star, {2, 3, 3}}}));
    EXPECT_EQ(repeatAfter, (std::map<ChestType, int>{{ChestType::Level, 1}, {ChestType::Star, 0}}));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace

}  // namespace ContentGen
