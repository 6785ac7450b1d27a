#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"
#include "gameplay/items/InfiniteConsumableItem.h"
#include "gameplay/items/ItemOfType.h"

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

    void ReadSavedFields(const Engine::Json& json) override;

protected:
    int64_t DefaultMaxAmount() const override;
    void WriteSavedFields(Engine::Json& json) const override;
};

}  // namespace GameSystem::Items
