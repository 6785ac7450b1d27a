#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/PurchaseStatus.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The store's receipt record of one transaction.
struct PurchaseReceipt {
    std::string productId;
    std::string transactionId;
    std::string originalTransactionId;
    std::string purchaseToken;

    bool operator==(const PurchaseReceipt&) const = default;
};
ENGINE_JSON_OBJECT(PurchaseReceipt, (productId, "product_id"), (transactionId, "transaction_id"),
                   (originalTransactionId, "original_transaction_id"), (purchaseToken, "purchase_token"))

// The receipt record of a store receipt (JSON text), or none when the text is not one.
std::optional<PurchaseReceipt> ReadPurchaseReceipt(const std::string& receipt);

// A product's purchase state as the platform reports it.
struct PurchaseDiff {
    std::string productId;
    PurchaseStatus purchaseStatus = PurchaseStatus::None;
    std::string receipt;  // the store's receipt text
    PurchaseReceipt receiptRecord;
    std::optional<bool> isRestored;

    bool operator==(const PurchaseDiff&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
