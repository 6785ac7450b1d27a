#include "sdk/core/iap/StoreInfo.h"

#include <exception>

#include "engine/json/JsonParse.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

StoreInfoParse ParseStoreInfo(const Engine::Json& json) {
    StoreInfoParse result;
    try {
        result.storeInfo = json.get<StoreInfo>();
    } catch (const std::exception& exception) {
        result.error = exception.what();
    }
    return result;
}

StoreInfoParse ParseStoreInfoText(std::string_view jsonText) {
    Engine::Json json;
    try {
        json = Engine::ParseJson(jsonText);
    } catch (const std::exception& exception) {
        return {std::nullopt, exception.what()};
    }
    return ParseStoreInfo(json);
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
