#pragma once

#include <string_view>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/StoreInfo.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The built-in store layout, shipped as the resource "StoreDefaultConfig".
struct StoreDefaultConfig {
    static constexpr std::string_view kResourceName = "StoreDefaultConfig";

    StoreInfo storeInfo;
};
ENGINE_JSON_OBJECT(StoreDefaultConfig, (storeInfo, "storeInfo"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
