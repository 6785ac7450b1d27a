#include "economy/chests/GenericChestSO.h"

#include <limits>

#include "core/containers/NullableJsonParser.h"

namespace GameSystem::ChestSystem {

std::optional<ChestSystem::ChestConfig> GenericChestSO::ChestConfig() const {
    if (!defaultSO_) return std::nullopt;
    return ::Common::NullableJsonParser<std::optional<ChestSystem::ChestConfig>>::Parse(
        defaultSO_->chestJson);
}

std::optional<ChestSystem::ChestConfig> GenericChestSO::GetConfigByIndex(int32_t) const {
    return ChestConfig();
}

void GenericChestSO::IncreaseIndex() {
    // Counts on without bound; the 32-bit field stops at its limit instead of wrapping.
    const int32_t index = Index();
    if (index < std::numeric_limits<int32_t>::max()) SetIndex(index + 1);
}

}  // namespace GameSystem::ChestSystem
