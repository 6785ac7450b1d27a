/*
 * Stores the offer's two flags through setters that assign first and then call HandleValueChange,
 * so new code that assigns a flag directly would skip that notification.
 */
#include "economy/offers/LimitedOfferSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::Modules::LimitedOffer {

void LimitedOfferSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void LimitedOfferSaveData::SetUnlocked(bool value) {
    unlocked = value;
    HandleValueChange();
}

void LimitedOfferSaveData::SetPurchasePending(bool value) {
    purchasePending = value;
    HandleValueChange();
}

}  // namespace GameSystem::Modules::LimitedOffer
