/*
 * Turns the offer's JSON fields into objects; since each call builds a new one, a caller that
 * needs several values should keep the returned pointer, as
 * LimitedOfferManager::OnRemoteConfigLoaded does.
 */
#include "economy/offers/LimitedOfferRemoteConfig.h"

#include "core/containers/NullableJsonParser.h"
#include "economy/offers/LimitedOfferRemoteData.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::Modules::LimitedOffer {

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> LimitedOfferRemoteConfig::UnlockConditions() {
    return UnlockSystem::UnlockConditionsToBeOrd::FromJson(LimitedOfferUnlockConditionsJson.Get());
}

std::shared_ptr<LimitedOfferRemoteData> LimitedOfferRemoteConfig::Data() {
    return ::Common::NullableJsonParser<std::shared_ptr<LimitedOfferRemoteData>>::Parse(
        LimitedOfferDataJson.Get());
}

}  // namespace GameSystem::Modules::LimitedOffer
