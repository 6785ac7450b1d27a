/*
 * Keeps the interstitial count and its date; each setter assigns before it calls
 * HandleValueChange, so the change is handled with the new value in place, once per setter.
 */
#include "sdk/binding/ads/AdSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace SDKBinding::Ads {

void AdSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void AdSaveData::SetTodaysShownInterstitialCount(int32_t count) {
    _todaysShownInterstitialCount = count;
    HandleValueChange();
}

void AdSaveData::SetInterstitialCountActiveDate(Engine::DateTime date) {
    _interstitialCountActiveDate = date;
    HandleValueChange();
}

}  // namespace SDKBinding::Ads
