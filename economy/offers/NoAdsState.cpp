/*
 * Forwards the no-ads query and grant to the SDK's purchase manager and keeps no copy; the manager
 * is looked up on each call, so a null answer now does not stick for later calls.
 */
#include "economy/offers/NoAdsState.h"

#include "core/logging/AppLog.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace GameSystem::Modules::NoAds::NoAdsState {

namespace {

Kelmwick::DaduzidozURE::Core::IAP::IAPManager* Purchases() {
    return Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP();
}

}  // namespace

bool IsOwned() {
    const auto* purchases = Purchases();
    return purchases != nullptr && purchases->OwnsNoAds();
}

void Grant() {
    auto* purchases = Purchases();
    if (purchases == nullptr) {
        ::Common::AppLog::Error("No purchase manager: the no-ads state cannot be granted", "NoAds");
        return;
    }
    purchases->GrantNoAds();
}

}  // namespace GameSystem::Modules::NoAds::NoAdsState
