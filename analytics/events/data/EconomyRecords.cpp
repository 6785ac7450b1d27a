/*
 * Writes the item-change, purchase and bundle events. The constructors only store what they get,
 * so a bad value surfaces when the base ToJObject reaches WriteFields, and the first broken rule
 * throws. The purchase and bundle events share ItemsJson for their item lists; it gives each entry
 * an indexed path and signals a missing list with null, which OptionalValue turns into an omitted
 * key.
 */
#include "analytics/events/data/EconomyRecords.h"

#include <utility>

#include "analytics/events/EnumWriters.h"
#include "analytics/events/data/UserData.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

namespace Ev = ::Kelmwick::Pondmetrics::Events;
using Ev::Len;

namespace {

// A missing list and an empty one differ: nullopt returns null and the key is dropped, while an
// empty vector is written as [].
Engine::Json ItemsJson(const std::optional<std::vector<IAPItemData>>& items, const std::string& path) {
    if (!items) return nullptr;
    Engine::Json list = Engine::Json::array();
    // The index goes into the path, so a second item with an empty type throws with
    // "items[1].item_type".
    for (size_t i = 0; i < items->size(); ++i) list.push_back((*items)[i].ToJObject(path + "[" + std::to_string(i) + "]"));
    return list;
}

}  // namespace

// The UserData dependency handed to the base is what this record is merged with; typeid needs the
// complete type, hence the include.
DiffData::DiffData(std::string itemId, std::string itemType, int64_t itemAmount, std::string reason,
                   std::string reasonAction, int64_t lastValue, Data::DiffType diffType,
                   std::optional<std::string> reasonId, std::optional<int64_t> reasonStep,
                   std::optional<std::string> reasonEventUuid, std::optional<std::string> transactionId)
    : EventRecord("diff", typeid(UserData)),
      ItemId(std::move(itemId)),
      ItemType(std::move(itemType)),
      ItemAmount(itemAmount),
      Reason(std::move(reason)),
      ReasonAction(std::move(reasonAction)),
      LastValue(lastValue),
      DiffType(diffType),
      ReasonId(std::move(reasonId)),
      ReasonStep(reasonStep),
      ReasonEventUuid(std::move(reasonEventUuid)),
      TransactionId(std::move(transactionId)) {}

// Field order here is independent of the constructor's. The amounts and the step have no minimum,
// so zero and negative numbers are written as they are. A transaction id, when present, needs at
// least 36 units, but its form is not checked.
void DiffData::WriteFields(Writer& writer) const {
    // The conversion gets the full path because it runs before the writer sees the value.
    writer.Value("diff_type", Ev::DiffTypeText(DiffType, writer.PathOf("diff_type")))
        .Text("item_id", ItemId, Len(1, 50))
        .Text("item_type", ItemType, Len(2, 50))
        .Integer("item_amount", ItemAmount)
        .Text("reason", Reason, Len(1, 50))
        .Text("reason_action", ReasonAction, Len(2, 50))
        .OptionalText("reason_id", ReasonId, Len(1, 256))
        .OptionalInteger("reason_step", ReasonStep)
        .OptionalText("reason_event_uuid", ReasonEventUuid, Len(1, 50))
        .OptionalText("transaction_id", TransactionId, Len(36, 256))
        .Integer("last_value", LastValue);
}

// A default-constructed item throws here, since its type is empty and the minimum is 1; the two
// numbers accept anything.
Engine::Json IAPItemData::ToJObject(const std::string& path) const {
    return Writer(path)
        .Integer("item_amount", itemAmount)
        .Integer("item_id", itemId)
        .Text("item_type", itemType, Len(1, 50))
        .Take();
}

// Takes no item list: Items starts as nullopt, and a caller that has one must assign it before the
// record is converted.
IAPData::IAPData(std::string productName, std::string productId, std::string productType, double price,
                 std::optional<std::string> localCurrency, std::optional<double> localPrice,
                 std::optional<std::string> screenName)
    : EventRecord("iap", typeid(UserData)),
      ProductName(std::move(productName)),
      ProductId(std::move(productId)),
      ProductType(std::move(productType)),
      Price(price),
      LocalCurrency(std::move(localCurrency)),
      LocalPrice(localPrice),
      ScreenName(std::move(screenName)) {}

// Both prices allow 0 and reject negatives and NaN. The local price and currency are checked
// separately, so either can appear without the other; a present currency must count exactly 3
// units, as "EUR" does.
void IAPData::WriteFields(Writer& writer) const {
    writer.Text("product_name", ProductName, Len(1, 128))
        .Text("product_id", ProductId, Len(1, 128))
        .Text("product_type", ProductType, Len(1, 50))
        .Number("price", Price, 0.0)
        .OptionalNumber("local_price", LocalPrice, 0.0)
        .OptionalText("local_currency", LocalCurrency, Len(3, 3))
        .OptionalValue("items", ItemsJson(Items, writer.PathOf("items")))
        .OptionalText("screen_name", ScreenName, Len(0, 128));
}

BundleJoinData::BundleJoinData(std::string bundleId, std::string bundleType, std::string bundleName,
                               std::string screen, std::optional<std::vector<IAPItemData>> items,
                               std::optional<std::string> bundleBackendUuid)
    : EventRecord("bundle_join", typeid(UserData)),
      BundleId(std::move(bundleId)),
      BundleType(std::move(bundleType)),
      BundleName(std::move(bundleName)),
      ScreenName(std::move(screen)),
      Items(std::move(items)),
      BundleBackendUuid(std::move(bundleBackendUuid)) {}

// The id may be empty, but the type and name may not. The screen name and backend id are written
// with no length limit.
void BundleJoinData::WriteFields(Writer& writer) const {
    writer.Text("bundle_id", BundleId, Len(0, 128))
        .Text("bundle_type", BundleType, Len(1, 50))
        .Text("bundle_name", BundleName, Len(1, 200))
        .Text("screen_name", ScreenName)
        .OptionalValue("items", ItemsJson(Items, writer.PathOf("items")))
        .OptionalText("bundle_backend_uuid", BundleBackendUuid);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
