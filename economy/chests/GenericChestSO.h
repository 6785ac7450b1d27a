#pragma once

#include <memory>
#include <string>

#include "economy/chests/AGenericChestSO.h"

namespace GameSystem::ChestSystem {

// The one recipe of a small, medium or large chest, as JSON.
struct ChestDefaultSO {
    std::string chestJson;
};

// A kind with one recipe whatever the index; the index only counts the chests granted.
class GenericChestSO final : public AGenericChestSO {
public:
    GenericChestSO(ChestSystem::ChestType type, std::shared_ptr<const ChestDefaultSO> defaultSO)
        : AGenericChestSO(type), defaultSO_(std::move(defaultSO)) {}

    // Parsed on every read; none (logged) when the text does not parse.
    std::optional<ChestSystem::ChestConfig> ChestConfig() const;

    std::optional<ChestSystem::ChestConfig> GetConfigByIndex(int32_t index) const override;
    void IncreaseIndex() override;

private:
    std::shared_ptr<const ChestDefaultSO> defaultSO_;
};

}  // namespace GameSystem::ChestSystem
