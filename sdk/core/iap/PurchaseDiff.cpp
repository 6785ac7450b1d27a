#include "sdk/core/iap/PurchaseDiff.h"

#include <exception>

#include "engine/json/JsonParse.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

std::optional<PurchaseReceipt> ReadPurchaseReceipt(const std::string& receipt) {
    if (receipt.empty()) return std::nullopt;
    try {
        return Engine::ParseJson(receipt).get<PurchaseReceipt>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
