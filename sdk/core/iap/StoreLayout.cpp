#include "sdk/core/iap/StoreLayout.h"

#include <algorithm>
#include <utility>

#include "engine/time/Clock.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int TwoDigits(std::string_view text) {
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Whether `a` goes before `b` under `sort`; a strict order, so equal keys keep their places.
bool SortsBefore(SortType sort, const StoreItemInfo& a, const StoreItemInfo& b) {
    switch (sort) {
        case SortType::HighToLowPrice:
            return a.iapConfig.usdPrice > b.iapConfig.usdPrice;
        case SortType::LowToHighPrice:
            return a.iapConfig.usdPrice < b.iapConfig.usdPrice;
        case SortType::HighToLowNumber:
            return a.visualData.sortNumber > b.visualData.sortNumber;
        case SortType::LowToHighNumber:
            return a.visualData.sortNumber < b.visualData.sortNumber;
        case SortType::None:
            break;
    }
    return false;
}

template <class Range>
auto FindByKey(Range& items, const std::string& key) {
    return std::find_if(items.begin(), items.end(),
                        [&](const StoreItemInfo& item) { return !key.empty() && item.key == key; });
}

// The live item takes every field of the listed one and is offered again.
void Relist(StoreItemInfo& live, const StoreItemInfo& listed) {
    live = listed;
    live.isActive = true;
}

}  // namespace

std::optional<DayOfYear> ParseDayMonth(std::string_view text, int year) {
    if (text.size() != 5 || text[2] != '/' || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[3]) ||
        !IsDigit(text[4]))
        return std::nullopt;
    const DayOfYear date{TwoDigits(text.substr(3)), TwoDigits(text)};
    if (date.month < 1 || date.month > 12 || year < 1 || year > 9999) return std::nullopt;
    if (date.day < 1 || date.day > Engine::DateTime::DaysInMonth(year, date.month)) return std::nullopt;
    return date;
}

bool InBetweenValidPeriod(const StoreItemInfo& item, Engine::DateTime today) {
    if (item.startTime == item.endTime) return true;
    const auto start = ParseDayMonth(item.startTime, today.Year());
    const auto end = ParseDayMonth(item.endTime, today.Year());
    if (!start || !end) return true;
    const DayOfYear day{today.Month(), today.Day()};
    if (*end >= *start) return *start <= day && day <= *end;
    return day >= *start || day <= *end;
}

bool InBetweenValidPeriod(const StoreItemInfo& item) {
    return InBetweenValidPeriod(item, Engine::Clock::Now());
}

void SortStoreInfo(StoreInfo& storeInfo) {
    for (auto& list : storeInfo.storeItemLists) {
        if (list.sort == SortType::None) continue;
        std::stable_sort(list.storeItems.begin(), list.storeItems.end(),
                         [sort = list.sort](const StoreItemInfo& a, const StoreItemInfo& b) {
                             return SortsBefore(sort, a, b);
                         });
    }
}

void ApplyDefaultMetaPrices(StoreInfo& storeInfo) {
    ForEachIAPItem(storeInfo, [](StoreItemInfo& item) {
        if (item.iapConfig.meta.price <= 0)
            item.iapConfig.meta = ProductMeta{"", "", "USD", item.iapConfig.usdPrice};
    });
}

void MergeStoreInfo(StoreInfo& live, StoreInfo incoming) {
    ApplyDefaultMetaPrices(incoming);

    for (auto& liveList : live.storeItemLists) {
        const auto listed = FindByPlacement(incoming.storeItemLists, liveList.placement);
        if (listed == incoming.storeItemLists.end()) {
            for (auto& item : liveList.storeItems) item.isActive = false;
            continue;
        }
        liveList.sort = listed->sort;
        liveList.collapsedStateBundleCount = listed->collapsedStateBundleCount;
        for (auto& item : liveList.storeItems) {
            const auto relisted = FindByKey(listed->storeItems, item.key);
            if (relisted == listed->storeItems.end())
                item.isActive = false;
            else
                Relist(item, *relisted);
        }
    }

    for (auto& newList : incoming.storeItemLists) {
        if (newList.placement.empty()) {
            SDKLog::Error("Placement cannot be null or empty in StoreInfoConfig.", "UpdateStoreInfo");
            continue;
        }
        const auto liveList = FindByPlacement(live.storeItemLists, newList.placement);
        if (liveList == live.storeItemLists.end()) {
            live.storeItemLists.push_back(std::move(newList));
            continue;
        }
        for (auto& newItem : newList.storeItems) {
            if (newItem.key.empty()) continue;
            const auto liveItem = FindByKey(liveList->storeItems, newItem.key);
            if (liveItem == liveList->storeItems.end())
                liveList->storeItems.push_back(std::move(newItem));
            else
                Relist(*liveItem, newItem);
        }
    }
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
