#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Forward.h"
#include "core/chests/ChestType.h"
#include "core/containers/Ref.h"
#include "economy/chests/ChestConfig.h"

namespace GameSystem::ChestSystem {

class IndexedSavedChestData;

// A kind of generic chest: makes the saved chest of a grant and finds a saved chest's recipe.
class IChest {
public:
    virtual ~IChest() = default;

    virtual ChestSystem::ChestType ChestType() const = 0;
    virtual std::shared_ptr<IndexedSavedChestData> GenerateChest(std::shared_ptr<Data::DiffInfo> diff) = 0;
    // The recipe of a chest granted at that index; none when there is no such recipe.
    virtual std::optional<ChestConfig> GetConfigByIndex(int32_t index) const = 0;
    // Binds the kind's index to where it is saved.
    virtual void SetDefaults(::Common::Ref<int> index) = 0;
};

}  // namespace GameSystem::ChestSystem
