/*
 * Picks the item of the global record by a switch over the type and returns a reference to it, so
 * a change made by the caller lands in the record itself. The three lookups differ in the item
 * base they return and the types they accept; any other value ends in ThrowNoItem.
 */
#include "core/save/SaveDataExtensions.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "core/save/GlobalSaveData.h"

namespace GameSystem::SaveSystem {

namespace {

// Being noreturn, it lets the default branches end without a return value.
// GetConsumableItem(UnlimitedLive), for example, gives "consumableItemType: UnlimitedLive has no
// item in the global save record".
template <class E>
[[noreturn]] void ThrowNoItem(std::string_view parameter, E value) {
    throw std::out_of_range(fmt::format("{0}: {1} has no item in the global save record", parameter,
                                        Engine::ToString(value)));
}

}  // namespace

Items::ConsumableItem& SaveDataExtensions::GetConsumableItem(Enum::ConsumableItemType consumableItemType) {
    using Enum::ConsumableItemType;
    switch (consumableItemType) {
        case ConsumableItemType::Gold: return GlobalSaveData::Gold.Ref();
        case ConsumableItemType::Health: return GlobalSaveData::Health.Ref();
        case ConsumableItemType::Hint: return GlobalSaveData::Hint.Ref();
        case ConsumableItemType::Rocket: return GlobalSaveData::Rocket.Ref();
        default: ThrowNoItem("consumableItemType", consumableItemType);
    }
}

Items::InfiniteConsumableItem& SaveDataExtensions::GetInfiniteConsumableItem(
    Enum::ConsumableItemType consumableItemType) {
    using Enum::ConsumableItemType;
    switch (consumableItemType) {
        case ConsumableItemType::UnlimitedLive: return GlobalSaveData::UnlimitedLive.Ref();
        // The same object GetConsumableItem returns for Health, seen here through its
        // infinite-item base.
        case ConsumableItemType::Health: return GlobalSaveData::Health.Ref();
        default: ThrowNoItem("consumableItemType", consumableItemType);
    }
}

Items::ProgressItem& SaveDataExtensions::GetProgressItem(Enum::ProgressItemType progressItemType) {
    using Enum::ProgressItemType;
    switch (progressItemType) {
        case ProgressItemType::Level: return GlobalSaveData::Level.Ref();
        case ProgressItemType::Star: return GlobalSaveData::Star.Ref();
        default: ThrowNoItem("progressItemType", progressItemType);
    }
}

}  // namespace GameSystem::SaveSystem
