#pragma once

#include <cstdint>
#include <memory>

#include "core/items/InfiniteConsumableItem.h"
#include "core/items/ItemOfType.h"
#include "engine/time/DateTime.h"

namespace GameSystem::Items {

// The player's lives. Made without a bound, the lives are bounded by the remote maximum, read at
// each use (never in a record's default, which is made before the remote values exist); a stored
// bound is not read back, so a new remote maximum applies to saved lives too.
class PlayerHealth final : public ItemOfType<InfiniteConsumableItem, Enum::ConsumableItemType::Health> {
public:
    using ItemOfType::ItemOfType;

    // From here the next life is counted.
    Engine::DateTime PlayerHealthLastGained = UnsetDate();
    // The level in progress started while unlimited lives ran.
    bool IsGameplayStartedWithUnlimitedHealth = false;

    // While unlimited lives run, any count can be used.
    bool CanUse(int64_t amount) const override;
    // True without a change while unlimited lives run; otherwise as any consumable, the lives kept
    // within 0 and the maximum.
    bool Use(int64_t amount, std::shared_ptr<Data::DiffInfo> diffInfo) override;
    // Nothing at exactly the maximum. Otherwise the lives become old + increase kept within 0 and the
    // maximum, reporting the increase as asked; returns new - old, negative when a lowered maximum cut
    // a higher stored amount.
    int32_t Add(int32_t increase, std::shared_ptr<Data::DiffInfo> diffInfo) override;

    void ReadSavedFields(const Engine::Json& json) override;

protected:
    int64_t DefaultMaxAmount() const override;
    void AppendSavedFields(Engine::JsonObjectText& object) const override;

private:
    int64_t WithinBounds(int64_t lives) const;
};

}  // namespace GameSystem::Items
