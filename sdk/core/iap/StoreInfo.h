#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/StoreItemList.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The store layout: which items exist, in which placement, at which price, with which stock and period.
struct StoreInfo {
    std::vector<StoreItemList> storeItemLists;
    int statusCode = 0;     // not part of the JSON
    std::string statusMsg;  // not part of the JSON

    bool operator==(const StoreInfo&) const = default;
};
ENGINE_JSON_OBJECT(StoreInfo, (storeItemLists, "storeItemLists"))

// A layout read from JSON, or why it was refused.
struct StoreInfoParse {
    std::optional<StoreInfo> storeInfo;
    std::string error;

    explicit operator bool() const { return storeInfo.has_value(); }
};

// Reads a layout; a refused one (an unknown enum text, a wrong member type) has no layout and the reason.
StoreInfoParse ParseStoreInfo(const Engine::Json& json);
StoreInfoParse ParseStoreInfoText(std::string_view jsonText);

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
