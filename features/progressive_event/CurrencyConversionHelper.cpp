/*
 * Turns item kinds into the menu operations that present them, and packs a level's
 * progressive-event pieces into a menu entry. The two enum overloads are plain switches whose
 * default branch throws, so a kind without a mapping stops the caller instead of yielding a wrong
 * operation. ToMenuData does no mapping of its own, since its operation is fixed.
 */
#include "features/progressive_event/CurrencyConversionHelper.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace GameSystem::Common {

namespace {
// Being [[noreturn]], it lets the default branches below end without returning a value. The
// parameter name leads the message, which tells the two overloads apart.
template <class E>
[[noreturn]] void ThrowUnmapped(const char* parameter, E value) {
    throw std::out_of_range(std::string(parameter) + " is out of range: " + Engine::ToString(value));
}
}  // namespace

Enum::MenuOperationType CurrencyConversionHelper::ToMenuOperationType(
    Enum::ConsumableItemType consumableItemType) {
    switch (consumableItemType) {
        case Enum::ConsumableItemType::Gold:
            return Enum::MenuOperationType::GoldProcess;
        case Enum::ConsumableItemType::Health:
            return Enum::MenuOperationType::UnlimitedHealth;
        default:
            ThrowUnmapped("consumableItemType", consumableItemType);
    }
}

Enum::MenuOperationType CurrencyConversionHelper::ToMenuOperationType(
    Enum::ProgressItemType progressItemType) {
    switch (progressItemType) {
        case Enum::ProgressItemType::Level:
            return Enum::MenuOperationType::LevelChestProgress;
        case Enum::ProgressItemType::Star:
            return Enum::MenuOperationType::StarChestProgress;
        default:
            ThrowUnmapped("progressItemType", progressItemType);
    }
}

std::shared_ptr<Modules::ProgressiveEvent::ProgressiveEventBarMenuProgressData>
CurrencyConversionHelper::ToMenuData(
    const Data::GameplayData::GameplayProgressiveEventData& data,
    Modules::ProgressiveEvent::ProgressiveEventBarMenuProgressData::Missions missions) {
    // The missions arrive by value and are moved on, so a caller that passes a temporary pays for
    // no copy of the list.
    return std::make_shared<Modules::ProgressiveEvent::ProgressiveEventBarMenuProgressData>(
        Enum::MenuOperationType::LevelEndProgressiveEvent, data.Amount(), data.ItemType(),
        std::move(missions), data.Position());
}

}  // namespace GameSystem::Common
