#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "sdk/core/iap/StoreInfo.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

struct DayOfYear {
    int month = 1;
    int day = 1;

    auto operator<=>(const DayOfYear&) const = default;
};

// "dd/MM" as a real date of `year` ("29/02" parses in leap years only).
std::optional<DayOfYear> ParseDayMonth(std::string_view text, int year);

// Whether `today` (local date) lies in the item's yearly period. Equal or unreadable bounds: always valid;
// an end before the start runs over the new year.
bool InBetweenValidPeriod(const StoreItemInfo& item, Engine::DateTime today);
bool InBetweenValidPeriod(const StoreItemInfo& item);  // today from the engine clock

// Calls `visit` with every IAP item of the layout, list by list.
template <class Visit>
void ForEachIAPItem(StoreInfo& layout, Visit visit) {
    for (auto& list : layout.storeItemLists)
        for (auto& item : list.storeItems)
            if (item.itemType == ItemType::IAP) visit(item);
}

// The first list of `lists` with `placement`, or its end.
template <class Lists>
auto FindByPlacement(Lists& lists, const std::string& placement) {
    return std::find_if(lists.begin(), lists.end(),
                        [&](const StoreItemList& list) { return list.placement == placement; });
}

// Orders every list with a sort type; items with equal keys keep their layout order.
void SortStoreInfo(StoreInfo& storeInfo);

// Gives every IAP item without a positive store price a meta of its dollar price.
void ApplyDefaultMetaPrices(StoreInfo& storeInfo);

// Folds a new layout into the live one: lists and items are never removed; live items missing from the
// new layout become inactive, listed ones take the new fields and become active, new items and lists are
// appended. A list without placement is skipped with an error line. Sorting is left to the caller.
void MergeStoreInfo(StoreInfo& live, StoreInfo incoming);

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
