/*
 * Creates saved chests from a kind's current recipe index and advances that index.
 */
#include "economy/chests/AGenericChestSO.h"

#include <utility>

#include "economy/chests/SavedChestData.h"

namespace GameSystem::ChestSystem {

void AGenericChestSO::SetIndex(int32_t value) const {
    // Before binding, the value is dropped.
    if (index_) index_->SetValue(value);
}

std::shared_ptr<IndexedSavedChestData> AGenericChestSO::GenerateChest(std::shared_ptr<Data::DiffInfo> diff) {
    // Index() must be read before IncreaseIndex() moves it.
    auto chest = std::make_shared<IndexedSavedChestData>(type_, std::move(diff), Index());
    IncreaseIndex();
    return chest;
}

}  // namespace GameSystem::ChestSystem
