#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Forward.h"
#include "core/chests/ChestData.h"
#include "economy/chests/ChestConfig.h"

namespace GameSystem::ChestSystem {

// Rolls a recipe into contents with the shared random generator.
class ChestGenerator {
public:
    // One slot per recipe slot in order (a slot without a row of positive weight gives none, with an
    // error line), then merged by item type: the first slot of a type keeps its place and count type and
    // takes the later amounts.
    static std::shared_ptr<DiffedChestData> CalculateDiffedChestData(
        const std::vector<ChestSlotConfig>& slotRewards, std::shared_ptr<Data::DiffInfo> diff,
        ChestType type);

    // A row picked by weight, then an amount drawn from [min, max) (min when they are equal).
    static std::optional<ChestSlot> CreateChestSlot(const ChestSlotConfig& slot);
};

}  // namespace GameSystem::ChestSystem
