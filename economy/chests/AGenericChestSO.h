#pragma once

#include <optional>

#include "economy/chests/IChest.h"

namespace GameSystem::ChestSystem {

// A chest kind with a recipe index: a granted chest takes the current index, which then moves on.
class AGenericChestSO : public IChest {
public:
    explicit AGenericChestSO(ChestSystem::ChestType type) : type_(type) {}

    ChestSystem::ChestType ChestType() const override { return type_; }
    // The bound index; 0 until SetDefaults binds it.
    int32_t Index() const { return index_ ? index_->Value() : 0; }
    void SetIndex(int32_t value) const;

    // An indexed chest at the current index; the index then moves on.
    std::shared_ptr<IndexedSavedChestData> GenerateChest(std::shared_ptr<Data::DiffInfo> diff) override;
    void SetDefaults(::Common::Ref<int> index) override { index_ = std::move(index); }
    virtual void IncreaseIndex() = 0;

private:
    ChestSystem::ChestType type_;
    std::optional<::Common::Ref<int>> index_;
};

}  // namespace GameSystem::ChestSystem
