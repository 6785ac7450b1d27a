/*
 * Declares the events for item changes, purchases and bundles, plus the item entry that the last
 * two list. All members are public and can be changed until the base class's ToJObject is called,
 * which is when the rules are applied. IAPItemData is not an event itself: it has no name or
 * version and is converted through the path its parent gives it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/data/EventEnums.h"
#include "analytics/events/data/EventRecord.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// A change of one item's amount.
class DiffData final : public EventRecord {
public:
    // The trailing optionals default to nullopt, and each one left that way is missing from the
    // output.
    DiffData(std::string itemId, std::string itemType, int64_t itemAmount, std::string reason,
             std::string reasonAction, int64_t lastValue, Data::DiffType diffType,
             std::optional<std::string> reasonId = std::nullopt, std::optional<int64_t> reasonStep = std::nullopt,
             std::optional<std::string> reasonEventUuid = std::nullopt,
             std::optional<std::string> transactionId = std::nullopt);
    std::string ItemId, ItemType;
    int64_t ItemAmount;
    std::string Reason, ReasonAction;
    int64_t LastValue;
    // Qualified because the member hides the enum of the same name inside the class.
    Data::DiffType DiffType;
    std::optional<std::string> ReasonId;
    std::optional<int64_t> ReasonStep;
    std::optional<std::string> ReasonEventUuid, TransactionId;

private:
    void WriteFields(Writer& writer) const override;
};

struct IAPItemData {
    int64_t itemAmount = 0;
    int64_t itemId = 0;
    // Has to be filled in: an empty type fails the whole event that lists the item.
    std::string itemType;
    Engine::Json ToJObject(const std::string& path) const;
};

class IAPData final : public EventRecord {
public:
    IAPData(std::string productName, std::string productId, std::string productType, double price,
            std::optional<std::string> localCurrency, std::optional<double> localPrice,
            std::optional<std::string> screenName);
    std::string ProductName, ProductId, ProductType;
    // Zero is valid, for instance for a free product; a negative price throws on conversion.
    double Price;
    std::optional<std::string> LocalCurrency;
    std::optional<double> LocalPrice;
    // Not a constructor argument, so it stays nullopt, and "items" stays out of the JSON, until
    // someone sets it.
    std::optional<std::vector<IAPItemData>> Items;
    std::optional<std::string> ScreenName;

private:
    void WriteFields(Writer& writer) const override;
};

// Unlike IAPData, this takes its items in the constructor.
class BundleJoinData final : public EventRecord {
public:
    BundleJoinData(std::string bundleId, std::string bundleType, std::string bundleName, std::string screen,
                   std::optional<std::vector<IAPItemData>> items, std::optional<std::string> bundleBackendUuid);
    std::string BundleId, BundleType, BundleName, ScreenName;
    // Nullopt omits the key, while an empty vector writes an empty array.
    std::optional<std::vector<IAPItemData>> Items;
    std::optional<std::string> BundleBackendUuid;

private:
    void WriteFields(Writer& writer) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
