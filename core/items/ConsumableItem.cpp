/*
 * Spends from an item's amount: the checks come first, then the new amount is set, which raises
 * the change event, and last the spend is reported as a negative change.
 */
#include "core/items/ConsumableItem.h"

#include <utility>

namespace GameSystem::Items {

bool ConsumableItem::CanUse(int64_t amount) const {
    return Amount() >= amount;
}

bool ConsumableItem::Use(int64_t amount, std::shared_ptr<Data::DiffInfo> diffInfo) {
    // The sign is checked first because CanUse(-3) holds for any amount from 0 up, and subtracting
    // -3 from 5 would grant 3 instead of spending.
    if (RefusesNegative(amount, "Use") || !CanUse(amount)) return false;
    const int64_t old = Amount();
    SetAmount(old - amount);
    if (amount > 0) ReportDiff(std::move(diffInfo), -amount, old - amount, SDKBinding::Analytics::DiffType::Sink);
    return true;
}

}  // namespace GameSystem::Items
