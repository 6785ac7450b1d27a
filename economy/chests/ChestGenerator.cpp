/*
 * Turns a recipe into concrete chest contents. Each slot config is rolled on its own, by weight
 * and then by amount, and the results are folded into one list keyed by item type. The caller's
 * diff info and chest type pass through untouched into the result.
 */
#include "economy/chests/ChestGenerator.h"

#include <utility>

#include "core/logging/AppLog.h"
#include "core/utils/Randomizer.h"
#include "engine/random/Random.h"

namespace GameSystem::ChestSystem {

std::optional<ChestSlot> ChestGenerator::CreateChestSlot(const ChestSlotConfig& slot) {
    std::vector<int32_t> weights;
    weights.reserve(slot.rewards.size());
    for (const auto& reward : slot.rewards) weights.push_back(reward.Weight());
    // The weights stand in the same order as the rewards, so the index drawn here also addresses
    // the reward row; a negative index means no row could be picked.
    const int index = Common::Randomizer::GetRandomWeightedIndex(weights);
    if (index < 0) {
        ::Common::AppLog::Error(
            "A chest slot without a reward of positive weight gives nothing: " + slot.ToString(),
            "CreateChestSlot");
        return std::nullopt;
    }
    const auto& reward = slot.rewards[static_cast<size_t>(index)];
    return ChestSlot(reward.ItemType(), Engine::Random::Range(reward.Min(), reward.Max()),
                     reward.CountType());
}

std::shared_ptr<DiffedChestData> ChestGenerator::CalculateDiffedChestData(
    const std::vector<ChestSlotConfig>& slotRewards, std::shared_ptr<Data::DiffInfo> diff, ChestType type) {
    std::vector<ChestSlot> slots;
    for (const ChestSlotConfig& config : slotRewards) {
        std::optional<ChestSlot> rolled = CreateChestSlot(config);
        // The failed roll has already been logged, and the remaining slots still count.
        if (!rolled) continue;
        bool merged = false;
        // Rolls of Gold 40, Hint 2, Gold 60 end as Gold 100, Hint 2.
        for (ChestSlot& slot : slots) {
            if (slot.ItemType() != rolled->ItemType()) continue;
            slot.AddAmount(rolled->Amount());
            merged = true;
            break;
        }
        if (!merged) slots.push_back(*rolled);
    }
    return std::make_shared<DiffedChestData>(ChestData{ChestRewardsData{std::move(slots)}, type},
                                             std::move(diff));
}

}  // namespace GameSystem::ChestSystem
