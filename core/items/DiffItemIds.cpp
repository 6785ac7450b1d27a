/*
 * Maps the consumable and progress item types to their analytics ids, one switch for each enum. A
 * value that matches no case falls out of its switch into a shared throw, so no item is reported
 * under a wrong id.
 */
#include "core/items/DiffItemIds.h"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

namespace GameSystem::Items {

namespace {

// Prints the enum's underlying number, as an unmapped value may have no name. Being noreturn, it
// lets the callers end without a return statement.
template <class E>
[[noreturn]] void ThrowNoDiffItemId(E itemType) {
    throw std::out_of_range(
        fmt::format("itemType: {0} has no diff item id", static_cast<std::underlying_type_t<E>>(itemType)));
}

}  // namespace

SDKBinding::Analytics::DiffItemId ToDiffItemId(Enum::ConsumableItemType itemType) {
    using Enum::ConsumableItemType;
    using SDKBinding::Analytics::DiffItemId;
    // Has no default label, so a compiler that warns about unhandled enumerators can point here
    // when a type is added.
    switch (itemType) {
        case ConsumableItemType::Gold: return DiffItemId::gold;
        case ConsumableItemType::Health: return DiffItemId::health;
        case ConsumableItemType::Hint: return DiffItemId::hint;
        case ConsumableItemType::Rocket: return DiffItemId::rocket;
        case ConsumableItemType::UnlimitedLive: return DiffItemId::unlimited_live;
    }
    ThrowNoDiffItemId(itemType);
}

SDKBinding::Analytics::DiffItemId ToDiffItemId(Enum::ProgressItemType itemType) {
    using Enum::ProgressItemType;
    using SDKBinding::Analytics::DiffItemId;
    switch (itemType) {
        case ProgressItemType::Level: return DiffItemId::level;
        case ProgressItemType::Star: return DiffItemId::star;
    }
    ThrowNoDiffItemId(itemType);
}

}  // namespace GameSystem::Items
