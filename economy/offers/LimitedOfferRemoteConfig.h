#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::UnlockSystem {
class UnlockConditionsToBeOrd;
}

namespace GameSystem::Modules::LimitedOffer {

struct LimitedOfferRemoteData;

struct LimitedOfferRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<LimitedOfferRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.Modules.LimitedOffer.LimitedOfferRemoteConfig";

    ENGINE_FIELD(bool, LimitedOfferAvailable, false);
    // Level 5 or 25 stars.
    ENGINE_FIELD(std::string, LimitedOfferUnlockConditionsJson,
                 R"({"or":[{"and":[{"type":"0","count":5}]},{"and":[{"type":"1","count":25}]}]})",
                 Engine::Member::Length(0, 4096));
    // The gold the offer gives and its product.
    ENGINE_FIELD(
        std::string, LimitedOfferDataJson,
        R"({"coin":1000,"iapProductData":{"androidStoreId":"remove_ads","iosStoreId":"remove_ads","price":4.99,"currencyCode":"USD"}})",
        Engine::Member::Length(0, 4096));

    // Parsed afresh on each read; null (logged) when the text does not parse.
    static std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions();
    static std::shared_ptr<LimitedOfferRemoteData> Data();
};

}  // namespace GameSystem::Modules::LimitedOffer
