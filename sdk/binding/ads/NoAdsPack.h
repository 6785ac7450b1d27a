#pragma once

#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace SDKBinding::Ads {

// Whether the player owns the no-ads pack, as the SDK's purchase manager knows it; false without one.
inline bool OwnsNoAdsPack() {
    const auto* iap = Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP();
    return iap != nullptr && iap->OwnsNoAds();
}

}  // namespace SDKBinding::Ads
